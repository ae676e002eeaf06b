// TListCells: the cells of a result list's rows for the writers of the list
// (CSV, text table, and the command-line tool's JSON and terminal table),
// read as cheaply as a list of millions of cells needs. A number column's
// cell comes as its number, so that a writer formats it straight into its
// output; any other cell as its text, built in one string reused cell after
// cell, so that a cell costs no allocation of its own. Either way the cell
// reads as CellText gives it: a number's text is its decimal digits, and an
// empty number cell has no number.
//
// ForEachRow walks rows in the order given, reading ahead the records the
// next rows show (read_ahead.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "read_ahead.h"
#include "results/list_contents.h"

namespace talvoran {

class TListCells {
public:
  // contents and columns (indexes 0..75) must outlive the cells.
  TListCells(const TListContents &contents, std::span<const int> columns);

  // How many columns a row has.
  std::size_t Count() const { return Columns.size(); }

  // Calls number(i, value) for the cell of column i when it is a number
  // column (value nullopt for an empty cell), else text(i, text); column
  // after column. text is valid until the next cell.
  template <typename TNumber, typename TText>
  void ForEachCell(const TStaffRecord &person, TNumber &&number, TText &&text) {
    for (std::size_t i = 0; i < Columns.size(); ++i) {
      if (const TListContents::TNumberReader &read = Readers[i]) {
        number(i, read(person));
      } else {
        Text.clear();
        Contents.AppendCellText(Columns[i], person, Text);
        text(i, std::string_view(Text));
      }
    }
  }

  // Calls row(person) for the person of each of rows (indexes into the
  // list), in their order.
  template <typename TRow> void ForEachRow(std::span<const std::int32_t> rows, TRow &&row) {
    const std::vector<const TStaffRecord *> &list = Contents.List();
    const auto at = [&](std::size_t r) {
      return std::array{list[static_cast<std::size_t>(rows[r])]};
    };
    WalkReadingAhead(rows.size(), at, [&](std::size_t r) { row(*at(r)[0]); });
  }
  // The same for the persons of the list from begin to end - 1, in list
  // order.
  template <typename TRow> void ForEachListed(std::size_t begin, std::size_t end, TRow &&row) {
    const std::vector<const TStaffRecord *> &list = Contents.List();
    const auto at = [&](std::size_t r) { return std::array{list[begin + r]}; };
    WalkReadingAhead(end - begin, at, [&](std::size_t r) { row(*list[begin + r]); });
  }

  // The number of characters of a number cell's text.
  static std::size_t TextLength(std::optional<std::int32_t> number);
  // A number cell's text appended to out.
  static void AppendText(std::optional<std::int32_t> number, std::string &out);

private:
  const TListContents &Contents;
  std::span<const int> Columns;
  std::vector<TListContents::TNumberReader> Readers;
  std::string Text;
};

} // namespace talvoran
