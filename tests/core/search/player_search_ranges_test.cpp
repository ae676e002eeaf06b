// The range criteria: ability, potential ability, scout rating, the four
// reputations, release fee, value, wage and the 48 attributes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "search_world.h"

namespace talvoran::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Adds one person whose tested value is value.
using TAddPerson = void (*)(TSearchWorld &, std::int32_t value);

// For the contract's values: a person without a contract.
constexpr std::int32_t NoContract = std::numeric_limits<std::int32_t>::min();
// For the club's reputation: a person without a club.
constexpr std::int32_t NoClub = -1;

// Table-driven checks of the numeric search filters, each run against a fresh in-memory world. A
// case names the two criteria members to bound and an adder that stores one tested value per
// person; the shared test body fills the world, sets the bounds, searches, and compares both the
// surviving IDs and the status texts. Scout rating needs its own cases because the value compared
// is derived from a rating profile, and attributes need theirs because they are spread over two
// record types. IDs follow the order of adding, so expected lists are positions in the value
// lists.
struct TRangeCase {
  const char *Status;
  std::int32_t TSearchCriteria::*Min;
  std::int32_t TSearchCriteria::*Max;
  TAddPerson Add;
  std::int32_t Low;
  std::int32_t High;
  std::vector<std::int32_t> Values; // one person each, IDs 0, 1, ...
  std::vector<std::int32_t> Found;
};

// The record field is an unsigned 16-bit number, so case values must lie in 0..65535; the cast
// would wrap a negative one instead of rejecting it.
void AddAbility(TSearchWorld &w, std::int32_t v) {
  w.AddPlayer({.CurrentAbility = static_cast<std::uint16_t>(v)});
}
void AddPotential(TSearchWorld &w, std::int32_t v) {
  w.AddPlayer({.PotentialAbility = static_cast<std::uint16_t>(v)});
}
// The three reputation adders differ only in the field they fill. A case must pair its adder with
// the criteria members of the same reputation, or the bounds would be tested against a field left
// at its default.
void AddHomeReputation(TSearchWorld &w, std::int32_t v) {
  w.AddPlayer({.HomeReputation = static_cast<std::uint16_t>(v)});
}
void AddCurrentReputation(TSearchWorld &w, std::int32_t v) {
  w.AddPlayer({.CurrentReputation = static_cast<std::uint16_t>(v)});
}
void AddWorldReputation(TSearchWorld &w, std::int32_t v) {
  w.AddPlayer({.WorldReputation = static_cast<std::uint16_t>(v)});
}
void AddClubReputation(TSearchWorld &w, std::int32_t v) {
  // NoClub leaves the link null, while 0 still creates a club whose reputation is 0. The two must
  // stay distinct, because the 0..9999 case expects the club of reputation 0 to be found and the
  // person without a club to be dropped.
  const TClubRecord *club =
      v == NoClub ? nullptr : &w.AddClub(nullptr, nullptr, static_cast<std::uint16_t>(v));
  w.AddPlayer({}, With(&TStaffRecord::Club, club));
}
// Value is stored on the staff record itself, so no contract is needed and there is no marker for
// a missing one; negative values go in unchanged.
void AddValue(TSearchWorld &w, std::int32_t v) {
  w.AddPlayer({}, With(&TStaffRecord::Value, v));
}
void AddReleaseFee(TSearchWorld &w, std::int32_t v) {
  // The person is added first because the contract is attached to the record that the world
  // returns.
  TStaffRecord &person = w.AddPlayer();
  // A fee of -1 or 0 still makes a contract, as both are tested values. That is why the marker for
  // no contract is the lowest 32-bit number and not one of these.
  if (v != NoContract)
    w.GiveContract(person, With(&TContractRecord::ReleaseFee, v));
}
// Works as AddReleaseFee does, with the weekly wage as the one contract field that is set.
void AddWage(TSearchWorld &w, std::int32_t v) {
  TStaffRecord &person = w.AddPlayer();
  if (v != NoContract)
    w.GiveContract(person, With(&TContractRecord::WeeklyWage, v));
}

// Holds no state: each case builds its own world in the test body, so IDs start at 0 again for
// each.
class RangeSearch : public ::testing::TestWithParam<TRangeCase> {};

TEST_P(RangeSearch, KeepsValuesWithinTheBounds) {
  const TRangeCase &c = GetParam();
  TSearchWorld world;
  for (std::int32_t value : c.Values)
    c.Add(world, value);
  TSearchCriteria criteria;
  // The dot binds tighter than the member-pointer operator, so c.Min is read first and then
  // applied to criteria. This is what lets one test body set any pair of bounds.
  criteria.*c.Min = c.Low;
  criteria.*c.Max = c.High;
  EXPECT_THAT(world.Search(criteria), ElementsAreArray(c.Found));
  // The list must match exactly, so a case also shows that criteria left at their defaults start
  // no stage of their own.
  EXPECT_THAT(world.StatusTexts(), ElementsAre("Checking Players", c.Status));
}

using C = TSearchCriteria;

// Bounds are inclusive at both ends: with 120..130, the values 119, 120, 130 and 131 leave IDs 1
// and 2. The ability cases show that either bound can start the stage, 0..199 dropping only 200
// and 150..200 dropping only 149. Equal bounds, as in 1..1, keep that single value.
INSTANTIATE_TEST_SUITE_P(PlayerValues, RangeSearch,
                         ::testing::Values(TRangeCase{"Checking Ability",
                                                      &C::AbilityMin,
                                                      &C::AbilityMax,
                                                      AddAbility,
                                                      0,
                                                      199,
                                                      {199, 200, 0},
                                                      {0, 2}},
                                           TRangeCase{"Checking Ability",
                                                      &C::AbilityMin,
                                                      &C::AbilityMax,
                                                      AddAbility,
                                                      150,
                                                      200,
                                                      {149, 150, 200},
                                                      {1, 2}},
                                           TRangeCase{"Checking Potential Ability",
                                                      &C::PotentialAbilityMin,
                                                      &C::PotentialAbilityMax,
                                                      AddPotential,
                                                      120,
                                                      130,
                                                      {119, 120, 130, 131},
                                                      {1, 2}},
                                           TRangeCase{"Checking Home Reputation",
                                                      &C::HomeReputationMin,
                                                      &C::HomeReputationMax,
                                                      AddHomeReputation,
                                                      0,
                                                      9999,
                                                      {10000, 9999},
                                                      {1}},
                                           TRangeCase{"Checking Current Reputation",
                                                      &C::CurrentReputationMin,
                                                      &C::CurrentReputationMax,
                                                      AddCurrentReputation,
                                                      5000,
                                                      10000,
                                                      {4999, 5000},
                                                      {1}},
                                           TRangeCase{"Checking World Reputation",
                                                      &C::WorldReputationMin,
                                                      &C::WorldReputationMax,
                                                      AddWorldReputation,
                                                      1,
                                                      1,
                                                      {0, 1, 2},
                                                      {1}}));

// A person without a club or contract fails even where the minimum is 0. With a minimum of 1 and a
// maximum of 0, the values 0, 1, 5000000 and -20 leave IDs 1 and 2. A negative minimum is a real
// bound too: -100..100 keeps both ends and drops -101 and 101. In the last case the maximum of -1
// is applied as written, so wages 250 and 1000 both fail.
INSTANTIATE_TEST_SUITE_P(
    ClubAndContractValues, RangeSearch,
    ::testing::Values(
        TRangeCase{"Checking Club Reputation",
                   &C::ClubReputationMin,
                   &C::ClubReputationMax,
                   AddClubReputation,
                   0,
                   9999,
                   {NoClub, 9999, 10000, 0},
                   {1, 3}},
        TRangeCase{"Checking Release Fee",
                   &C::MinReleaseFee,
                   &C::MaxReleaseFee,
                   AddReleaseFee,
                   0,
                   500,
                   {-1, 0, 500, 501, NoContract},
                   {1, 2}},
        // A maximum of 0 beside a minimum of 1 or more sets no upper bound.
        TRangeCase{"Checking Release Fee",
                   &C::MinReleaseFee,
                   &C::MaxReleaseFee,
                   AddReleaseFee,
                   100,
                   0,
                   {99, 100, 2000000000, NoContract},
                   {1, 2}},
        TRangeCase{"Checking Value",
                   &C::MinValue,
                   &C::MaxValue,
                   AddValue,
                   1,
                   0,
                   {0, 1, 5000000, -20},
                   {1, 2}},
        TRangeCase{"Checking Value",
                   &C::MinValue,
                   &C::MaxValue,
                   AddValue,
                   -100,
                   100,
                   {-101, -100, 100, 101},
                   {1, 2}},
        TRangeCase{"Checking Wage",
                   &C::MinWage,
                   &C::MaxWage,
                   AddWage,
                   200,
                   300,
                   {199, 200, 300, 301, NoContract},
                   {1, 2}},
        TRangeCase{"Checking Wage",
                   &C::MinWage,
                   &C::MaxWage,
                   AddWage,
                   250,
                   0,
                   {249, 250, 100000, NoContract},
                   {1, 2}},
        // A maximum other than 0 stands even below the minimum.
        TRangeCase{"Checking Wage", &C::MinWage, &C::MaxWage, AddWage, 250, -1, {250, 1000}, {}}));

// --- Scout rating -----------------------------------------------------------

// A profile of one class, midfielders rated by ability alone: CA / 200 x
// 100, so ability 159 rates 79.5.
TRatingProfile AbilityProfile() {
  // The two empty brace pairs leave the class without positions or weights; the lines below fill
  // in one of each.
  TRatingProfile profile{"Ability", {TRatingClass{"Midfielder", "M", {}, {}}}};
  profile.Classes[0].Plays.Positions[static_cast<std::size_t>(TPosition::Midfielder)] = true;
  // This is the only weight set here, so the rating follows current ability alone and the expected
  // numbers can be worked out by hand.
  profile.Classes[0].Weight(TRatingInput::CurrentAbility) = 1;
  return profile;
}

// A midfielder of scout rating rating under AbilityProfile(); with
// asMidfielder false he plays no rated position, so his rating is 0.
void AddRated(TSearchWorld &world, double rating, bool asMidfielder = true) {
  TPlayerRecord player;
  // A position counts as played from 15 upwards. 14 is the highest value that does not count, so
  // the unrated player misses by one point.
  player.Midfielder = asMidfielder ? 15 : 14;
  // Inverts the profile's formula: 79.5 becomes ability 159. Ratings must be multiples of 0.5,
  // since the cast cuts off the rest and 79.7 would also give 159.
  player.CurrentAbility = static_cast<std::uint16_t>(rating * 2);
  world.AddPlayer(player);
}

// The bounds are whole numbers although ratings may end in .5, which is where rounding would show.
// Found refers to the fixed set of seven players built in the test, not to values in the case.
struct TScoutCase {
  std::int32_t Min;
  std::int32_t Max;
  std::vector<std::int32_t> Found;
};

class ScoutRatingSearch : public ::testing::TestWithParam<TScoutCase> {};

TEST_P(ScoutRatingSearch, ComparesTheUnroundedRating) {
  TSearchWorld world;
  // The profile has to be in place before the search, because the expected IDs rest on ratings
  // computed from it.
  world.Ratings.SetProfile(AbilityProfile());
  // IDs 0 to 5 in this order. Each half-point rating has whole-number neighbours on both sides, so
  // rounding up or down before the comparison would change a result.
  for (double rating : {79.5, 79.0, 80.0, 99.5, 99.0, 100.0})
    AddRated(world, rating);
  // ID 6 has ability 180, which would rate 90 for a midfielder. It must count as 0 instead, so it
  // passes when the minimum is 0 and fails from a minimum of 1.
  AddRated(world, 90.0, false);
  TSearchCriteria criteria;
  criteria.ScoutRatingMin = GetParam().Min;
  criteria.ScoutRatingMax = GetParam().Max;
  EXPECT_THAT(world.Search(criteria), ElementsAreArray(GetParam().Found));
  EXPECT_THAT(world.StatusTexts(), ElementsAre("Checking Players", "Checking Scout Rating"));
}

// With 0..79, the player rated 79.5 is dropped and 79.0 stays, so no rating is cut down to 79
// first. With 80..100, 79.5 is dropped again, so none is rounded up to 80 either. 100..100 keeps
// only the exact top rating.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoutRatingSearch,
    ::testing::Values(TScoutCase{0, 79, {1, 6}}, TScoutCase{0, 80, {0, 1, 2, 6}},
                      TScoutCase{0, 99, {0, 1, 2, 4, 6}}, TScoutCase{1, 100, {0, 1, 2, 3, 4, 5}},
                      TScoutCase{80, 100, {2, 3, 4, 5}}, TScoutCase{100, 100, {5}}));

// --- Attributes -------------------------------------------------------------

// The test's own map from each attribute to its record field and criteria.
struct TAttributeCase {
  // Used twice: appended to "Checking " to form the expected status text, and returned as the name
  // of the generated test.
  const char *Field;
  bool Mental; // a field of the staff record (unsigned) rather than the player record
  // Takes both records because an attribute lives in one or the other; each macro's function
  // writes to its own side and ignores the other argument.
  void (*Set)(TStaffRecord &person, TPlayerRecord &player, int value);
  void (*Bound)(TSearchCriteria &criteria, std::int32_t min, std::int32_t max);
};

// F becomes the text of the name, a member of the player record and an enumerator of TAttribute,
// so one spelling must exist in all three. The lambdas capture nothing, which is what lets them
// convert to the plain function pointers of TAttributeCase.
#define PLAYER_ATTRIBUTE(F)                                                                        \
  TAttributeCase {                                                                                 \
#F, false, [](TStaffRecord &, TPlayerRecord &p, int v) { p.F = static_cast<std::int8_t>(v); }, \
        [](TSearchCriteria &c, std::int32_t lo, std::int32_t hi) {                                 \
          c.Attribute(TAttribute::F) = {lo, hi};                                                   \
        }   \
  }
// Differs from PLAYER_ATTRIBUTE in the record written and in the unsigned cast, which keeps the
// test value 200 as 200; a signed byte would hold -56.
#define STAFF_ATTRIBUTE(F)                                                                         \
  TAttributeCase {                                                                                 \
#F, true, [](TStaffRecord &s, TPlayerRecord &, int v) { s.F = static_cast<std::uint8_t>(v); }, \
        [](TSearchCriteria &c, std::int32_t lo, std::int32_t hi) {                                 \
          c.Attribute(TAttribute::F) = {lo, hi};                                                   \
        }   \
  }

class AttributeSearch : public ::testing::TestWithParam<TAttributeCase> {};

TEST_P(AttributeSearch, KeepsValuesWithinTheBoundsOfThatAttributeOnly) {
  const TAttributeCase &c = GetParam();
  TSearchWorld world;
  // A player attribute is a signed byte, a mental one unsigned.
  const int outside = c.Mental ? 200 : -5;
  // IDs 0 to 4. 4 and 20 lie just outside the bounds 5..19 and the two between lie exactly on
  // them, so an exclusive comparison at either end would lose ID 1 or 2.
  for (int value : {4, 5, 19, 20, outside}) {
    // Both records are new in each round, so the people differ in nothing but the attribute under
    // test.
    TStaffRecord person;
    TPlayerRecord player;
    c.Set(person, player, value);
    world.AddPlayer(player, person);
  }
  TSearchCriteria criteria;
  c.Bound(criteria, 5, 19);
  EXPECT_THAT(world.Search(criteria), ElementsAre(1, 2));
  // Exactly one attribute stage may appear. Bounds that landed on a different attribute would show
  // up here under the wrong name.
  EXPECT_THAT(world.StatusTexts(),
              ElementsAre("Checking Players", std::string("Checking ") + c.Field));
}

// The macro used for a name must match the record that holds the field, as its setter is compiled
// against that record type.
INSTANTIATE_TEST_SUITE_P(
    All, AttributeSearch,
    ::testing::Values(
        PLAYER_ATTRIBUTE(Acceleration), STAFF_ATTRIBUTE(Adaptability), PLAYER_ATTRIBUTE(Aggression),
        PLAYER_ATTRIBUTE(Agility), STAFF_ATTRIBUTE(Ambition), PLAYER_ATTRIBUTE(Anticipation),
        PLAYER_ATTRIBUTE(Balance), PLAYER_ATTRIBUTE(Bravery), PLAYER_ATTRIBUTE(Consistency),
        PLAYER_ATTRIBUTE(Corners), PLAYER_ATTRIBUTE(Vision), PLAYER_ATTRIBUTE(Crossing),
        PLAYER_ATTRIBUTE(Decisions), STAFF_ATTRIBUTE(Determination), PLAYER_ATTRIBUTE(Dirtiness),
        PLAYER_ATTRIBUTE(Dribbling), PLAYER_ATTRIBUTE(Finishing), PLAYER_ATTRIBUTE(Flair),
        PLAYER_ATTRIBUTE(Handling), PLAYER_ATTRIBUTE(Heading), PLAYER_ATTRIBUTE(Leadership),
        PLAYER_ATTRIBUTE(ImportantMatches), PLAYER_ATTRIBUTE(InjuryProneness),
        PLAYER_ATTRIBUTE(Jumping), PLAYER_ATTRIBUTE(LongShots), STAFF_ATTRIBUTE(Loyality),
        PLAYER_ATTRIBUTE(Marking), PLAYER_ATTRIBUTE(NaturalFitness), PLAYER_ATTRIBUTE(Movement),
        PLAYER_ATTRIBUTE(OneOnOnes), PLAYER_ATTRIBUTE(PlayerPace), PLAYER_ATTRIBUTE(Passing),
        PLAYER_ATTRIBUTE(Penalties), PLAYER_ATTRIBUTE(Positioning), STAFF_ATTRIBUTE(Pressure),
        STAFF_ATTRIBUTE(Professionalism), PLAYER_ATTRIBUTE(Reflexes), PLAYER_ATTRIBUTE(FreeKicks),
        STAFF_ATTRIBUTE(Sportsmanship), PLAYER_ATTRIBUTE(Stamina), PLAYER_ATTRIBUTE(Strength),
        PLAYER_ATTRIBUTE(Tackling), PLAYER_ATTRIBUTE(Teamwork), PLAYER_ATTRIBUTE(Technique),
        STAFF_ATTRIBUTE(Temperament), PLAYER_ATTRIBUTE(ThrowIns), PLAYER_ATTRIBUTE(Versatility),
        PLAYER_ATTRIBUTE(WorkRate)),
    [](const ::testing::TestParamInfo<TAttributeCase> &info) {
      // GoogleTest requires these names to be unique and made of letters, digits or underscores.
      // Field names meet the second rule by being identifiers, and listing an attribute twice
      // would break the first.
      return std::string(info.param.Field);
    });

} // namespace
} // namespace talvoran::test
