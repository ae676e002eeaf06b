#include "columns.h"

#include <stdexcept>
#include <string>

namespace talvoran {

namespace {

constexpr auto L = TAlignment::Left;
constexpr auto R = TAlignment::Right;
constexpr auto Number = TSortKind::Number;
constexpr auto Text = TSortKind::Text;
constexpr auto Date = TSortKind::Date;
constexpr auto ScoutRating = TSortKind::ScoutRating;

// Index, caption, default position, default width, alignment, sort kind,
// shown by default. Indexes are stable (saved settings refer to them) and
// follow the captions' alphabetical order.
constexpr std::array<TColumnInfo, ColumnCount> ColumnTable = {{
    {0, "Ability", 4, 50, R, Number, true},
    {1, "Acceleration", 9, 75, R, Number, false},
    {2, "Adaptability", 10, 69, R, Number, false},
    {3, "Age", 6, 40, R, Number, true},
    {4, "Aggression", 11, 68, R, Number, false},
    {5, "Agility", 12, 45, R, Number, false},
    {6, "Ambition", 13, 55, R, Number, false},
    {7, "Anticipation", 14, 70, R, Number, false},
    {8, "Balance", 15, 55, R, Number, false},
    {9, "Bravery", 16, 55, R, Number, false},
    {10, "Caps", 17, 40, R, Number, false},
    {11, "Club", 2, 110, L, Text, true},
    {12, "Club Rep", 18, 65, R, Number, false},
    {13, "Consistency", 19, 70, R, Number, false},
    {14, "Contract Exp", 20, 77, R, Date, false},
    {15, "Contract Type", 21, 100, L, Text, false},
    {16, "Corners", 22, 55, R, Number, false},
    {17, "Creativity", 23, 60, R, Number, false},
    {18, "Crossing", 24, 55, R, Number, false},
    {19, "Current Rep", 25, 70, R, Number, false},
    {20, "Date Of Birth", 26, 78, R, Date, false},
    {21, "Decisions", 27, 65, R, Number, false},
    {22, "Determination", 28, 80, R, Number, false},
    {23, "Dirtiness", 29, 55, R, Number, false},
    {24, "Dribbling", 30, 58, R, Number, false},
    {25, "Finishing", 31, 60, R, Number, false},
    {26, "Flair", 32, 40, R, Number, false},
    {27, "Handling", 33, 58, R, Number, false},
    {28, "Heading", 34, 60, R, Number, false},
    {29, "Home Rep", 35, 70, R, Number, false},
    {30, "Imp Matches", 36, 75, R, Number, false},
    {31, "Influence", 37, 60, R, Number, false},
    {32, "Injury Prone", 38, 72, R, Number, false},
    {33, "Int Goals", 39, 60, R, Number, false},
    {34, "Jumping", 40, 55, R, Number, false},
    {35, "Left Foot", 41, 58, R, Number, false},
    {36, "Long Shots", 42, 70, R, Number, false},
    {37, "Loyality", 43, 50, R, Number, false},
    {38, "Manager Job Rel", 44, 95, R, Number, false},
    {39, "Marking", 45, 50, R, Number, false},
    {40, "Min Fee Rel", 46, 75, R, Number, false},
    {41, "Name", 0, 120, L, Text, true},
    {42, "Nat Fitness", 47, 70, R, Number, false},
    {43, "Nation", 1, 100, L, Text, true},
    {44, "Non Play Rel", 48, 77, R, Number, false},
    {45, "Non Promotion Rel", 49, 105, R, Number, false},
    {46, "Off The Ball", 50, 70, R, Number, false},
    {47, "One On Ones", 51, 80, R, Number, false},
    {48, "Pace", 52, 45, R, Number, false},
    {49, "Passing", 53, 55, R, Number, false},
    {50, "Penalties", 54, 60, R, Number, false},
    {51, "Position", 3, 65, L, Text, true},
    {52, "Positioning", 55, 70, R, Number, false},
    {53, "Pot Ability", 5, 62, R, Number, true},
    {54, "Pressure", 56, 58, R, Number, false},
    {55, "Professionalism", 57, 90, R, Number, false},
    {56, "Reflexes", 58, 55, R, Number, false},
    {57, "Relegation Rel", 59, 85, R, Number, false},
    {58, "Right Foot", 60, 67, R, Number, false},
    {59, "Scout Rating", 8, 80, R, ScoutRating, true},
    {60, "Set Pieces", 61, 70, R, Number, false},
    {61, "Sportsmanship", 62, 85, R, Number, false},
    {62, "Squad Status", 63, 100, L, Text, false},
    {63, "Stamina", 64, 55, R, Number, false},
    {64, "Strength", 65, 55, R, Number, false},
    {65, "Tackling", 66, 55, R, Number, false},
    {66, "Teamwork", 67, 65, R, Number, false},
    {67, "Technique", 68, 65, R, Number, false},
    {68, "Temperament", 69, 80, R, Number, false},
    {69, "Throw Ins", 70, 60, R, Number, false},
    {70, "Transfer Status", 71, 100, L, Text, false},
    {71, "Value", 7, 65, R, Number, true},
    {72, "Versatility", 72, 60, R, Number, false},
    {73, "Wage", 73, 65, R, Number, false},
    {74, "Work Rate", 74, 70, R, Number, false},
    {75, "World Rep", 75, 70, R, Number, false},
}};

constexpr bool IndexesInOrder() {
  for (int i = 0; i < ColumnCount; ++i) {
    if (ColumnTable[i].Index != i)
      return false;
  }
  return true;
}
static_assert(IndexesInOrder());
static_assert(ColumnTable[NameColumn].Caption == "Name");

} // namespace

const std::array<TColumnInfo, ColumnCount> &Columns() {
  return ColumnTable;
}

const TColumnInfo &Column(int index) {
  if (index < 0 || index >= ColumnCount)
    throw std::out_of_range("column index " + std::to_string(index));
  return ColumnTable[static_cast<std::size_t>(index)];
}

std::optional<int> FindColumn(std::string_view caption) {
  for (const auto &column : ColumnTable) {
    if (column.Caption == caption)
      return column.Index;
  }
  return std::nullopt;
}

} // namespace talvoran
