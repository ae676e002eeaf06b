// What a rating profile must satisfy before it is saved or used: a name, 1 to
// 20 classes, and in each class a name, a code of 1 to 4 ASCII letters or
// digits that no other class of the profile has (letter case aside), at least
// one position, a threshold from 1 to 20, weights from 0 to 1000 and at least
// one weight above 0.
//
// Each fault names its place twice: as a JSON pointer into the profile's file
// form (profile_file.h), which is where a hand-edited file must be mended,
// and as the class it concerns, which is what the profile editor shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rating_profile.h"

namespace talvoran {

struct TProfileFault {
  std::string Pointer; // "/classes/2/weights/Crossing"; empty: the file as a whole
  int ClassIndex = -1; // the class concerned; -1: the profile as a whole
  std::string ClassName;
  std::string Message; // "weight must be a whole number from 0 to 1000"

  // "/classes/2/weights/Crossing (class "Wing"): weight must be ..."
  std::string Text() const;
  bool operator==(const TProfileFault &) const = default;
};

// Every fault, in file order; empty when the profile is good.
std::vector<TProfileFault> ValidateProfile(const TRatingProfile &profile);

// The faults a file reader finds before it holds a profile use the same words.
inline constexpr std::string_view WeightRangeFault = "weight must be a whole number from 0 to 1000";
inline constexpr std::string_view ThresholdRangeFault =
    "threshold must be a whole number from 1 to 20";

} // namespace talvoran
