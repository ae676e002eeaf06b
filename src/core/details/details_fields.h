// The texts of the player details window, one field each, in the order the
// window and the command-line tool list them: the three panels (the caption
// panel, the birth line, the position), the values of the Profile and the
// Hidden page in the order of DetailsGrid(), then the captions and values of
// the Contract and the Transfer page.
//
// A field's name is the enum's own ("Born", "LongShots",
// "ScoutRatingGoalkeeper"). The command-line tool's JSON uses the names as
// keys, so they never change; the window names its labels after them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace talvoran {

enum class TDetailsField : std::uint8_t {
  Caption,
  Born,
  Position,
  // Profile
  Acceleration,
  Aggression,
  Agility,
  Anticipation,
  Balance,
  Bravery,
  Creativity,
  Crossing,
  Decisions,
  Determination,
  Dribbling,
  Finishing,
  Flair,
  Handling,
  Heading,
  Influence,
  Jumping,
  LongShots,
  Marking,
  OffTheBall,
  Pace,
  Passing,
  Positioning,
  Reflexes,
  SetPieces,
  Stamina,
  Strength,
  Tackling,
  Teamwork,
  Technique,
  WorkRate,
  LeftFoot,
  RightFoot,
  Morale,
  // Hidden
  Adaptability,
  Ambition,
  Consistency,
  Corners,
  Dirtiness,
  ImportantMatches,
  InjuryProneness,
  Loyality,
  NaturalFitness,
  OneOnOnes,
  Penalties,
  Pressure,
  Professionalism,
  Sportsmanship,
  Temperament,
  ThrowIns,
  Versatility,
  Ability,
  PotentialAbility,
  HomeReputation,
  CurrentReputation,
  WorldReputation,
  ScoutRatingGoalkeeper,
  ScoutRatingDefender,
  ScoutRatingDefensiveMidfielder,
  ScoutRatingMidfielder,
  ScoutRatingAttackingMidfielder,
  ScoutRatingWing,
  ScoutRatingAttacker,
  // Contract and Transfer
  ContractLabels,
  ContractInformation,
  TransferLabels,
  TransferInformation,
};

inline constexpr std::array<std::string_view, 70> DetailsFieldNames = {
    "Caption", "Born", "Position",
    // Profile
    "Acceleration", "Aggression", "Agility", "Anticipation", "Balance", "Bravery", "Creativity",
    "Crossing", "Decisions", "Determination", "Dribbling", "Finishing", "Flair", "Handling",
    "Heading", "Influence", "Jumping", "LongShots", "Marking", "OffTheBall", "Pace", "Passing",
    "Positioning", "Reflexes", "SetPieces", "Stamina", "Strength", "Tackling", "Teamwork",
    "Technique", "WorkRate", "LeftFoot", "RightFoot", "Morale",
    // Hidden
    "Adaptability", "Ambition", "Consistency", "Corners", "Dirtiness", "ImportantMatches",
    "InjuryProneness", "Loyality", "NaturalFitness", "OneOnOnes", "Penalties", "Pressure",
    "Professionalism", "Sportsmanship", "Temperament", "ThrowIns", "Versatility", "Ability",
    "PotentialAbility", "HomeReputation", "CurrentReputation", "WorldReputation",
    "ScoutRatingGoalkeeper", "ScoutRatingDefender", "ScoutRatingDefensiveMidfielder",
    "ScoutRatingMidfielder", "ScoutRatingAttackingMidfielder", "ScoutRatingWing",
    "ScoutRatingAttacker",
    // Contract and Transfer
    "ContractLabels", "ContractInformation", "TransferLabels", "TransferInformation"};

inline constexpr std::size_t DetailsFieldCount = DetailsFieldNames.size();
static_assert(static_cast<std::size_t>(TDetailsField::TransferInformation) + 1 ==
              DetailsFieldCount);

constexpr std::string_view DetailsFieldName(TDetailsField field) {
  return DetailsFieldNames[static_cast<std::size_t>(field)];
}

// The seven fields of the details window's rating rows.
constexpr bool IsRatingField(TDetailsField field) {
  return field >= TDetailsField::ScoutRatingGoalkeeper &&
         field <= TDetailsField::ScoutRatingAttacker;
}

// Every field in order, for walking them.
constexpr std::array<TDetailsField, DetailsFieldCount> DetailsFields() {
  std::array<TDetailsField, DetailsFieldCount> fields{};
  for (std::size_t i = 0; i < fields.size(); ++i)
    fields[i] = static_cast<TDetailsField>(i);
  return fields;
}

} // namespace talvoran
