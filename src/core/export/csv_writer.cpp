#include "csv_writer.h"

#include <string>

#include "results/columns.h"

namespace talvoran {

namespace {

bool NeedsQuotes(std::string_view text) {
  for (const char c : text)
    if (c == ';' || c == '"' || c == '\r' || c == '\n')
      return true;
  return false;
}

void WriteQuoted(TOutputBuffer &out, std::string_view text) {
  out.Write('"');
  for (std::size_t quote; (quote = text.find('"')) != std::string_view::npos;) {
    out.Write(text.substr(0, quote + 1));
    out.Write('"');
    text.remove_prefix(quote + 1);
  }
  out.Write(text);
  out.Write('"');
}

} // namespace

void WriteCsvField(TOutputBuffer &out, std::string_view text) {
  if (NeedsQuotes(text))
    WriteQuoted(out, text);
  else
    out.Write(text);
}

void TCSVWriter::WriteHeader(std::span<const int> columns) {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i > 0)
      Out().Write(';');
    WriteCsvField(Out(), Column(columns[i]).Caption);
  }
  EndLine();
}

void TCSVWriter::WriteRow(const TStaffRecord &person) {
  TOutputBuffer &out = Out();
  Cells().ForEachCell(
      person,
      [&out](std::size_t i, std::optional<std::int32_t> number) {
        if (i > 0)
          out.Write(';');
        // A number needs no quotes.
        if (number)
          out.WriteNumber(*number);
      },
      [&out](std::size_t i, std::string_view text) {
        if (i > 0)
          out.Write(';');
        WriteCsvField(out, text);
      });
  EndLine();
}

} // namespace talvoran
