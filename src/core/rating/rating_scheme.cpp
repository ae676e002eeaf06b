/*
 * Turns a profile into per-class weights, divisors and rule fields once, in the constructor, and
 * rates people from those. The rating methods turn away a person without playing data first,
 * because Scale dereferences the player pointer; Rate then divides a class's weighted sum by its
 * divisor. The sum is taken in 16-bit lanes or in 64 bits, depending on the weights of the whole
 * profile and the person's values, and both ways give the same integer.
 */
#include "rating_scheme.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace talvoran {

TRatingScheme::TRatingScheme(TRatingProfile profile) : Source(std::move(profile)) {
  constexpr std::int64_t narrowLimit = std::numeric_limits<std::int16_t>::max();
  // 65,535 x 32,767 is just below 2^31.
  constexpr std::int64_t narrowWeightSum = 2 * narrowLimit + 1;
  for (const TRatingClass &source : Source.Classes) {
    TClass &cls = Classes.emplace_back();
    // Adds up absolute weights, because opposite signs cancel in WeightSum: 30,000 and -30,000
    // give a WeightSum of 0 but a magnitude of 60,000. Only the magnitude bounds the running
    // 32-bit total.
    std::int64_t magnitude = 0;
    for (const TInputInfo &input : InputTable) {
      const std::int32_t weight = source.Weight(input.Input);
      if (weight == 0)
        continue;
      cls.Inputs.push_back({input.Input, weight});
      cls.WeightSum += weight;
      // Widened before negating, since the lowest 32-bit value has no positive counterpart.
      magnitude += weight < 0 ? -static_cast<std::int64_t>(weight) : weight;
      if (weight < -narrowLimit || weight > narrowLimit)
        NarrowWeights = false;
      else
        cls.NarrowWeights[static_cast<std::size_t>(input.Input)] =
            static_cast<std::int16_t>(weight);
    }
    if (magnitude > narrowWeightSum)
      NarrowWeights = false;
    // A sum in two-hundredths over W, times 100, is the sum over 2 W: a value of 15 scales to 150,
    // and with weight 4 gives 600 / 8 = 75.
    cls.Divisor = static_cast<double>(2 * cls.WeightSum);
    for (int p = 0; p < PositionCount; ++p)
      if (source.Plays.Positions[static_cast<std::size_t>(p)])
        cls.Positions.push_back(PositionFields[static_cast<std::size_t>(p)].Rating);
    for (int s = 0; s < SideCount; ++s)
      if (source.Plays.Sides[static_cast<std::size_t>(s)])
        cls.Sides.push_back(SideFields[static_cast<std::size_t>(s)].Rating);
    cls.Threshold = source.Plays.Threshold;
    cls.Suffix = " % (" + source.Code + ")";
  }
}

bool TRatingScheme::Plays(const TPlayerRecord &player, int cls) const {
  const TClass &c = Classes[static_cast<std::size_t>(cls)];
  const auto reaches = [&](std::int8_t TPlayerRecord::*rating) {
    return player.*rating >= c.Threshold;
  };
  // any_of is false for an empty list, so a class without positions fits nobody; empty sides need
  // their own test to mean any side.
  return std::any_of(c.Positions.begin(), c.Positions.end(), reaches) &&
         (c.Sides.empty() || std::any_of(c.Sides.begin(), c.Sides.end(), reaches));
}

// Requires person.Player to be set. The lanes of Narrow past the last input stay 0 and add nothing
// to the sum.
TRatingScheme::TValues TRatingScheme::Scale(const TStaffRecord &person) const {
  TValues values{ScaleInputs(person, *person.Player), {}, NarrowWeights};
  for (std::size_t i = 0; i < InputCount; ++i) {
    const std::int32_t value = values.Wide[i];
    values.Narrowed = values.Narrowed && value >= -std::numeric_limits<std::int16_t>::max() &&
                      value <= std::numeric_limits<std::int16_t>::max();
    // A value out of range is cut here, but Narrowed is already false by then, so Rate reads Wide
    // instead.
    values.Narrow[i] = static_cast<std::int16_t>(value);
  }
  return values;
}

double TRatingScheme::Rate(const TClass &cls, const TValues &values) const {
  // Zero when the class has no weights, or when negative ones cancel the rest.
  if (cls.Divisor == 0)
    return 0;
  if (values.Narrowed) {
    std::int32_t sum = 0;
    for (std::size_t i = 0; i < Lanes; ++i)
      sum += static_cast<std::int32_t>(values.Narrow[i]) * cls.NarrowWeights[i];
    return static_cast<double>(sum) / cls.Divisor;
  }
  std::int64_t sum = 0;
  for (const TWeightedInput &term : cls.Inputs)
    sum +=
        static_cast<std::int64_t>(values.Wide[static_cast<std::size_t>(term.Input)]) * term.Weight;
  return static_cast<double>(sum) / cls.Divisor;
}

double TRatingScheme::RateClass(const TStaffRecord &person, int cls) const {
  if (!person.Player)
    return 0;
  return Rate(Classes[static_cast<std::size_t>(cls)], Scale(person));
}

std::vector<double> TRatingScheme::RateClasses(const TStaffRecord &person) const {
  std::vector<double> ratings(Classes.size());
  if (!person.Player)
    return ratings;
  const TValues values = Scale(person);
  for (std::size_t c = 0; c < Classes.size(); ++c)
    ratings[c] = Rate(Classes[c], values);
  return ratings;
}

TScoutRating TRatingScheme::ScoutRating(const TStaffRecord &person) const {
  TScoutRating best;
  if (!person.Player)
    return best;
  // Only the classes he plays are rated; the inputs are scaled once, when
  // the first of them comes up.
  std::optional<TValues> values;
  for (int c = 0; c < ClassCount(); ++c) {
    if (!Plays(*person.Player, c))
      continue;
    if (!values)
      values = Scale(person);
    const double rating = Rate(Classes[static_cast<std::size_t>(c)], *values);
    // Since best starts at 0, a player whose played classes all rate 0 or less keeps class -1.
    if (rating > best.Rating)
      best = {rating, c};
  }
  return best;
}

std::string TRatingScheme::ScoutRatingText(const TScoutRating &rating,
                                           const TNumberFormat &format) const {
  // An index outside this profile's classes, -1 included, gets the \"?\" suffix.
  const bool known = rating.Class >= 0 && rating.Class < ClassCount();
  return FormatRating(rating.Rating, format) +
         (known ? Classes[static_cast<std::size_t>(rating.Class)].Suffix : " % (?)");
}

std::span<const TWeightedInput> TRatingScheme::Inputs(int cls) const {
  return Classes[static_cast<std::size_t>(cls)].Inputs;
}

std::int64_t TRatingScheme::WeightSum(int cls) const {
  return Classes[static_cast<std::size_t>(cls)].WeightSum;
}

} // namespace talvoran
