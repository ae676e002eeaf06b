// A class rating taken apart: for each input the class weighs, the person's
// value, its weight and the points it brings, scaled value x weight /
// sum(weights) x 100.
//
// The points add up to the class rating exactly, as doubles and in any order:
// each is a whole number of units of the rating's last binary digit, worked
// out from the exact integer parts of the rating and shared out by the
// largest remainders, so none is further than one such unit from its exact
// value. This holds whenever no term is negative, which takes a stored
// attribute below 0 (or above 21 for the two low-is-good ones) or a negative
// weight; such terms partly cancel, and their sum can miss the rating by a
// few units in its last place.
#pragma once

#include <cstdint>
#include <vector>

#include "data/records.h"
#include "rating_scheme.h"

namespace talvoran {

struct TExplanationTerm {
  TRatingInput Input;
  std::int32_t Value;  // as stored (InjuryProneness 4, CurrentAbility 137)
  std::int32_t Weight; // above 0 in a valid profile
  double Points;
};

struct TClassExplanation {
  int Class = -1;
  bool Plays = false;
  double Rating = 0; // exactly TRatingScheme::RateClass
  // One per input with a weight, the highest points first; equal points in
  // input order. Empty for a person without playing data.
  std::vector<TExplanationTerm> Terms;
};

TClassExplanation ExplainClass(const TRatingScheme &scheme, const TStaffRecord &person, int cls);
// Every class of the profile, in profile order.
std::vector<TClassExplanation> ExplainClasses(const TRatingScheme &scheme,
                                              const TStaffRecord &person);

} // namespace talvoran
