#include "csv_writer.h"

#include <string>

#include "results/columns.h"

namespace talvoran {

namespace {

constexpr std::string_view Separator = ";";

bool NeedsQuotes(std::string_view text) {
  return text.find_first_of(";\"\r\n") != std::string_view::npos;
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"')
      quoted.push_back('"');
    quoted.push_back(c);
  }
  quoted.push_back('"');
  return quoted;
}

} // namespace

std::string CsvField(std::string_view text) {
  return NeedsQuotes(text) ? Quoted(text) : std::string(text);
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
      Write(Separator);
    first = false;
    Write(CsvField(field));
  }
  EndLine();
}

} // namespace talvoran
