/*
 * Holds the fixed description of the result list's columns and answers lookups by index and by
 * caption. The table is a compile-time constant whose row number equals the column index, so
 * Column can index it directly. The nine columns shown by default take positions 0 to 8 and the
 * rest follow from 9 to 75 in index order. Those first nine positions state the same order as
 * DefaultColumns in the header, so the two have to be changed together. The sort kind decides how
 * TListContents::Compare orders rows, and a column marked Number also needs an accessor in
 * cell_values.cpp.
 */
#include "columns.h"

#include <stdexcept>
#include <string>

namespace talvoran {

namespace {

// Short aliases that keep a table row on one line.
constexpr auto L = TAlignment::Left;
constexpr auto R = TAlignment::Right;
constexpr auto Number = TSortKind::Number;
constexpr auto Text = TSortKind::Text;
constexpr auto Date = TSortKind::Date;
// This is the sort kind; the column with the same name is reached as column::ScoutRating, so the
// two do not clash.
constexpr auto ScoutRating = TSortKind::ScoutRating;

// Index, caption, default position, default width, alignment, sort kind,
// shown by default. Indexes are stable (saved settings refer to them) and
// follow the captions' alphabetical order.
constexpr std::array<TColumnInfo, ColumnCount> ColumnTable = {{
    {column::Ability, "Ability", 4, 50, R, Number, true},
    {column::Acceleration, "Acceleration", 9, 75, R, Number, false},
    {column::Adaptability, "Adaptability", 10, 69, R, Number, false},
    {column::Age, "Age", 6, 40, R, Number, true},
    {column::Aggression, "Aggression", 11, 68, R, Number, false},
    {column::Agility, "Agility", 12, 45, R, Number, false},
    {column::Ambition, "Ambition", 13, 55, R, Number, false},
    {column::Anticipation, "Anticipation", 14, 70, R, Number, false},
    {column::Balance, "Balance", 15, 55, R, Number, false},
    {column::Bravery, "Bravery", 16, 55, R, Number, false},
    {column::Caps, "Caps", 17, 40, R, Number, false},
    {column::Club, "Club", 2, 110, L, Text, true},
    {column::ClubRep, "Club Rep", 18, 65, R, Number, false},
    {column::Consistency, "Consistency", 19, 70, R, Number, false},
    {column::ContractExp, "Contract Exp", 20, 77, R, Date, false},
    {column::ContractType, "Contract Type", 21, 100, L, Text, false},
    {column::Corners, "Corners", 22, 55, R, Number, false},
    {column::Creativity, "Creativity", 23, 60, R, Number, false},
    {column::Crossing, "Crossing", 24, 55, R, Number, false},
    {column::CurrentRep, "Current Rep", 25, 70, R, Number, false},
    {column::DateOfBirth, "Date Of Birth", 26, 78, R, Date, false},
    {column::Decisions, "Decisions", 27, 65, R, Number, false},
    {column::Determination, "Determination", 28, 80, R, Number, false},
    {column::Dirtiness, "Dirtiness", 29, 55, R, Number, false},
    {column::Dribbling, "Dribbling", 30, 58, R, Number, false},
    {column::Finishing, "Finishing", 31, 60, R, Number, false},
    {column::Flair, "Flair", 32, 40, R, Number, false},
    {column::Handling, "Handling", 33, 58, R, Number, false},
    {column::Heading, "Heading", 34, 60, R, Number, false},
    {column::HomeRep, "Home Rep", 35, 70, R, Number, false},
    {column::ImpMatches, "Imp Matches", 36, 75, R, Number, false},
    {column::Influence, "Influence", 37, 60, R, Number, false},
    {column::InjuryProne, "Injury Prone", 38, 72, R, Number, false},
    {column::IntGoals, "Int Goals", 39, 60, R, Number, false},
    {column::Jumping, "Jumping", 40, 55, R, Number, false},
    {column::LeftFoot, "Left Foot", 41, 58, R, Number, false},
    {column::LongShots, "Long Shots", 42, 70, R, Number, false},
    {column::Loyality, "Loyality", 43, 50, R, Number, false},
    {column::ManagerJobRel, "Manager Job Rel", 44, 95, R, Number, false},
    {column::Marking, "Marking", 45, 50, R, Number, false},
    {column::MinFeeRel, "Min Fee Rel", 46, 75, R, Number, false},
    {column::Name, "Name", 0, 120, L, Text, true},
    {column::NatFitness, "Nat Fitness", 47, 70, R, Number, false},
    {column::Nation, "Nation", 1, 100, L, Text, true},
    {column::NonPlayRel, "Non Play Rel", 48, 77, R, Number, false},
    {column::NonPromotionRel, "Non Promotion Rel", 49, 105, R, Number, false},
    {column::OffTheBall, "Off The Ball", 50, 70, R, Number, false},
    {column::OneOnOnes, "One On Ones", 51, 80, R, Number, false},
    {column::Pace, "Pace", 52, 45, R, Number, false},
    {column::Passing, "Passing", 53, 55, R, Number, false},
    {column::Penalties, "Penalties", 54, 60, R, Number, false},
    {column::Position, "Position", 3, 65, L, Text, true},
    {column::Positioning, "Positioning", 55, 70, R, Number, false},
    {column::PotAbility, "Pot Ability", 5, 62, R, Number, true},
    {column::Pressure, "Pressure", 56, 58, R, Number, false},
    {column::Professionalism, "Professionalism", 57, 90, R, Number, false},
    {column::Reflexes, "Reflexes", 58, 55, R, Number, false},
    {column::RelegationRel, "Relegation Rel", 59, 85, R, Number, false},
    {column::RightFoot, "Right Foot", 60, 67, R, Number, false},
    {column::ScoutRating, "Scout Rating", 8, 80, R, ScoutRating, true},
    {column::SetPieces, "Set Pieces", 61, 70, R, Number, false},
    {column::Sportsmanship, "Sportsmanship", 62, 85, R, Number, false},
    {column::SquadStatus, "Squad Status", 63, 100, L, Text, false},
    {column::Stamina, "Stamina", 64, 55, R, Number, false},
    {column::Strength, "Strength", 65, 55, R, Number, false},
    {column::Tackling, "Tackling", 66, 55, R, Number, false},
    {column::Teamwork, "Teamwork", 67, 65, R, Number, false},
    {column::Technique, "Technique", 68, 65, R, Number, false},
    {column::Temperament, "Temperament", 69, 80, R, Number, false},
    {column::ThrowIns, "Throw Ins", 70, 60, R, Number, false},
    {column::TransferStatus, "Transfer Status", 71, 100, L, Text, false},
    {column::Value, "Value", 7, 65, R, Number, true},
    {column::Versatility, "Versatility", 72, 60, R, Number, false},
    {column::Wage, "Wage", 73, 65, R, Number, false},
    {column::WorkRate, "Work Rate", 74, 70, R, Number, false},
    {column::WorldRep, "World Rep", 75, 70, R, Number, false},
}};

// Proves that row i describes column i, which Column relies on. It catches swapped rows and also a
// forgotten one: without the Age row, slot 3 would hold Aggression with index 4. Without the last
// row, slot 75 would be zero-filled and carry index 0. One row too many already fails to compile,
// because the array has a fixed size.
constexpr bool IndexesInOrder() {
  for (int i = 0; i < ColumnCount; ++i) {
    if (ColumnTable[i].Index != i)
      return false;
  }
  return true;
}
// Makes a misplaced row a build error instead of a list that shows one column's caption and width
// over another column's cells.
static_assert(IndexesInOrder());

} // namespace

// The reference is to a constant with static storage, so callers may keep it, and string views of
// its captions, for the whole run. Iterating it visits the columns in index order, not in display
// order; for that, use DefaultPosition.
const std::array<TColumnInfo, ColumnCount> &Columns() {
  return ColumnTable;
}

const TColumnInfo &Column(int index) {
  // Throws rather than returning a fallback row, and callers build on that: Compare gets its index
  // check from this call, and AppendCellText calls Column for the exception alone.
  if (index < 0 || index >= ColumnCount)
    throw std::out_of_range("column index " + std::to_string(index));
  return ColumnTable[static_cast<std::size_t>(index)];
}

// A linear scan, cheap enough for 76 rows. The comparison is exact, including case and spaces:
// "Club Rep" gives 12, while "ClubRep" and "club rep" give nullopt. Captions are unique, so the
// first hit is the only one. Changing a caption in the table therefore changes what this function
// accepts, even though the index stays the same.
std::optional<int> FindColumn(std::string_view caption) {
  for (const auto &column : ColumnTable) {
    if (column.Caption == caption)
      return column.Index;
  }
  // An unknown caption is an ordinary result here, unlike a bad index in Column, so the caller
  // decides what to do with it.
  return std::nullopt;
}

} // namespace talvoran
