// Inside the results layer: what the columns read from a person, shared by
// the list's cells and comparisons and by the sort, so both order rows by
// the same keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/records.h"
#include "rating/rating_store.h"

namespace talvoran::cells {

// How a number column reads its number from a person; null for every other
// column. today is the saved game's date, for "Age".
using TNumberAccessor = std::optional<std::int32_t> (*)(const TStaffRecord &, const TGameDate &);
TNumberAccessor NumberAccessor(int column);

// The number a number column shows for person; nullopt for a player column
// of a person without playing data (an empty cell) and for every column that
// is not a number column. today is the saved game's date, for "Age".
std::optional<std::int32_t> NumberCell(int column, const TStaffRecord &person,
                                       const TGameDate &today);

// A date column's date as one integer that orders like the date (Year, then
// Day; LeapYear takes no part). "Contract Exp" reads the expiry only when
// the person has a club, else Year 0 Day 0.
std::uint32_t DateKey(int column, const TStaffRecord &person);

// The scout rating from ratings; below every real rating (0.00 included) for
// a person without playing data.
double RatingKey(const TStaffRecord &person, const TRatingStore &ratings);

} // namespace talvoran::cells
