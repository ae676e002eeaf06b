// A rating profile: a name and 1 to 20 position classes. A class has a name,
// a short code shown in the rating text ("87.45 % (M)"), a rule saying who
// plays it, and integer weights over the rating inputs; its rating is the
// weighted average of the scaled inputs in percent.
//
// The rule: a player plays the class when any listed position rating is at
// least the threshold and, when sides are listed, any listed side rating is
// too. Names (profile, class) are UTF-8 texts as profile files hold them.
//
// A profile is a plain value: any profile can be rated (see rating_scheme.h),
// and ValidateProfile (profile_validation.h) says what a user must fix before
// one is saved or used.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"
#include "rating_inputs.h"

namespace talvoran {

inline constexpr int MaxClasses = 20;
inline constexpr int MaxWeight = 1000;
inline constexpr int MaxCodeLength = 4;
inline constexpr int MinThreshold = 1;
inline constexpr int MaxThreshold = 20;

enum class TPosition : std::uint8_t {
  Goalkeeper,
  Sweeper,
  Defender,
  DefensiveMidfielder,
  Midfielder,
  AttackingMidfielder,
  Attacker,
  WingBack,
  FreeRole,
};
inline constexpr int PositionCount = static_cast<int>(TPosition::FreeRole) + 1;

enum class TSide : std::uint8_t { LeftSide, RightSide, Central };
inline constexpr int SideCount = static_cast<int>(TSide::Central) + 1;

// A position or side: its name in profile files (the record field's name) and
// the rating it reads.
struct TPlaysField {
  std::string_view Name;
  std::int8_t TPlayerRecord::*Rating;
};

inline constexpr std::array<TPlaysField, PositionCount> PositionFields = {{
    {"Goalkeeper", &TPlayerRecord::Goalkeeper},
    {"Sweeper", &TPlayerRecord::Sweeper},
    {"Defender", &TPlayerRecord::Defender},
    {"DefensiveMidfielder", &TPlayerRecord::DefensiveMidfielder},
    {"Midfielder", &TPlayerRecord::Midfielder},
    {"AttackingMidfielder", &TPlayerRecord::AttackingMidfielder},
    {"Attacker", &TPlayerRecord::Attacker},
    {"WingBack", &TPlayerRecord::WingBack},
    {"FreeRole", &TPlayerRecord::FreeRole},
}};
inline constexpr std::array<TPlaysField, SideCount> SideFields = {{
    {"LeftSide", &TPlayerRecord::LeftSide},
    {"RightSide", &TPlayerRecord::RightSide},
    {"Central", &TPlayerRecord::Central},
}};

std::optional<TPosition> FindPosition(std::string_view name);
std::optional<TSide> FindSide(std::string_view name);

using TInputWeights = std::array<std::int32_t, InputCount>; // indexed by TRatingInput

struct TClassRule {
  std::array<bool, PositionCount> Positions{}; // indexed by TPosition
  std::array<bool, SideCount> Sides{};         // indexed by TSide; none listed: any side
  int Threshold = PlaysPosition;

  bool operator==(const TClassRule &) const = default;
};

struct TRatingClass {
  std::string Name; // "Midfielder"
  std::string Code; // "M"
  TClassRule Plays;
  TInputWeights Weights{};

  std::int32_t &Weight(TRatingInput input) { return Weights[static_cast<std::size_t>(input)]; }
  std::int32_t Weight(TRatingInput input) const { return Weights[static_cast<std::size_t>(input)]; }
  bool operator==(const TRatingClass &) const = default;
};

struct TRatingProfile {
  std::string Name;
  std::vector<TRatingClass> Classes; // in the order the scout rating walks them

  bool operator==(const TRatingProfile &) const = default;
};

// The built-in profile: the seven classes G, D, DM, M, AM, W, A with the
// program's original weights and rules. It cannot be edited; a user's
// profile starts as a copy of it.
TRatingProfile DefaultProfile();
// Whether profile's classes are the built-in profile's seven by name, in its
// order (whatever their weights and rules): the details window's rating rows
// and their keys then keep their meaning.
bool HasDefaultClasses(const TRatingProfile &profile);

} // namespace talvoran
