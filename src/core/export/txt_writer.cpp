#include "txt_writer.h"

#include <algorithm>
#include <limits>

#include "results/columns.h"

namespace talvoran {

namespace {

constexpr std::string_view Banner = "***This list was automatically written by Talvoran***";
constexpr std::string_view ColumnGap = "| ";
constexpr char LineEnd = '|';

} // namespace

void TTXTWriter::WriteHeader(std::span<const int> columns) {
  Out().Write(Banner);
  EndLine();
  EndLine();
  Widths = ColumnWidths(columns);
  for (std::size_t i = 0; i < columns.size(); ++i)
    WriteCell(i, Column(columns[i]).Caption);
  EndRow();
  if (!Widths.empty()) {
    for (std::size_t i = 0; i < Widths.size(); ++i)
      WriteCell(i, {});
    EndRow();
  }
}

void TTXTWriter::WriteRow(const TStaffRecord &person) {
  Cells().ForEachCell(
      person,
      [this](std::size_t i, std::optional<std::int32_t> number) {
        if (i > 0)
          Out().Write(ColumnGap);
        Pad(i, number ? Out().WriteNumber(*number) : 0);
      },
      [this](std::size_t i, std::string_view text) { WriteCell(i, text); });
  EndRow();
}

// Measured over the whole list model, so the table's layout does not depend
// on which rows are written. A number column's longest text is that of its
// smallest or its largest number, so its numbers are only compared here.
std::vector<std::size_t> TTXTWriter::ColumnWidths(std::span<const int> columns) const {
  std::vector<std::size_t> widths;
  for (const int column : columns)
    widths.push_back(Column(column).Caption.size());
  // Empty columns keep smallest above largest.
  std::vector<std::int32_t> smallest(columns.size(), std::numeric_limits<std::int32_t>::max());
  std::vector<std::int32_t> largest(columns.size(), std::numeric_limits<std::int32_t>::min());
  TListCells cells(Contents(), columns);
  cells.ForEachListed([&](const TStaffRecord &person) {
    cells.ForEachCell(
        person,
        [&](std::size_t i, std::optional<std::int32_t> number) {
          if (number) {
            smallest[i] = std::min(smallest[i], *number);
            largest[i] = std::max(largest[i], *number);
          }
        },
        [&widths](std::size_t i, std::string_view text) {
          widths[i] = std::max(widths[i], text.size());
        });
  });
  for (std::size_t i = 0; i < widths.size(); ++i) {
    if (smallest[i] <= largest[i])
      widths[i] = std::max(
          {widths[i], TListCells::TextLength(smallest[i]), TListCells::TextLength(largest[i])});
    ++widths[i];
  }
  return widths;
}

void TTXTWriter::WriteCell(std::size_t column, std::string_view text) {
  if (column > 0)
    Out().Write(ColumnGap);
  Out().Write(text);
  Pad(column, text.size());
}

void TTXTWriter::Pad(std::size_t column, std::size_t length) {
  const std::size_t width = Widths[column];
  Out().WriteSpaces(width > length ? width - length : 0);
}

void TTXTWriter::EndRow() {
  Out().Write(LineEnd);
  EndLine();
}

} // namespace talvoran
