/*
 * Turns a column index and a person into the values the result list prints and sorts by. Number
 * columns go through a table of small accessor functions built at compile time, so NumberAccessor
 * is a bounds check and an array read, and NumberCell calls what it finds. Date and scout-rating
 * columns have no accessor there; DateKey and RatingKey give their sort keys instead. An empty
 * optional means an empty cell, while 0 is a number that gets printed, and the accessors differ in
 * which of the two they give when data is absent.
 */
#include "cell_values.h"

#include <array>
#include <limits>

#include "columns.h"
#include "text/value_text.h"

namespace talvoran::cells {

namespace {

using S = TStaffRecord;
using P = TPlayerRecord;
using C = TContractRecord;

// The member pointer is a template argument, so each field gets its own plain function that fits
// TNumberAccessor. These fields sit in the staff record itself, so the result is never nullopt.
template <auto Field>
std::optional<std::int32_t> PersonField(const TStaffRecord &person, const TGameDate &) {
  return person.*Field;
}

// Like PersonField, but the field sits behind the Player pointer, which is null for a person
// without playing data. The nullopt keeps the cell empty instead of printing a 0 that looks like a
// real attribute.
template <auto Field>
std::optional<std::int32_t> PlayerField(const TStaffRecord &person, const TGameDate &) {
  if (!person.Player)
    return std::nullopt;
  return person.Player->*Field;
}

// A release clause shows the contract's one fee only while its own flag is set.
template <auto Flag>
std::optional<std::int32_t> ReleaseFee(const TStaffRecord &person, const TGameDate &) {
  const TContractRecord *contract = person.Contract;
  // Read as (contract && (contract->*Flag != 0)) ? fee : 0. A person without a contract, or whose
  // flag is unset, therefore shows 0 and not an empty cell.
  return contract && contract->*Flag != 0 ? contract->ReleaseFee : 0;
}

std::optional<std::int32_t> Age(const TStaffRecord &person, const TGameDate &today) {
  return GetAge(today, person.DateOfBirth);
}

// Having no club counts as reputation 0, so the cell prints 0 rather than staying empty.
std::optional<std::int32_t> ClubReputation(const TStaffRecord &person, const TGameDate &) {
  return person.Club ? person.Club->Reputation : 0;
}

struct TNumberColumn {
  int Index;
  TNumberAccessor Value;
};

// Rows must stay in strictly ascending index order, which EachColumnOnce checks. A new number
// column needs a row here as well as in the column table; the count asserted below changes with
// it.
constexpr TNumberColumn NumberColumns[] = {
    {column::Ability, PlayerField<&P::CurrentAbility>},
    {column::Acceleration, PlayerField<&P::Acceleration>},
    {column::Adaptability, PersonField<&S::Adaptability>},
    {column::Age, Age},
    {column::Aggression, PlayerField<&P::Aggression>},
    {column::Agility, PlayerField<&P::Agility>},
    {column::Ambition, PersonField<&S::Ambition>},
    {column::Anticipation, PlayerField<&P::Anticipation>},
    {column::Balance, PlayerField<&P::Balance>},
    {column::Bravery, PlayerField<&P::Bravery>},
    {column::Caps, PersonField<&S::InternationalApps>},
    {column::ClubRep, ClubReputation},
    {column::Consistency, PlayerField<&P::Consistency>},
    {column::Corners, PlayerField<&P::Corners>},
    {column::Creativity, PlayerField<&P::Vision>},
    {column::Crossing, PlayerField<&P::Crossing>},
    {column::CurrentRep, PlayerField<&P::CurrentReputation>},
    {column::Decisions, PlayerField<&P::Decisions>},
    {column::Determination, PersonField<&S::Determination>},
    {column::Dirtiness, PlayerField<&P::Dirtiness>},
    {column::Dribbling, PlayerField<&P::Dribbling>},
    {column::Finishing, PlayerField<&P::Finishing>},
    {column::Flair, PlayerField<&P::Flair>},
    {column::Handling, PlayerField<&P::Handling>},
    {column::Heading, PlayerField<&P::Heading>},
    {column::HomeRep, PlayerField<&P::HomeReputation>},
    {column::ImpMatches, PlayerField<&P::ImportantMatches>},
    {column::Influence, PlayerField<&P::Leadership>},
    {column::InjuryProne, PlayerField<&P::InjuryProneness>},
    {column::IntGoals, PersonField<&S::InternationalGoals>},
    {column::Jumping, PlayerField<&P::Jumping>},
    {column::LeftFoot, PlayerField<&P::LeftFoot>},
    {column::LongShots, PlayerField<&P::LongShots>},
    {column::Loyality, PersonField<&S::Loyality>},
    {column::ManagerJobRel, ReleaseFee<&C::ManagerJobRelease>},
    {column::Marking, PlayerField<&P::Marking>},
    {column::MinFeeRel, ReleaseFee<&C::MinimumFeeRelease>},
    {column::NatFitness, PlayerField<&P::NaturalFitness>},
    {column::NonPlayRel, ReleaseFee<&C::NonPlayingRelease>},
    {column::NonPromotionRel, ReleaseFee<&C::NonPromotionRelease>},
    {column::OffTheBall, PlayerField<&P::Movement>},
    {column::OneOnOnes, PlayerField<&P::OneOnOnes>},
    {column::Pace, PlayerField<&P::PlayerPace>},
    {column::Passing, PlayerField<&P::Passing>},
    {column::Penalties, PlayerField<&P::Penalties>},
    {column::Positioning, PlayerField<&P::Positioning>},
    {column::PotAbility, PlayerField<&P::PotentialAbility>},
    {column::Pressure, PersonField<&S::Pressure>},
    {column::Professionalism, PersonField<&S::Professionalism>},
    {column::Reflexes, PlayerField<&P::Reflexes>},
    {column::RelegationRel, ReleaseFee<&C::RelegationRelease>},
    {column::RightFoot, PlayerField<&P::RightFoot>},
    {column::SetPieces, PlayerField<&P::FreeKicks>},
    {column::Sportsmanship, PersonField<&S::Sportsmanship>},
    {column::Stamina, PlayerField<&P::Stamina>},
    {column::Strength, PlayerField<&P::Strength>},
    {column::Tackling, PlayerField<&P::Tackling>},
    {column::Teamwork, PlayerField<&P::Teamwork>},
    {column::Technique, PlayerField<&P::Technique>},
    {column::Temperament, PersonField<&S::Temperament>},
    {column::ThrowIns, PlayerField<&P::ThrowIns>},
    {column::Value, PersonField<&S::Value>},
    {column::Versatility, PlayerField<&P::Versatility>},
    {column::Wage, PersonField<&S::Wage>},
    {column::WorkRate, PlayerField<&P::WorkRate>},
    {column::WorldRep, PlayerField<&P::WorldReputation>},
};

// 76 columns less 7 text, 2 date and 1 scout-rating column.
static_assert(std::size(NumberColumns) == 66);

// Spreads the rows over all column indexes. The braces start every slot as null, so a column
// without a row keeps a null accessor: slot 11 (Club) stays null, while slot 12 (ClubRep) gets
// ClubReputation.
constexpr std::array<TNumberAccessor, ColumnCount> NumberAccessors = [] {
  std::array<TNumberAccessor, ColumnCount> byIndex{};
  for (const auto &column : NumberColumns)
    byIndex[static_cast<std::size_t>(column.Index)] = column.Value;
  return byIndex;
}();

// Listed in index order, so no column is given two accessors.
constexpr bool EachColumnOnce() {
  // Using >= rejects an equal neighbour as well as a descending one, so a duplicated index fails
  // too.
  for (std::size_t i = 1; i < std::size(NumberColumns); ++i) {
    if (NumberColumns[i - 1].Index >= NumberColumns[i].Index)
      return false;
  }
  // With the rows known to ascend, testing the first and last index bounds those between, which
  // keeps the writes into byIndex inside the array.
  return NumberColumns[0].Index >= 0 && std::end(NumberColumns)[-1].Index < ColumnCount;
}
static_assert(EachColumnOnce());

// Year fills the high 16 bits and Day the low 16, so a later year outweighs any day: year 2000 day
// 365 gives 131072365, and year 2001 day 31 gives 131137567. The order relies on Day fitting in 16
// bits.
constexpr std::uint32_t Key(const TGameDate &date) {
  return (std::uint32_t{date.Year} << 16) | date.Day;
}

} // namespace

TNumberAccessor NumberAccessor(int column) {
  // The test comes before the cast to size_t, which would turn a negative column into a huge
  // index.
  if (column < 0 || column >= ColumnCount)
    return nullptr;
  return NumberAccessors[static_cast<std::size_t>(column)];
}

std::optional<std::int32_t> NumberCell(int column, const TStaffRecord &person,
                                       const TGameDate &today) {
  const TNumberAccessor value = NumberAccessor(column);
  return value ? value(person, today) : std::nullopt;
}

// Key 0 orders before any date with a year above 0, so persons without a club come first under
// "Contract Exp". A column that is not a date gives 0 for everyone, making all rows equal.
std::uint32_t DateKey(int column, const TStaffRecord &person) {
  switch (column) {
  case column::ContractExp:
    return person.Club ? Key(person.ContractExpiry) : 0;
  case column::DateOfBirth:
    return Key(person.DateOfBirth);
  default:
    return 0;
  }
}

double RatingKey(const TStaffRecord &person, const TRatingStore &ratings) {
  // Minus infinity keeps these persons apart from a player rated 0.00, and two of them compare
  // equal to each other.
  if (!person.Player)
    return -std::numeric_limits<double>::infinity();
  return ratings.GetScoutRating(person);
}

} // namespace talvoran::cells
