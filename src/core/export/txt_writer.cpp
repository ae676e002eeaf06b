#include "txt_writer.h"

#include <algorithm>

#include "results/columns.h"

namespace talvoran {

namespace {

constexpr std::string_view Banner = "***This list was automatically written by Talvoran***";
constexpr std::string_view ColumnGap = "| ";
constexpr std::string_view LineEnd = "|";

} // namespace

void TTXTWriter::WriteHeader(std::span<const int> columns) {
  Write(Banner);
  EndLine();
  EndLine();
  Widths.clear();
  std::vector<std::string_view> captions;
  for (const int column : columns) {
    captions.push_back(Column(column).Caption);
    Widths.push_back(ColumnWidth(captions.back(), column));
  }
  WriteLine(captions);
  if (!Widths.empty())
    WriteLine(std::vector<std::string_view>(Widths.size()));
}

void TTXTWriter::WriteRow(std::span<const std::string> cells) {
  WriteLine(cells);
}

// Measured over the whole list model, so the table's layout does not depend
// on which rows are written.
std::size_t TTXTWriter::ColumnWidth(std::string_view caption, int column) const {
  std::size_t longest = caption.size();
  for (const TStaffRecord *person : Contents().List())
    longest = std::max(longest, Contents().CellText(column, *person).size());
  return longest + 1;
}

template <typename TTexts> void TTXTWriter::WriteLine(const TTexts &texts) {
  std::size_t column = 0;
  for (const std::string_view text : texts) {
    if (column > 0)
      Write(ColumnGap);
    Write(text);
    const std::size_t width = Widths[column++];
    WriteSpaces(width > text.size() ? width - text.size() : 0);
  }
  Write(LineEnd);
  EndLine();
}

} // namespace talvoran
