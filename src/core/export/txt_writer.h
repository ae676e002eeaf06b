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
  void WriteHeader(TOutputBuffer &out, std::span<const int> columns) override;
  void WriteRow(TOutputBuffer &out, TRowScratch &scratch,
                const TStaffRecord &person) const override;

private:
  std::vector<std::size_t> ColumnWidths(std::span<const int> columns) const;
  // The text of the next column, then its padding; the first is not
  // preceded by a bar.
  void WriteCell(TOutputBuffer &out, std::size_t column, std::string_view text) const;
  void Pad(TOutputBuffer &out, std::size_t column, std::size_t length) const;
  static void EndRow(TOutputBuffer &out);

  std::vector<std::size_t> Widths;
};

} // namespace talvoran
