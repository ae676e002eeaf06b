/*
 * Writes the header and rows as delimited text, with each text cell passing through WriteText,
 * which converts it if needed and then quotes it. Numbers bypass that path and go directly to the
 * output. The list's own columns come first and the extras continue the same line, so both loops
 * share one rule for the separator.
 */
#include "csv_writer.h"

#include <string>

#include "results/columns.h"
#include "text/ansi.h"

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
  // Each turn writes up to and including the next quote, adds a second one and drops that part
  // from text: a"b leaves as "a""b".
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

TCSVWriter::TCSVWriter(const TListContents &contents, std::vector<int> columns,
                       std::vector<std::int32_t> rows, TCsvEncoding encoding,
                       std::vector<TCsvExtraColumn> extras)
    : TTextWriter(contents, std::move(columns), std::move(rows)), Encoding(encoding),
      Extras(std::move(extras)) {}

void TCSVWriter::WriteText(TOutputBuffer &out, std::string_view text,
                           std::string &converted) const {
  if (Encoding == TCsvEncoding::Windows1252)
    return WriteCsvField(out, text);
  // The conversion appends, so the previous cell's text must be cleared first. The string keeps
  // its storage for the next cell.
  converted.clear();
  AppendWindows1252AsUtf8(text, converted);
  WriteCsvField(out, converted);
}

void TCSVWriter::WriteHeader(TOutputBuffer &out, std::span<const int> columns) {
  if (Encoding == TCsvEncoding::Utf8)
    out.Write("\xEF\xBB\xBF");
  std::string converted;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i > 0)
      out.Write(';');
    WriteText(out, Column(columns[i]).Caption, converted);
  }
  for (std::size_t i = 0; i < Extras.size(); ++i) {
    // Without list columns the first extra opens the line and takes no separator. WriteRow applies
    // the same test, which keeps cells under their captions.
    if (i > 0 || !columns.empty())
      out.Write(';');
    WriteText(out, Extras[i].Caption, converted);
  }
  EndLine(out);
}

void TCSVWriter::WriteRow(TOutputBuffer &out, TRowScratch &scratch,
                          const TStaffRecord &person) const {
  scratch.Cells.ForEachCell(
      person,
      [&out](std::size_t i, std::optional<std::int32_t> number) {
        // The separator is written even when the number is missing, so an empty cell still holds
        // its place in the line.
        if (i > 0)
          out.Write(';');
        // A number needs no quotes.
        if (number)
          out.WriteNumber(*number);
      },
      [&](std::size_t i, std::string_view text) {
        if (i > 0)
          out.Write(';');
        WriteText(out, text, scratch.Text);
      });
  for (std::size_t i = 0; i < Extras.size(); ++i) {
    if (i > 0 || scratch.Cells.Count() > 0)
      out.Write(';');
    WriteText(out, Extras[i].Text(person), scratch.Text);
  }
  EndLine(out);
}

} // namespace talvoran
