// TRatingScheme: a rating profile made ready to rate players. It keeps the
// profile and, per class, the inputs with a weight, the rule and the text
// suffix, so that rating a player is one integer sum per class and one
// division.
//
// A class rating is sum(scaled value x weight) / sum(weights) x 100. The
// scaled values are whole two-hundredths (rating_inputs.h), so the sum N is an
// exact integer and the rating is the one division N / (2 W), W the sum of the
// class's weights: a player with every counted value 14 rates exactly 70, and
// the built-in profile gives the program's original ratings bit for bit.
//
// The scout rating is the best rating among the classes the player plays, in
// profile order: a class replaces the best only when strictly higher, so a tie
// keeps the earlier class; it starts at 0 with no class ("?").
//
// Any profile can be rated, also one ValidateProfile refuses: a class without
// weight rates 0 and one without positions applies to nobody. A person
// without playing data rates 0 in every class and plays none.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/records.h"
#include "rating_profile.h"
#include "text/number_format.h"

namespace talvoran {

struct TScoutRating {
  double Rating = 0;
  int Class = -1; // index into the profile's classes; -1 when none applies

  bool operator==(const TScoutRating &) const = default;
};

// One input a class counts, with its weight (never 0).
struct TWeightedInput {
  TRatingInput Input;
  std::int32_t Weight;
};

class TRatingScheme {
public:
  explicit TRatingScheme(TRatingProfile profile = DefaultProfile());

  const TRatingProfile &Profile() const { return Source; }
  int ClassCount() const { return static_cast<int>(Classes.size()); }

  // Whether the player plays class cls (0 <= cls < ClassCount()).
  bool Plays(const TPlayerRecord &player, int cls) const;
  // The rating of class cls, 100 for an ideal player.
  double RateClass(const TStaffRecord &person, int cls) const;
  // Every class's rating, in profile order.
  std::vector<double> RateClasses(const TStaffRecord &person) const;
  // The best rating among the classes the person plays.
  TScoutRating ScoutRating(const TStaffRecord &person) const;
  // "87.45 % (M)" with the format's decimal separator; "0.00 % (?)" for none.
  std::string ScoutRatingText(const TScoutRating &rating, const TNumberFormat &format) const;

  // The exact parts of class cls's rating, for taking it apart: its inputs
  // with a weight, in input order, and the sum of its weights W.
  std::span<const TWeightedInput> Inputs(int cls) const;
  std::int64_t WeightSum(int cls) const;

private:
  // The sum is taken over 16-bit values and weights into a 32-bit total,
  // eight inputs at a time, whenever that is exact: weights of a valid profile
  // (at most 1000, at most 53,000 a class) times values of at most 32,767
  // stay below 2^31. Anything larger (abilities above 32,767 in a damaged
  // file, an invalid profile) takes the 64-bit sum over the weighed inputs.
  static constexpr std::size_t Lanes = (InputCount + 7) / 8 * 8;
  using TNarrow = std::array<std::int16_t, Lanes>;

  struct TClass {
    TNarrow NarrowWeights{}; // every input, 0 where not weighed
    std::vector<TWeightedInput> Inputs;
    std::int64_t WeightSum = 0;
    double Divisor = 0; // 2 W, the two-hundredths turned into percent
    std::vector<std::int8_t TPlayerRecord::*> Positions;
    std::vector<std::int8_t TPlayerRecord::*> Sides;
    int Threshold = PlaysPosition;
    std::string Suffix; // " % (M)"
  };
  struct TValues {
    TScaledInputs Wide;
    TNarrow Narrow;
    bool Narrowed; // Narrow holds the values and the narrow sum is exact
  };

  TValues Scale(const TStaffRecord &person) const;
  double Rate(const TClass &cls, const TValues &values) const;

  TRatingProfile Source;
  std::vector<TClass> Classes;
  bool NarrowWeights = true; // every class's weights allow the narrow sum
};

} // namespace talvoran
