// The quick filter: narrows a result list to the persons whose "Name",
// "Club", "Nation" or "Position" cell contains a text. The text and the
// cells compare as the list's incremental search compares them: as
// windows-1252 bytes with "a" to "z" the same as "A" to "Z" and no other
// folding, so "e" finds neither "é" nor "É", and "é" finds only "é". An
// empty text matches everyone.
//
// TQuickFilter reads those four cells of every list entry once, upper-cased
// into one buffer, so that each new text (a key typed into the filter) is
// one search through that buffer instead of building every cell text again.
// It holds copies, not references into the list: rebuild it when the list
// changes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "columns.h"
#include "list_contents.h"

namespace talvoran {

// "Name", "Club", "Nation" and "Position".
inline constexpr std::array<int, 4> QuickFilterColumns = {column::Name, column::Club,
                                                          column::Nation, column::Position};

class TQuickFilter {
public:
  explicit TQuickFilter(const TListContents &contents);

  // The rows (list indices of the list it was built from, in any order)
  // whose persons match text, in the order given. Throws std::out_of_range
  // for a row that is not an index of that list.
  std::vector<std::int32_t> Filter(std::span<const std::int32_t> rows, std::string_view text) const;
  // One flag per list entry, in list order: 1 where the entry matches text.
  std::vector<std::uint8_t> Matches(std::string_view text) const;

private:
  // Each entry's four cells upper-cased, each followed by a NUL byte (no
  // cell holds one: texts from the file end at their first NUL), so a match
  // never spans two cells; Ends[i] is where entry i's cells end.
  std::string Cells;
  std::vector<std::size_t> Ends;
};

// contents narrowed to the persons that match text, in list order.
TListContents QuickFiltered(const TListContents &contents, std::string_view text);

// Rows shown of a list, as a list of their own for the writers: Contents
// holds their persons in list order (the order the scout list is written
// in), Rows the same rows in the order given (the display order), as indices
// into Contents. With every row of the list, Contents is the list itself.
struct TShownRows {
  TListContents Contents;
  std::vector<std::int32_t> Rows;
};
// Throws std::out_of_range for a row that is not an index of contents.
TShownRows ShownRows(const TListContents &contents, std::span<const std::int32_t> rows);

} // namespace talvoran
