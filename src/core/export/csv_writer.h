// TCSVWriter: the result list as semicolon-separated text (".csv"): one line
// of captions, then one line per row, fields separated by ";". A field that
// contains ";", a double quote, CR or LF is written in double quotes with its
// quotes doubled, so such a text stays one field; every other field is
// written exactly as it is.
#pragma once

#include "text_writer.h"

namespace talvoran {

class TCSVWriter final : public TTextWriter {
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
  void WriteField(std::string_view text);

  bool FirstCell = true;
};

} // namespace talvoran
