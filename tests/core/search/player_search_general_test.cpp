// The criteria of the General page: name, age, nationality, EU status, base
// nation, division and the twelve positions.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "search_world.h"

namespace talvoran::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// --- Name -----------------------------------------------------------------

struct TNameCase {
  std::string Typed;
  // IDs in the order SetUp adds the people, counted from 0.
  std::vector<std::int32_t> Found;
};

// GoogleTest builds a new fixture object for each typed text, so World starts fresh and the IDs
// noted in SetUp hold in each case.
class NameSearch : public ::testing::TestWithParam<TNameCase> {
protected:
  void SetUp() override {
    AddPerson("Smith", "", "");            // 0
    AddPerson("Smithson", "", "");         // 1
    AddPerson("", "Adam", "Smith");        // 2
    AddPerson("", "John", "Doe");          // 3
    AddPerson("Jones", "Tom", "Smithers"); // 4: found through his full name too
    AddPerson("", "Smith", "");            // 5: no second name
    AddPerson("", "", "Smith");            // 6: no first name
    AddPerson("Van Dyke", "", "");         // 7
    AddPerson("\xC9MILE", "", "");         // 8: "ÉMILE" in windows-1252
  }
  // An empty argument leaves that name unset instead of storing an empty text, which is how
  // persons 5 and 6 come to lack half of their full name. The order of the calls fixes the IDs.
  void AddPerson(std::string_view common, std::string_view first, std::string_view second) {
    TStaffRecord person;
    if (!common.empty())
      person.CommonName = World.CommonName(common);
    if (!first.empty())
      person.FirstName = World.FirstName(first);
    if (!second.empty())
      person.SecondName = World.SecondName(second);
    World.AddPlayer({}, person);
  }
  TSearchWorld World;
};

// The last status text is checked even where nobody is found, which shows that the stage ran and
// rejected them all.
TEST_P(NameSearch, FindsTheTypedTextInTheCommonOrTheFullName) {
  TSearchCriteria criteria;
  criteria.Name = GetParam().Typed;
  EXPECT_THAT(World.Search(criteria), ElementsAreArray(GetParam().Found));
  EXPECT_EQ(World.StatusTexts().back(), "Checking Names");
}

// "m s" matches "Adam Smith" and "Tom Smithers" because the text is looked for in the joined full
// name, not in its two parts. The escape \xC9 ends before the M because M is no hex digit; a
// letter from A to F in that place would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameSearch,
    ::testing::Values(
        // Capitals find common names and "Adam Smith"; first or second name
        // alone is not searched.
        TNameCase{"SMITH", {0, 1, 2, 4}}, TNameCase{"smith", {0, 1, 2, 4}},
        // Across the blank that joins first and second name.
        TNameCase{"m s", {2, 4}},
        // A single blank: everybody with both names, and a common name with a blank.
        TNameCase{" ", {2, 3, 4, 7}},
        // Not trimmed: the leading blank must be there.
        TNameCase{" smith", {2, 4}}, TNameCase{"adam smith ", {}},
        // Only A-Z change case: "émile" does not find "ÉMILE", "Émile" does.
        TNameCase{"\xE9mile", {}}, TNameCase{"\xC9mile", {8}}, TNameCase{"vAN d", {7}}));

// --- Age ------------------------------------------------------------------

struct TAgeCase {
  // Both limits belong to the range: 21 to 22 finds the people aged 21 and 22.
  std::int32_t Min;
  std::int32_t Max;
  std::vector<std::int32_t> Found;
};

class AgeSearch : public ::testing::TestWithParam<TAgeCase> {};

// On day 100 of 2002 someone born on day 100 of 1980 is already 22, while one born on day 101 is
// still 21, so a single day separates IDs 0 and 1.
TEST_P(AgeSearch, KeepsAgesInTheRange) {
  TSearchWorld world; // day 100 of 2002
  for (TGameDate birth : {Date(1980, 100), Date(1980, 101), Date(1970, 0), Date(2002, 101)}) {
    TStaffRecord person;
    person.DateOfBirth = birth;
    world.AddPlayer({}, person);
  } // aged 22, 21, 32 and 255 (born a day after the current date: the age wraps)
  TSearchCriteria criteria;
  criteria.MinAge = GetParam().Min;
  criteria.MaxAge = GetParam().Max;
  EXPECT_THAT(world.Search(criteria), ElementsAreArray(GetParam().Found));
}

// The open upper end needs a minimum above 0: 22 and 0 keeps the ages 22, 32 and 255. With 22 and
// -1 the criterion is still active through its minimum, but no age is at or below -1, so nobody
// remains.
INSTANTIATE_TEST_SUITE_P(
    Cases, AgeSearch,
    ::testing::Values(TAgeCase{21, 22, {0, 1}}, TAgeCase{22, 22, {0}}, TAgeCase{0, 21, {1}},
                      TAgeCase{30, 255, {2, 3}},
                      // A maximum of 0 beside a minimum of 1 or more sets no upper bound.
                      TAgeCase{22, 0, {0, 2, 3}}, TAgeCase{1, 0, {0, 1, 2, 3}},
                      // Any other maximum stands as it is.
                      TAgeCase{22, -1, {}}, TAgeCase{25, 10, {}},
                      // Nothing at or below 0 in both: no age criterion.
                      TAgeCase{-5, 0, {0, 1, 2, 3}}, TAgeCase{0, -3, {0, 1, 2, 3}}));

// --- Nation, EU status, base nation, division -------------------------------

TStaffRecord Person(const TNationRecord *nation, const TNationRecord *second = nullptr,
                    const TClubRecord *club = nullptr) {
  // Null stands for no nation or no club; the default arguments let a test name just the links it
  // is about.
  TStaffRecord person;
  person.Nation = nation;
  person.SecondNation = second;
  person.Club = club;
  return person;
}

// Person 1 has the wanted nation second and is found; person 3 has no nation and comes back once
// the criterion is cleared.
TEST(NationSearch, MatchesEitherNationality) {
  TSearchWorld world;
  const TNationRecord &wanted = world.AddNation();
  const TNationRecord &other = world.AddNation();
  world.AddPlayer({}, Person(&wanted));
  world.AddPlayer({}, Person(&other, &wanted));
  world.AddPlayer({}, Person(&other, &other));
  world.AddPlayer({}, {});
  TSearchCriteria criteria;
  criteria.Nation = &wanted;
  EXPECT_THAT(world.Search(criteria), ElementsAre(0, 1));
  EXPECT_EQ(world.StatusTexts().back(), "Checking Nation");

  // No nation chosen is no criterion, not a search for a missing nationality.
  criteria.Nation = nullptr;
  EXPECT_THAT(world.Search(criteria), ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(world.StatusTexts().back(), "Checking Players");
}

// One nationality with status 2 is enough, whichever of the two it is. Person 2 lacks the first
// nationality and person 5 lacks both, so the check has to cope with null in either place.
TEST(EUNationalSearch, NeedsANationalityWithEUStatus2) {
  TSearchWorld world;
  const TNationRecord &eu = world.AddNation(2);
  const TNationRecord &nonEu = world.AddNation(1);
  world.AddPlayer({}, Person(&eu));            // 0
  world.AddPlayer({}, Person(&nonEu, &eu));    // 1
  world.AddPlayer({}, Person(nullptr, &eu));   // 2
  world.AddPlayer({}, Person(&nonEu));         // 3
  world.AddPlayer({}, Person(&nonEu, &nonEu)); // 4
  world.AddPlayer({}, {});                     // 5
  TSearchCriteria criteria;
  criteria.EUNational = true;
  EXPECT_THAT(world.Search(criteria), ElementsAre(0, 1, 2));
  EXPECT_EQ(world.StatusTexts().back(), "Checking EU National");
}

// A club settles the matter by itself: person 1 holds the wanted nationality but his club is
// abroad, so he is dropped, and person 5 is dropped because his club has no nation, without
// falling back to his own. Nationality, first or second, counts just for people without a club,
// here 2 and 3.
TEST(BasedSearch, UsesTheClubsNationOrWithoutAClubTheNationalities) {
  TSearchWorld world;
  const TNationRecord &wanted = world.AddNation();
  const TNationRecord &other = world.AddNation();
  const TClubRecord &home = world.AddClub(&wanted);
  const TClubRecord &abroad = world.AddClub(&other);
  const TClubRecord &stateless = world.AddClub(nullptr);
  world.AddPlayer({}, Person(&other, nullptr, &home));       // 0
  world.AddPlayer({}, Person(&wanted, nullptr, &abroad));    // 1
  world.AddPlayer({}, Person(&other, &wanted));              // 2
  world.AddPlayer({}, Person(&wanted));                      // 3
  world.AddPlayer({}, Person(&other));                       // 4
  world.AddPlayer({}, Person(&wanted, nullptr, &stateless)); // 5
  TSearchCriteria criteria;
  criteria.Based = &wanted;
  EXPECT_THAT(world.Search(criteria), ElementsAre(0, 2, 3));
  EXPECT_EQ(world.StatusTexts().back(), "Checking Based Nation");
}

// Person 2 has no club and person 3 a club without a division; neither may match or stop the
// search, since person 4 after them must still be found.
TEST(DivisionSearch, NeedsAClubInTheDivision) {
  TSearchWorld world;
  const TDivisionRecord &wanted = world.AddDivision();
  const TDivisionRecord &other = world.AddDivision();
  const TClubRecord &inWanted = world.AddClub(nullptr, &wanted);
  const TClubRecord &inOther = world.AddClub(nullptr, &other);
  const TClubRecord &inNone = world.AddClub();
  world.AddPlayer({}, Person(nullptr, nullptr, &inOther));
  world.AddPlayer({}, Person(nullptr, nullptr, &inWanted));
  world.AddPlayer({}, {});
  world.AddPlayer({}, Person(nullptr, nullptr, &inNone));
  world.AddPlayer({}, Person(nullptr, nullptr, &inWanted));
  TSearchCriteria criteria;
  criteria.Division = &wanted;
  EXPECT_THAT(world.Search(criteria), ElementsAre(1, 4));
  EXPECT_EQ(world.StatusTexts().back(), "Checking Division");
}

// --- Positions --------------------------------------------------------------

struct TPositionCase {
  // Text, box and rating are spelled out by the case and not read from PositionCriteria, so a
  // position added to that table needs an entry in the suite below to be tested here.
  const char *Status;
  bool TSearchCriteria::*Box;
  std::int8_t TPlayerRecord::*Rating;
};

class PositionSearch : public ::testing::TestWithParam<TPositionCase> {};

// The limit of 15 is inclusive: IDs 0 and 2 with 15 and 20 stay, ID 1 with 14 does not. A rating
// of -15 is refused, so the sign counts and not just the size.
TEST_P(PositionSearch, KeepsRatingsOf15AndMore) {
  TSearchWorld world;
  for (std::int8_t rating : {15, 14, 20, 1, -15}) {
    TPlayerRecord player;
    player.*GetParam().Rating = rating;
    // Every other position rated high, so only the tested one decides.
    for (const TPositionCriterion &position : PositionCriteria)
      if (position.Rating != GetParam().Rating)
        player.*position.Rating = 20;
    world.AddPlayer(player);
  }
  TSearchCriteria criteria;
  // With this one box checked, a search that looked at a wrong position would see 20 for all five
  // people, keep them and fail the test.
  criteria.*GetParam().Box = true;
  EXPECT_THAT(world.Search(criteria), ElementsAre(0, 2));
  EXPECT_THAT(world.StatusTexts(), ElementsAre("Checking Players", GetParam().Status));
}

INSTANTIATE_TEST_SUITE_P(
    All, PositionSearch,
    ::testing::Values(
        TPositionCase{"Checking Goalkeeper", &TSearchCriteria::Goalkeeper,
                      &TPlayerRecord::Goalkeeper},
        TPositionCase{"Checking Defender", &TSearchCriteria::Defender, &TPlayerRecord::Defender},
        TPositionCase{"Checking Midfielder", &TSearchCriteria::Midfielder,
                      &TPlayerRecord::Midfielder},
        TPositionCase{"Checking Attacker", &TSearchCriteria::Attacker, &TPlayerRecord::Attacker},
        TPositionCase{"Checking Sweeper", &TSearchCriteria::Sweeper, &TPlayerRecord::Sweeper},
        TPositionCase{"Checking Defensive Midfielder", &TSearchCriteria::DefensiveMidfielder,
                      &TPlayerRecord::DefensiveMidfielder},
        TPositionCase{"Checking Attacking Midfielder", &TSearchCriteria::AttackingMidfielder,
                      &TPlayerRecord::AttackingMidfielder},
        TPositionCase{"Checking Wing Back", &TSearchCriteria::WingBack, &TPlayerRecord::WingBack},
        TPositionCase{"Checking Free Role", &TSearchCriteria::FreeRole, &TPlayerRecord::FreeRole},
        TPositionCase{"Checking Left Side", &TSearchCriteria::LeftSide, &TPlayerRecord::LeftSide},
        TPositionCase{"Checking Central", &TSearchCriteria::Central, &TPlayerRecord::Central},
        TPositionCase{"Checking Right Side", &TSearchCriteria::RightSide,
                      &TPlayerRecord::RightSide}));

// Checked boxes combine as a logical "and", one stage per box, reported in the order Goalkeeper,
// Defender. Person 1 fails with 14 as a defender and person 2 with 14 as a goalkeeper, so each
// stage has someone of its own to drop.
TEST(PositionCombination, CheckedPositionsMustAllBePlayed) {
  TSearchWorld world;
  world.AddPlayer({.Goalkeeper = 15, .Defender = 15});
  world.AddPlayer({.Goalkeeper = 20, .Defender = 14});
  world.AddPlayer({.Goalkeeper = 14, .Defender = 20});
  world.AddPlayer({.Goalkeeper = 16, .Defender = 19});
  TSearchCriteria criteria;
  criteria.Goalkeeper = true;
  criteria.Defender = true;
  EXPECT_THAT(world.Search(criteria), ElementsAre(0, 3));
  EXPECT_THAT(world.StatusTexts(),
              ElementsAre("Checking Players", "Checking Goalkeeper", "Checking Defender"));
}

} // namespace
} // namespace talvoran::test
