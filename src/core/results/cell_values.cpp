#include "cell_values.h"

#include <array>
#include <limits>

#include "columns.h"
#include "text/scout_rating.h"
#include "text/value_text.h"

namespace talvoran::cells {

namespace {

using TNumberAccessor = std::optional<std::int32_t> (*)(const TStaffRecord &, const TGameDate &);
using S = TStaffRecord;
using P = TPlayerRecord;
using C = TContractRecord;

template <auto Field>
std::optional<std::int32_t> PersonField(const TStaffRecord &person, const TGameDate &) {
  return person.*Field;
}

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
  return contract && contract->*Flag != 0 ? contract->ReleaseFee : 0;
}

std::optional<std::int32_t> Age(const TStaffRecord &person, const TGameDate &today) {
  return GetAge(today, person.DateOfBirth);
}

std::optional<std::int32_t> ClubReputation(const TStaffRecord &person, const TGameDate &) {
  return person.Club ? person.Club->Reputation : 0;
}

struct TNumberColumn {
  int Index;
  TNumberAccessor Value;
};

constexpr TNumberColumn NumberColumns[] = {
    {0, PlayerField<&P::CurrentAbility>},
    {1, PlayerField<&P::Acceleration>},
    {2, PersonField<&S::Adaptability>},
    {3, Age},
    {4, PlayerField<&P::Aggression>},
    {5, PlayerField<&P::Agility>},
    {6, PersonField<&S::Ambition>},
    {7, PlayerField<&P::Anticipation>},
    {8, PlayerField<&P::Balance>},
    {9, PlayerField<&P::Bravery>},
    {10, PersonField<&S::InternationalApps>},
    {12, ClubReputation},
    {13, PlayerField<&P::Consistency>},
    {16, PlayerField<&P::Corners>},
    {17, PlayerField<&P::Vision>},
    {18, PlayerField<&P::Crossing>},
    {19, PlayerField<&P::CurrentReputation>},
    {21, PlayerField<&P::Decisions>},
    {22, PersonField<&S::Determination>},
    {23, PlayerField<&P::Dirtiness>},
    {24, PlayerField<&P::Dribbling>},
    {25, PlayerField<&P::Finishing>},
    {26, PlayerField<&P::Flair>},
    {27, PlayerField<&P::Handling>},
    {28, PlayerField<&P::Heading>},
    {29, PlayerField<&P::HomeReputation>},
    {30, PlayerField<&P::ImportantMatches>},
    {31, PlayerField<&P::Leadership>},
    {32, PlayerField<&P::InjuryProneness>},
    {33, PersonField<&S::InternationalGoals>},
    {34, PlayerField<&P::Jumping>},
    {35, PlayerField<&P::LeftFoot>},
    {36, PlayerField<&P::LongShots>},
    {37, PersonField<&S::Loyality>},
    {38, ReleaseFee<&C::ManagerJobRelease>},
    {39, PlayerField<&P::Marking>},
    {40, ReleaseFee<&C::MinimumFeeRelease>},
    {42, PlayerField<&P::NaturalFitness>},
    {44, ReleaseFee<&C::NonPlayingRelease>},
    {45, ReleaseFee<&C::NonPromotionRelease>},
    {46, PlayerField<&P::Movement>},
    {47, PlayerField<&P::OneOnOnes>},
    {48, PlayerField<&P::PlayerPace>},
    {49, PlayerField<&P::Passing>},
    {50, PlayerField<&P::Penalties>},
    {52, PlayerField<&P::Positioning>},
    {53, PlayerField<&P::PotentialAbility>},
    {54, PersonField<&S::Pressure>},
    {55, PersonField<&S::Professionalism>},
    {56, PlayerField<&P::Reflexes>},
    {57, ReleaseFee<&C::RelegationRelease>},
    {58, PlayerField<&P::RightFoot>},
    {60, PlayerField<&P::FreeKicks>},
    {61, PersonField<&S::Sportsmanship>},
    {63, PlayerField<&P::Stamina>},
    {64, PlayerField<&P::Strength>},
    {65, PlayerField<&P::Tackling>},
    {66, PlayerField<&P::Teamwork>},
    {67, PlayerField<&P::Technique>},
    {68, PersonField<&S::Temperament>},
    {69, PlayerField<&P::ThrowIns>},
    {71, PersonField<&S::Value>},
    {72, PlayerField<&P::Versatility>},
    {73, PersonField<&S::Wage>},
    {74, PlayerField<&P::WorkRate>},
    {75, PlayerField<&P::WorldReputation>},
};

// 76 columns less 7 text, 2 date and 1 scout-rating column.
static_assert(std::size(NumberColumns) == 66);

constexpr std::array<TNumberAccessor, ColumnCount> NumberAccessors = [] {
  std::array<TNumberAccessor, ColumnCount> byIndex{};
  for (const auto &column : NumberColumns)
    byIndex[static_cast<std::size_t>(column.Index)] = column.Value;
  return byIndex;
}();

// Listed in index order, so no column is given two accessors.
constexpr bool EachColumnOnce() {
  for (std::size_t i = 1; i < std::size(NumberColumns); ++i) {
    if (NumberColumns[i - 1].Index >= NumberColumns[i].Index)
      return false;
  }
  return NumberColumns[0].Index >= 0 && std::end(NumberColumns)[-1].Index < ColumnCount;
}
static_assert(EachColumnOnce());

constexpr std::uint32_t Key(const TGameDate &date) {
  return (std::uint32_t{date.Year} << 16) | date.Day;
}

} // namespace

std::optional<std::int32_t> NumberCell(int column, const TStaffRecord &person,
                                       const TGameDate &today) {
  if (column < 0 || column >= ColumnCount)
    return std::nullopt;
  const TNumberAccessor value = NumberAccessors[static_cast<std::size_t>(column)];
  return value ? value(person, today) : std::nullopt;
}

std::uint32_t DateKey(int column, const TStaffRecord &person) {
  switch (column) {
  case ContractExpColumn:
    return person.Club ? Key(person.ContractExpiry) : 0;
  case DateOfBirthColumn:
    return Key(person.DateOfBirth);
  default:
    return 0;
  }
}

double RatingKey(const TStaffRecord &person) {
  return person.Player ? GetScoutRating(person) : -std::numeric_limits<double>::infinity();
}

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char &c : upper) {
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

} // namespace talvoran::cells
