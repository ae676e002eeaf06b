// Scout ratings: for each of seven position classes a weighted percentage of
// an ideal player, cached in the player record on first use; the scout rating
// is the best rating among the classes the player plays (0 when none).
// Every function requires person.Player to be set.
#pragma once

#include <string>

#include "data/records.h"
#include "number_format.h"

namespace talvoran {

double RateGoalkeeper(const TStaffRecord &person);
double RateDefender(const TStaffRecord &person);
double RateDefensiveMidfielder(const TStaffRecord &person);
double RateMidfielder(const TStaffRecord &person);
double RateAttackingMidfielder(const TStaffRecord &person);
double RateWing(const TStaffRecord &person);
double RateAttacker(const TStaffRecord &person);

// Fills the seven cache fields of person.Player and sets ScoutRatingsValid.
void CalculateScoutRatings(const TStaffRecord &person);
double GetScoutRating(const TStaffRecord &person);
// "87.45 % (M)"; "0.00 % (?)" when no class applies.
std::string ScoutRatingToStr(const TStaffRecord &person, const TNumberFormat &format);

} // namespace talvoran
