// TCSVWriter: the result list as semicolon-separated text (".csv"): one line
// of captions, then one line per row, fields separated by ";". A field that
// contains ";", a double quote, CR or LF is written in double quotes with its
// quotes doubled, so such a text stays one field; every other field is
// written exactly as it is.
#pragma once

#include "text_writer.h"

namespace talvoran {

// One field as the writer writes it: quoted when it must be, else unchanged.
void WriteCsvField(TOutputBuffer &out, std::string_view text);

class TCSVWriter final : public TTextWriter {
public:
  using TTextWriter::TTextWriter;

protected:
  void WriteHeader(std::span<const int> columns) override;
  void WriteRow(const TStaffRecord &person) override;
};

} // namespace talvoran
