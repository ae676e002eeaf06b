// The layout of the two attribute pages of the player details window as data:
// for every cell its page, column (1..3), row (1..12), caption text, the
// field whose text it shows and the value's placement. The window builds its
// grids from this table and the details texts fill the cells' fields, so the
// two can never disagree.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "details_fields.h"

namespace talvoran {

// The two attribute pages: the playing attributes and the hidden ones (the
// page also holds ability, reputations and the class ratings).
enum class TDetailsPage { Profile, HiddenAttributes };

enum class TDetailsCellKind {
  Attribute,   // a whole number from the person or his playing data
  ScoutRating, // one of the seven class rating rows, "87.45 %"
  Heading,     // the "Scout Ratings:" heading; no value label
};

// The rating rows under the heading. They show the first classes of the
// rating profile in use, one a row (player_details.h).
inline constexpr int DetailsRatingRows = 7;

enum class TDetailsValueAlignment { Center, Right };

struct TDetailsGridCell {
  TDetailsPage Page;
  int Column; // 1..3
  int Row;    // 1..12
  TDetailsCellKind Kind;
  std::string_view Caption;           // "Long Shots:"
  std::optional<TDetailsField> Field; // TDetailsField::LongShots; none for the heading
  int ValueLeft;                      // pixels from the page's left edge
  int ValueWidth;                     // pixels
  TDetailsValueAlignment ValueAlignment;
  int RatingRow = -1; // 0..DetailsRatingRows-1 for a rating row, else -1
};

// Every cell of both pages in page, column, row order. Empty rows have no
// entry.
std::span<const TDetailsGridCell> DetailsGrid();

// Placement shared by all cells of a row or column.
constexpr int DetailsRowTop(int row) {
  return 8 + 16 * (row - 1);
}
constexpr int DetailsCaptionLeft(int column) {
  return 8 + 152 * (column - 1);
}

} // namespace talvoran
