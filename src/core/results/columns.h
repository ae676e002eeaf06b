// The 76 columns of the result list as data: index (stable, alphabetical by
// caption; column::TId names each), caption, default display position,
// default width, alignment, sort kind and default visibility.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace talvoran {

enum class TSortKind { Number = 0, Text = 1, Date = 2, ScoutRating = 3 };
enum class TAlignment { Left, Right };

struct TColumnInfo {
  int Index;
  std::string_view Caption;
  int DefaultPosition;
  int DefaultWidth;
  TAlignment Alignment;
  TSortKind SortKind;
  bool DefaultVisible;
};

namespace column {
// The columns by name; the value is the column's index.
enum TId : int {
  Ability,
  Acceleration,
  Adaptability,
  Age,
  Aggression,
  Agility,
  Ambition,
  Anticipation,
  Balance,
  Bravery,
  Caps,
  Club,
  ClubRep,
  Consistency,
  ContractExp,
  ContractType,
  Corners,
  Creativity,
  Crossing,
  CurrentRep,
  DateOfBirth,
  Decisions,
  Determination,
  Dirtiness,
  Dribbling,
  Finishing,
  Flair,
  Handling,
  Heading,
  HomeRep,
  ImpMatches,
  Influence,
  InjuryProne,
  IntGoals,
  Jumping,
  LeftFoot,
  LongShots,
  Loyality,
  ManagerJobRel,
  Marking,
  MinFeeRel,
  Name,
  NatFitness,
  Nation,
  NonPlayRel,
  NonPromotionRel,
  OffTheBall,
  OneOnOnes,
  Pace,
  Passing,
  Penalties,
  Position,
  Positioning,
  PotAbility,
  Pressure,
  Professionalism,
  Reflexes,
  RelegationRel,
  RightFoot,
  ScoutRating,
  SetPieces,
  Sportsmanship,
  SquadStatus,
  Stamina,
  Strength,
  Tackling,
  Teamwork,
  Technique,
  Temperament,
  ThrowIns,
  TransferStatus,
  Value,
  Versatility,
  Wage,
  WorkRate,
  WorldRep,
};
} // namespace column

constexpr int ColumnCount = 76;
static_assert(column::WorldRep + 1 == ColumnCount);
constexpr int NameColumn = column::Name; // the header's main column (incremental search)
// The nine default columns in the display order they receive.
constexpr std::array<int, 9> DefaultColumns = {
    column::Name,       column::Nation, column::Club,  column::Position,   column::Ability,
    column::PotAbility, column::Age,    column::Value, column::ScoutRating};

const std::array<TColumnInfo, ColumnCount> &Columns();
const TColumnInfo &Column(int index); // index 0..75
// The column whose caption is exactly caption, if any.
std::optional<int> FindColumn(std::string_view caption);

} // namespace talvoran
