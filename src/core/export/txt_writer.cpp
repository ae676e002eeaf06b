#include "txt_writer.h"

#include <algorithm>

namespace talvoran {

namespace {

constexpr std::string_view Banner = "***This list was automatically written by Talvoran***";
constexpr std::string_view ColumnGap = "| ";
constexpr std::string_view LineEnd = "|";

} // namespace

void TTXTWriter::BeginHeader() {
  Write(Banner);
  EndLine();
  EndLine();
  FirstCell = true;
  ColumnIndex = 0;
  Widths.clear();
}

void TTXTWriter::WriteHeaderCell(std::string_view caption, int column) {
  Widths.push_back(ColumnWidth(caption, column));
  WriteTableCell(caption);
  ++ColumnIndex;
}

void TTXTWriter::EndHeader() {
  Write(LineEnd);
  EndLine();
  if (Widths.empty())
    return;
  WriteSpaces(Widths.front());
  for (std::size_t i = 1; i < Widths.size(); ++i) {
    Write(ColumnGap);
    WriteSpaces(Widths[i]);
  }
  Write(LineEnd);
  EndLine();
}

void TTXTWriter::BeginBody() {}

void TTXTWriter::BeginRow() {
  FirstCell = true;
  ColumnIndex = 0;
}

void TTXTWriter::WriteCell(std::string_view text) {
  WriteTableCell(text);
  ++ColumnIndex;
}

void TTXTWriter::EndRow() {
  Write(LineEnd);
  EndLine();
}

void TTXTWriter::EndBody() {}

// Measured over the whole list model, so the table's layout does not depend
// on which rows are written.
std::size_t TTXTWriter::ColumnWidth(std::string_view caption, int column) const {
  std::size_t longest = caption.size();
  for (const TStaffRecord *person : Contents().List())
    longest = std::max(longest, Contents().CellText(column, *person).size());
  return longest + 1;
}

void TTXTWriter::WriteTableCell(std::string_view text) {
  if (FirstCell)
    FirstCell = false;
  else
    Write(ColumnGap);
  Write(text);
  const std::size_t width = Widths[ColumnIndex];
  WriteSpaces(width > text.size() ? width - text.size() : 0);
}

} // namespace talvoran
