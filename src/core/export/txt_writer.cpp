#include "txt_writer.h"

#include <algorithm>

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
  std::vector<std::string_view> captions;
  for (const int column : columns)
    captions.push_back(Column(column).Caption);
  WriteLine(captions);
  if (!Widths.empty())
    WriteLine(std::vector<std::string_view>(Widths.size()));
}

void TTXTWriter::WriteRow(std::span<const std::string> cells) {
  WriteLine(cells);
}

// Measured over the whole list model, so the table's layout does not depend
// on which rows are written. One pass over the persons for all columns: each
// person's records are read once while they are at hand.
std::vector<std::size_t> TTXTWriter::ColumnWidths(std::span<const int> columns) const {
  std::vector<std::size_t> widths;
  for (const int column : columns)
    widths.push_back(Column(column).Caption.size());
  std::string text;
  for (const TStaffRecord *person : Contents().List())
    for (std::size_t i = 0; i < columns.size(); ++i) {
      text.clear();
      Contents().AppendCellText(columns[i], *person, text);
      widths[i] = std::max(widths[i], text.size());
    }
  for (std::size_t &width : widths)
    ++width;
  return widths;
}

template <typename TTexts> void TTXTWriter::WriteLine(const TTexts &texts) {
  std::size_t column = 0;
  for (const std::string_view text : texts) {
    if (column > 0)
      Out().Write(ColumnGap);
    Out().Write(text);
    const std::size_t width = Widths[column++];
    Out().WriteSpaces(width > text.size() ? width - text.size() : 0);
  }
  Out().Write(LineEnd);
  EndLine();
}

} // namespace talvoran
