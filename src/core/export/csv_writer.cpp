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
  std::vector<std::string_view> captions;
  for (const int column : columns)
    captions.push_back(Column(column).Caption);
  WriteLine(captions);
}

void TCSVWriter::WriteRow(std::span<const std::string> cells) {
  WriteLine(cells);
}

template <typename TFields> void TCSVWriter::WriteLine(const TFields &fields) {
  bool first = true;
  for (const std::string_view field : fields) {
    if (!first)
      Out().Write(';');
    first = false;
    WriteCsvField(Out(), field);
  }
  EndLine();
}

} // namespace talvoran
