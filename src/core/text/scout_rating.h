// Scout ratings: for each of the seven position classes (TScoutClass) a
// weighted percentage of an ideal player, cached in the player record on
// first use; the scout rating is the best rating among the classes the player
// plays (0 when none). A person without playing data rates 0 in every class,
// has no cache to fill and shows "0.00 % (?)".
#pragma once

#include <string>

#include "data/records.h"
#include "number_format.h"

namespace talvoran {

// The rating of one class, computed afresh (the cache is neither read nor
// filled).
double RateClass(const TStaffRecord &person, TScoutClass scoutClass);

// Fills the cache of person.Player and sets ScoutRatingsValid; does nothing
// for a person without playing data.
void CalculateScoutRatings(const TStaffRecord &person);
double GetScoutRating(const TStaffRecord &person);
// "87.45 % (M)"; "0.00 % (?)" when no class applies.
std::string ScoutRatingToStr(const TStaffRecord &person, const TNumberFormat &format);

} // namespace talvoran
