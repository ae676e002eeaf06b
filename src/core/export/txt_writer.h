// TTXTWriter: the result list as a plain-text table (".txt"). After a banner
// line and an empty line come the header, a separator line of spaces and
// bars, and one line per row. Every column is padded with spaces to its
// width: one more than the longest of its caption and its cell texts over
// the whole list model (every entry, not only the rows written), so every
// text is followed by at least one space. Columns after the first are
// preceded by "| " and every line ends with "|". Widths count bytes.
#pragma once

#include <cstddef>
#include <vector>

#include "text_writer.h"

namespace talvoran {

class TTXTWriter final : public TTextWriter {
public:
  using TTextWriter::TTextWriter;

protected:
  void BeginHeader() override;
  void WriteHeaderCell(std::string_view caption, int column) override;
  void EndHeader() override;
  void BeginBody() override;
  void BeginRow() override;
  void WriteCell(std::string_view text) override;
  void EndRow() override;
  void EndBody() override;

private:
  std::size_t ColumnWidth(std::string_view caption, int column) const;
  void WriteTableCell(std::string_view text);

  bool FirstCell = true;
  std::size_t ColumnIndex = 0;
  std::vector<std::size_t> Widths;
};

} // namespace talvoran
