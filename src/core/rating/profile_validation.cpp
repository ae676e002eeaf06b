/*
 * Checks a finished profile against the rules for its name, classes, codes, thresholds and
 * weights. It gathers the faults instead of stopping at one: ValidateProfile looks at the profile
 * as a whole, then hands each class to CheckClass, and both add to the same TFaultList. The order
 * of the checks is the order of the result, and the file reader reports only the first entry, so
 * moving a check can change the error a user sees.
 */
#include "profile_validation.h"

#include <algorithm>

#include "userfiles/user_file_error.h"

namespace talvoran {

namespace {

bool GoodCode(std::string_view code) {
  const auto alphanumeric = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  };
  return !code.empty() && code.size() <= MaxCodeLength &&
         std::all_of(code.begin(), code.end(), alphanumeric);
}

// The four-iterator std::equal compares lengths too, so "am" equals "AM" but "A" does not equal
// "AM".
bool SameCode(std::string_view a, std::string_view b) {
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char x, char y) { return upper(x) == upper(y); });
}

class TFaultList {
public:
  void Add(std::string pointer, std::string message) {
    Faults.push_back({std::move(pointer), -1, {}, std::move(message)});
  }
  // below holds the tokens under the class: index 2 with {"weights", "Crossing"} gives
  // "/classes/2/weights/Crossing".
  void Add(int index, const TRatingClass &cls, std::initializer_list<std::string_view> below,
           std::string message) {
    Faults.push_back({JsonPointer({"classes", std::to_string(index)}) + JsonPointer(below), index,
                      cls.Name, std::move(message)});
  }
  std::vector<TProfileFault> Faults;
};

void CheckClass(const TRatingProfile &profile, int index, TFaultList &faults) {
  const TRatingClass &cls = profile.Classes[static_cast<std::size_t>(index)];
  if (cls.Name.empty())
    faults.Add(index, cls, {"name"}, "the class needs a name");
  if (!GoodCode(cls.Code)) {
    faults.Add(index, cls, {"code"},
               "code \"" + cls.Code + "\" is not 1 to 4 ASCII letters or digits");
  } else {
    // Looks only at earlier classes, so a shared code is reported on the later one. If three
    // classes share a code, the second and the third each name the first, where the search stops.
    for (int earlier = 0; earlier < index; ++earlier) {
      const TRatingClass &other = profile.Classes[static_cast<std::size_t>(earlier)];
      if (SameCode(other.Code, cls.Code)) {
        faults.Add(index, cls, {"code"},
                   "code \"" + cls.Code + "\" is already the code of class \"" + other.Name + "\"");
        break;
      }
    }
  }
  if (std::none_of(cls.Plays.Positions.begin(), cls.Plays.Positions.end(),
                   [](bool listed) { return listed; }))
    faults.Add(index, cls, {"plays", "positions"}, "no position is listed, so nobody plays it");
  if (cls.Plays.Threshold < MinThreshold || cls.Plays.Threshold > MaxThreshold)
    faults.Add(index, cls, {"plays", "threshold"}, std::string(ThresholdRangeFault));
  bool positive = false;
  for (const TInputInfo &input : InputTable) {
    const std::int32_t weight = cls.Weight(input.Input);
    if (weight < 0 || weight > MaxWeight)
      faults.Add(index, cls, {"weights", input.Name}, std::string(WeightRangeFault));
    // A negative weight does not count, so a class can be faulted both for its range and for
    // having nothing above 0.
    positive = positive || weight > 0;
  }
  if (!positive)
    faults.Add(index, cls, {"weights"}, "no attribute has a weight above 0");
}

} // namespace

std::string TProfileFault::Text() const {
  std::string place = Pointer;
  if (!ClassName.empty())
    place += " (class \"" + ClassName + "\")";
  return place.empty() ? Message : place + ": " + Message;
}

std::vector<TProfileFault> ValidateProfile(const TRatingProfile &profile) {
  TFaultList faults;
  if (profile.Name.empty())
    faults.Add("/name", "the profile needs a name");
  const int count = static_cast<int>(profile.Classes.size());
  if (count < 1 || count > MaxClasses)
    faults.Add("/classes", "a profile has 1 to 20 classes, this one has " + std::to_string(count));
  // Runs even when there are too many classes, so their own faults are listed as well.
  for (int index = 0; index < count; ++index)
    CheckClass(profile, index, faults);
  // A member of a local object is not moved on return by itself; without std::move the list would
  // be copied.
  return std::move(faults.Faults);
}

} // namespace talvoran
