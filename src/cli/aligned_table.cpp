/*
 * Builds each line in one reused buffer, padding cells to widths that Measure and Widen have
 * raised beforehand. Line and Rule both clear that buffer, fill it and finish through EndLine, so
 * the view either of them returns is overwritten by the next call.
 */
#include "aligned_table.h"

#include <algorithm>

namespace talvoran::cli {

TAlignedTable::TAlignedTable(std::vector<TColumn> columns)
    : Columns(std::move(columns)), Widths(Columns.size(), 0) {}

void TAlignedTable::Widen(std::size_t column, std::size_t width) {
  std::size_t &current = Widths.at(column);
  current = std::max(current, width);
}

void TAlignedTable::AddCell(std::size_t column, std::string_view text) {
  const TColumn &format = Columns.at(column);
  const std::size_t used = DisplayWidth(text);
  // The sizes are unsigned, so the comparison keeps the subtraction from wrapping round to a huge
  // padding: width 5 and a text of 8 give 0.
  const std::size_t padding = used < Widths[column] ? Widths[column] - used : 0;
  Text += format.Before;
  if (format.Align == TAlign::Right)
    Text.append(padding, ' ');
  Text += text;
  if (format.Align == TAlign::Left)
    Text.append(padding, ' ');
}

std::string_view TAlignedTable::EndLine() {
  // For a line of blanks only, find_last_not_of gives npos, and npos + 1 is 0, so everything is
  // erased.
  Text.erase(Text.find_last_not_of(' ') + 1);
  Text += '\n';
  return Text;
}

std::string_view TAlignedTable::Rule() {
  Text.clear();
  for (std::size_t column = 0; column < Columns.size(); ++column) {
    Text += Columns[column].Before;
    Text.append(Widths[column], '-');
  }
  return EndLine();
}

std::string TAlignedTable::HeadedLines(const std::vector<std::vector<std::string>> &rows) {
  for (const std::vector<std::string> &row : rows)
    Measure(row);
  std::string lines;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    lines += Line(rows[i]);
    if (i == 0)
      lines += Rule();
  }
  return lines;
}

} // namespace talvoran::cli
