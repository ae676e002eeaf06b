#include "csv_writer.h"

#include <string>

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

void TCSVWriter::BeginHeader() {
  FirstCell = true;
}

void TCSVWriter::WriteHeaderCell(std::string_view caption, int /*column*/) {
  WriteField(caption);
}

void TCSVWriter::EndHeader() {
  EndLine();
}

void TCSVWriter::BeginBody() {}

void TCSVWriter::BeginRow() {
  FirstCell = true;
}

void TCSVWriter::WriteCell(std::string_view text) {
  WriteField(text);
}

void TCSVWriter::EndRow() {
  EndLine();
}

void TCSVWriter::EndBody() {}

void TCSVWriter::WriteField(std::string_view text) {
  if (FirstCell)
    FirstCell = false;
  else
    Write(Separator);
  if (NeedsQuotes(text))
    Write(Quoted(text));
  else
    Write(text);
}

} // namespace talvoran
