// TAlignedTable: the tool's one way of lining texts up in columns for the
// terminal (result lists, development rows, the comparison, a person's
// details, a rating taken apart). Each column has the text written before it
// (the gap after the column on its left, or the first column's indent) and
// an alignment, and is as wide as the widest text it was measured with,
// counted in characters (UTF-8 code points) so that names with accents line
// up. A text wider than its column is written whole. A line drops its
// trailing blanks and ends in "\n".
//
// Widths must be known before the first line: a caller that makes its rows
// one at a time goes over them twice, measuring first, so that no row is
// kept.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text_width.h"

namespace talvoran::cli {

class TAlignedTable {
public:
  enum class TAlign { Left, Right };
  struct TColumn {
    std::string_view Before; // "  "; must outlive the table
    TAlign Align = TAlign::Left;
  };

  explicit TAlignedTable(std::vector<TColumn> columns);

  // Widens each column to hold its text: texts[i] for column i.
  template <typename TTexts> void Measure(const TTexts &texts) {
    std::size_t column = 0;
    for (const std::string_view text : texts)
      Widen(column++, DisplayWidth(text));
  }
  // Makes the column at least width characters wide.
  void Widen(std::size_t column, std::size_t width);
  std::size_t Width(std::size_t column) const { return Widths.at(column); }

  // One line: texts[i] padded to column i's width. The text is valid until
  // the next line is made.
  template <typename TTexts> std::string_view Line(const TTexts &texts) {
    Text.clear();
    std::size_t column = 0;
    for (const std::string_view text : texts)
      AddCell(column++, text);
    return EndLine();
  }
  // A line of dashes as wide as each column.
  std::string_view Rule();

  // A small table kept whole: every row measured, then written, the first
  // as the heading over a rule.
  std::string HeadedLines(const std::vector<std::vector<std::string>> &rows);

private:
  void AddCell(std::size_t column, std::string_view text);
  std::string_view EndLine();

  std::vector<TColumn> Columns;
  std::vector<std::size_t> Widths;
  std::string Text;
};

} // namespace talvoran::cli
