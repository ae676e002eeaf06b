/*
 * Searches the quick-filter columns of a whole list for a piece of text, ignoring ASCII case. The
 * constructor joins the cells into one upper-cased buffer and records where each entry ends, so
 * Matches is a single forward scan. The index is a snapshot: changing the list afterwards calls
 * for a new TQuickFilter. QuickFiltered and ShownRows build new lists that share the rating store
 * and number format but do not take over the title.
 */
#include "quick_filter.h"

#include <algorithm>
#include <stdexcept>

#include "text/ansi.h"

namespace talvoran {

namespace {

void CheckRow(std::int32_t row, std::size_t count) {
  if (row < 0 || static_cast<std::size_t>(row) >= count)
    throw std::out_of_range("quick filter: row " + std::to_string(row) + " is not in the list");
}

} // namespace

TQuickFilter::TQuickFilter(const TListContents &contents) {
  const std::size_t count = contents.List().size();
  Ends.reserve(count);
  // Names, clubs and nations are short: one allocation for most lists.
  Cells.reserve(count * 48);
  for (const TStaffRecord *person : contents.List()) {
    for (const int column : QuickFilterColumns) {
      Cells += contents.CellText(column, *person);
      // The NUL after each cell stops a match from running from one cell or person into the next.
      Cells.push_back('\0');
    }
    // One past the entry's last NUL, which is also where the next entry starts.
    Ends.push_back(Cells.size());
  }
  // Upper-casing ASCII keeps the length, so the recorded ends still fit.
  Cells = UpperAscii(Cells);
}

std::vector<std::uint8_t> TQuickFilter::Matches(std::string_view text) const {
  std::vector<std::uint8_t> flags(Ends.size(), text.empty() ? 1 : 0);
  // No cell holds a NUL byte, so a text with one matches no one.
  if (text.empty() || text.find('\0') != std::string_view::npos)
    return flags;
  const std::string needle = UpperAscii(text);
  const std::string_view cells(Cells);
  auto entry = Ends.begin();
  // With ends 5 and 9, a match at 4 belongs to entry 0 and one at 5 to entry 1, hence upper_bound.
  // Matches come in ascending order, so the search for the entry never has to go back.
  for (std::size_t at = cells.find(needle); at != std::string_view::npos;) {
    // The entry whose cells hold the match; the search goes on after them,
    // since one match is enough for an entry.
    entry = std::upper_bound(entry, Ends.end(), at);
    flags[static_cast<std::size_t>(entry - Ends.begin())] = 1;
    at = cells.find(needle, *entry);
  }
  return flags;
}

// Keeps the order of rows, such as a sorted view's. A row outside the list throws even when text
// is empty.
std::vector<std::int32_t> TQuickFilter::Filter(std::span<const std::int32_t> rows,
                                               std::string_view text) const {
  const std::vector<std::uint8_t> flags = Matches(text);
  std::vector<std::int32_t> kept;
  for (const std::int32_t row : rows) {
    CheckRow(row, flags.size());
    if (flags[static_cast<std::size_t>(row)])
      kept.push_back(row);
  }
  return kept;
}

TListContents QuickFiltered(const TListContents &contents, std::string_view text) {
  const std::vector<std::uint8_t> flags = TQuickFilter(contents).Matches(text);
  TListContents narrowed(contents.RatingStore(), contents.NumberFormat());
  for (std::size_t i = 0; i < flags.size(); ++i)
    if (flags[i])
      narrowed.Add(contents.List()[i]);
  return narrowed;
}

// Contents receives the chosen persons in list order, and Rows says where each requested row
// landed. Rows 7, 2, 5 are sorted to 2, 5, 7, so Rows becomes 2, 0, 1. The mapping is one to one
// when no row is given twice.
TShownRows ShownRows(const TListContents &contents, std::span<const std::int32_t> rows) {
  std::vector<std::int32_t> inListOrder(rows.begin(), rows.end());
  for (const std::int32_t row : inListOrder)
    CheckRow(row, contents.List().size());
  std::sort(inListOrder.begin(), inListOrder.end());

  TShownRows shown{TListContents(contents.RatingStore(), contents.NumberFormat()), {}};
  for (const std::int32_t row : inListOrder)
    shown.Contents.Add(contents.Items(row));
  shown.Rows.reserve(rows.size());
  for (const std::int32_t row : rows)
    shown.Rows.push_back(static_cast<std::int32_t>(
        std::lower_bound(inListOrder.begin(), inListOrder.end(), row) - inListOrder.begin()));
  return shown;
}

} // namespace talvoran
