// The inputs a rating profile can weigh: the eight personal attributes of the
// person, CurrentAbility and PotentialAbility, and every 1-20 attribute of the
// playing data (Morale included). Each has the record field's name, which is
// also its key in profile files, a scale and an accessor that reads the value
// as stored, so that other code (search ranges, comparisons) can share the
// table.
//
// A rating adds scaled values in two-hundredths, so that the sum is an exact
// integer: an attribute v counts as v / 20 = 10 v / 200, InjuryProneness and
// Dirtiness as (21 - v) / 20 because a low value is the good one, and the two
// abilities as v / 200.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "data/records.h"

namespace talvoran {

// In table order: the person's attributes, the abilities, then the playing
// attributes in record order. The order is that of profile files too.
enum class TRatingInput : std::uint8_t {
  Adaptability,
  Ambition,
  Determination,
  Loyality,
  Pressure,
  Professionalism,
  Sportsmanship,
  Temperament,
  CurrentAbility,
  PotentialAbility,
  Acceleration,
  Aggression,
  Agility,
  Anticipation,
  Balance,
  Bravery,
  Consistency,
  Corners,
  Crossing,
  Decisions,
  Dirtiness,
  Dribbling,
  Finishing,
  Flair,
  FreeKicks,
  Handling,
  Heading,
  ImportantMatches,
  InjuryProneness,
  Jumping,
  Leadership,
  LeftFoot,
  LongShots,
  Marking,
  Movement,
  NaturalFitness,
  OneOnOnes,
  PlayerPace,
  Passing,
  Penalties,
  Positioning,
  Reflexes,
  RightFoot,
  Stamina,
  Strength,
  Tackling,
  Teamwork,
  Technique,
  ThrowIns,
  Versatility,
  Vision,
  WorkRate,
  Morale,
};
inline constexpr int InputCount = static_cast<int>(TRatingInput::Morale) + 1;

enum class TInputScale : std::uint8_t {
  Twentieths,         // v / 20
  InvertedTwentieths, // (21 - v) / 20
  TwoHundredths,      // v / 200
};

using TInputReader = std::int32_t (*)(const TStaffRecord &, const TPlayerRecord &);

struct TInputInfo {
  TRatingInput Input;
  std::string_view Name; // the record field's name, e.g. "PlayerPace", "Loyality"
  TInputScale Scale;
  TInputReader Value; // the value as stored (after the loader's conversion)
};

namespace input_detail {
template <auto Field> std::int32_t Staff(const TStaffRecord &s, const TPlayerRecord &) {
  return s.*Field;
}
template <auto Field> std::int32_t Player(const TStaffRecord &, const TPlayerRecord &p) {
  return p.*Field;
}
} // namespace input_detail

#define TALVORAN_STAFF_INPUT(field)                                                                \
  TInputInfo {                                                                                     \
    TRatingInput::field, #field, TInputScale::Twentieths,                                          \
        input_detail::Staff<&TStaffRecord::field>                                                  \
  }
#define TALVORAN_PLAYER_INPUT(field, scale)                                                        \
  TInputInfo {                                                                                     \
    TRatingInput::field, #field, TInputScale::scale, input_detail::Player<&TPlayerRecord::field>   \
  }

inline constexpr std::array<TInputInfo, InputCount> InputTable = {
    TALVORAN_STAFF_INPUT(Adaptability),
    TALVORAN_STAFF_INPUT(Ambition),
    TALVORAN_STAFF_INPUT(Determination),
    TALVORAN_STAFF_INPUT(Loyality),
    TALVORAN_STAFF_INPUT(Pressure),
    TALVORAN_STAFF_INPUT(Professionalism),
    TALVORAN_STAFF_INPUT(Sportsmanship),
    TALVORAN_STAFF_INPUT(Temperament),
    TALVORAN_PLAYER_INPUT(CurrentAbility, TwoHundredths),
    TALVORAN_PLAYER_INPUT(PotentialAbility, TwoHundredths),
    TALVORAN_PLAYER_INPUT(Acceleration, Twentieths),
    TALVORAN_PLAYER_INPUT(Aggression, Twentieths),
    TALVORAN_PLAYER_INPUT(Agility, Twentieths),
    TALVORAN_PLAYER_INPUT(Anticipation, Twentieths),
    TALVORAN_PLAYER_INPUT(Balance, Twentieths),
    TALVORAN_PLAYER_INPUT(Bravery, Twentieths),
    TALVORAN_PLAYER_INPUT(Consistency, Twentieths),
    TALVORAN_PLAYER_INPUT(Corners, Twentieths),
    TALVORAN_PLAYER_INPUT(Crossing, Twentieths),
    TALVORAN_PLAYER_INPUT(Decisions, Twentieths),
    TALVORAN_PLAYER_INPUT(Dirtiness, InvertedTwentieths),
    TALVORAN_PLAYER_INPUT(Dribbling, Twentieths),
    TALVORAN_PLAYER_INPUT(Finishing, Twentieths),
    TALVORAN_PLAYER_INPUT(Flair, Twentieths),
    TALVORAN_PLAYER_INPUT(FreeKicks, Twentieths),
    TALVORAN_PLAYER_INPUT(Handling, Twentieths),
    TALVORAN_PLAYER_INPUT(Heading, Twentieths),
    TALVORAN_PLAYER_INPUT(ImportantMatches, Twentieths),
    TALVORAN_PLAYER_INPUT(InjuryProneness, InvertedTwentieths),
    TALVORAN_PLAYER_INPUT(Jumping, Twentieths),
    TALVORAN_PLAYER_INPUT(Leadership, Twentieths),
    TALVORAN_PLAYER_INPUT(LeftFoot, Twentieths),
    TALVORAN_PLAYER_INPUT(LongShots, Twentieths),
    TALVORAN_PLAYER_INPUT(Marking, Twentieths),
    TALVORAN_PLAYER_INPUT(Movement, Twentieths),
    TALVORAN_PLAYER_INPUT(NaturalFitness, Twentieths),
    TALVORAN_PLAYER_INPUT(OneOnOnes, Twentieths),
    TALVORAN_PLAYER_INPUT(PlayerPace, Twentieths),
    TALVORAN_PLAYER_INPUT(Passing, Twentieths),
    TALVORAN_PLAYER_INPUT(Penalties, Twentieths),
    TALVORAN_PLAYER_INPUT(Positioning, Twentieths),
    TALVORAN_PLAYER_INPUT(Reflexes, Twentieths),
    TALVORAN_PLAYER_INPUT(RightFoot, Twentieths),
    TALVORAN_PLAYER_INPUT(Stamina, Twentieths),
    TALVORAN_PLAYER_INPUT(Strength, Twentieths),
    TALVORAN_PLAYER_INPUT(Tackling, Twentieths),
    TALVORAN_PLAYER_INPUT(Teamwork, Twentieths),
    TALVORAN_PLAYER_INPUT(Technique, Twentieths),
    TALVORAN_PLAYER_INPUT(ThrowIns, Twentieths),
    TALVORAN_PLAYER_INPUT(Versatility, Twentieths),
    TALVORAN_PLAYER_INPUT(Vision, Twentieths),
    TALVORAN_PLAYER_INPUT(WorkRate, Twentieths),
    TALVORAN_PLAYER_INPUT(Morale, Twentieths),
};

#undef TALVORAN_STAFF_INPUT
#undef TALVORAN_PLAYER_INPUT

constexpr bool InputTableInEnumOrder() {
  for (int i = 0; i < InputCount; ++i)
    if (static_cast<int>(InputTable[i].Input) != i)
      return false;
  return true;
}
static_assert(InputTableInEnumOrder(), "InputTable is indexed by TRatingInput");

constexpr const TInputInfo &Info(TRatingInput input) {
  return InputTable[static_cast<std::size_t>(input)];
}

// The input whose field name is name (exact spelling and case), or whose key
// is name ("Loyalty").
std::optional<TRatingInput> FindInput(std::string_view name);
// The input's key in the profile files written now: its field name, except
// that the misspelt Loyality is written "Loyalty" (files that say
// "Loyality" are still read).
std::string_view InputKey(TRatingInput input);
// The words a person reads for the input, as the details window names the
// attribute: "Ability", "Pace", "Creativity", "Important Matches", "Loyalty".
std::string InputWords(TRatingInput input);

// The value scaled to two-hundredths: 10 v, 10 (21 - v) or v.
constexpr std::int32_t ScaledTwoHundredths(TInputScale scale, std::int32_t value) {
  switch (scale) {
  case TInputScale::Twentieths:
    return 10 * value;
  case TInputScale::InvertedTwentieths:
    return 10 * (21 - value);
  case TInputScale::TwoHundredths:
    break;
  }
  return value;
}

// Every input's scaled value, in table order.
using TScaledInputs = std::array<std::int32_t, InputCount>;

namespace input_detail {
template <std::size_t... I>
TScaledInputs ScaleInputs(const TStaffRecord &person, const TPlayerRecord &player,
                          std::index_sequence<I...>) {
  // The table is a constant, so every accessor call here is a plain field read.
  return {ScaledTwoHundredths(InputTable[I].Scale, InputTable[I].Value(person, player))...};
}
} // namespace input_detail

inline TScaledInputs ScaleInputs(const TStaffRecord &person, const TPlayerRecord &player) {
  return input_detail::ScaleInputs(person, player, std::make_index_sequence<InputCount>());
}

} // namespace talvoran
