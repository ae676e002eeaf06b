// The world of a seed some months later, read back by the real loader next to
// the world it grew from: the date moves on and everybody ages; persons keep
// their IDs, birth dates and places; the young grow toward their potential
// and their attributes and values follow; careers move (new clubs, contracts
// that ran out, retirements); newcomers get new IDs. One career: the same
// seed gives the same later world, and twelve months twice is twenty-four.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "data/database.h"
#include "sample/save_writer.h"
#include "sample/world_evolution.h"
#include "sample/world_generator.h"
#include "search/search_criteria.h"
#include "text/value_text.h"

namespace talvoran::sample {
namespace {

constexpr std::uint64_t Seed = 1; // the sample's seed

// Between the small world and the full one: enough players for the rates of
// growth, decline and moves to show, small enough to make in a moment.
TWorldSizes MediumSizes() {
  TWorldSizes s = SizesOf(TSampleSize::Small);
  s.LeagueNations = 4;
  s.ClubsPerDivision = 4;
  s.Clubs = 40;
  s.FirstNames = 400;
  s.SecondNames = 800;
  s.CommonNames = 100;
  s.Players = 1'000;
  s.FreeAgentPlayers = 40;
  s.NonPlayers = 160;
  s.NonPlayersAtClubs = 120;
  s.Staffs = 1'400;
  s.Contracts = 1'110; // 1,078 people at clubs, 30 loans, 2 contracts of nobody
  return s;
}

std::unique_ptr<TXelDatabase> Loaded(const TWorld &world) {
  auto db = std::make_unique<TXelDatabase>();
  EXPECT_TRUE(db->LoadBytes(WriteSave(world))) << db->ErrorReason();
  return db;
}

// A world and the same world 12 months later, both loaded.
class LaterWorld : public testing::Test {
protected:
  static void SetUpTestSuite() {
    Base = std::make_unique<TWorld>(GenerateWorld(MediumSizes(), Seed));
    Later = std::make_unique<TWorld>(EvolveWorld(*Base, 12, Seed));
    Before = Loaded(*Base);
    After = Loaded(*Later);
  }
  static void TearDownTestSuite() {
    Base.reset();
    Later.reset();
    Before.reset();
    After.reset();
  }

  // The persons of the first save, with the same place in the second.
  static std::int32_t Kept() { return Before->Staffs().Count(); }
  static const TStaffRecord &Old(std::int32_t i) { return Before->Staffs().Items(i); }
  static const TStaffRecord &New(std::int32_t i) { return After->Staffs().Items(i); }
  static int AgeThen(std::int32_t i) { return GetAge(Before->CurrentDate(), Old(i).DateOfBirth); }

  static inline std::unique_ptr<TWorld> Base, Later;
  static inline std::unique_ptr<TXelDatabase> Before, After;
};

TEST(LaterWorldDates, TheDateMovesOnByWholeMonthsAndEverybodyAges) {
  const TWorld base = GenerateWorld(TSampleSize::Small, Seed);
  const struct {
    int Months;
    const char *Date;
    int MinYears, MaxYears;
  } cases[] = {{1, "7.10.2004", 0, 1},
               {4, "7.1.2005", 0, 1},
               {12, "7.9.2005", 1, 1},
               {60, "7.9.2009", 5, 5}};
  for (const auto &c : cases) {
    const auto before = Loaded(base);
    const auto after = Loaded(EvolveWorld(base, c.Months, Seed));
    EXPECT_EQ(GameDateToStr(after->CurrentDate()), c.Date) << c.Months;
    bool someoneHadABirthday = false;
    for (std::int32_t i = 0; i < before->Staffs().Count(); ++i) {
      const auto &old = before->Staffs().Items(i);
      const auto &now = after->Staffs().Items(i);
      const int years = GetAge(after->CurrentDate(), now.DateOfBirth) -
                        GetAge(before->CurrentDate(), old.DateOfBirth);
      someoneHadABirthday |= years > 0;
      // Ages count days of the year, which a leap year shifts by one: a
      // birthday next to the date may fall either side of it.
      const auto near = [&](const TGameDate &date) {
        return std::abs(date.Day - old.DateOfBirth.Day) <= 1;
      };
      if (near(before->CurrentDate()) || near(after->CurrentDate()))
        continue;
      EXPECT_GE(years, c.MinYears) << c.Months << " months, person " << i;
      EXPECT_LE(years, c.MaxYears) << c.Months << " months, person " << i;
    }
    EXPECT_TRUE(someoneHadABirthday) << c.Months;
  }
}

TEST_F(LaterWorld, PersonsKeepTheirPlacesIdsAndBirthDatesAndNewcomersGetNewIds) {
  ASSERT_GT(After->Staffs().Count(), Kept());
  std::set<std::int32_t> ids;
  for (std::int32_t i = 0; i < Kept(); ++i) {
    EXPECT_EQ(New(i).ID, Old(i).ID) << i;
    EXPECT_EQ(CompareDates(New(i).DateOfBirth, Old(i).DateOfBirth), 0) << i;
    EXPECT_EQ(New(i).DateOfBirth.LeapYear, Old(i).DateOfBirth.LeapYear) << i;
    ids.insert(Old(i).ID);
  }
  const TGameDate today = After->CurrentDate();
  for (std::int32_t i = Kept(); i < After->Staffs().Count(); ++i) {
    const auto &youngster = New(i);
    EXPECT_TRUE(ids.insert(youngster.ID).second) << "ID " << youngster.ID << " taken";
    ASSERT_NE(youngster.Player, nullptr);
    ASSERT_NE(youngster.Club, nullptr);
    EXPECT_LE(GetAge(today, youngster.DateOfBirth), 17);
    EXPECT_TRUE(std::count(youngster.Club->Squad.begin(), youngster.Club->Squad.end(), &youngster));
    ASSERT_NE(youngster.Contract, nullptr);
    EXPECT_EQ(youngster.Contract->Club, youngster.Club);
    EXPECT_EQ(youngster.Wage, youngster.Contract->WeeklyWage);
  }
}

TEST_F(LaterWorld, TheYoungGrowTowardTheirPotentialAndTheOldDecline) {
  int young = 0, grew = 0, old = 0, declined = 0;
  double youngGain = 0;
  for (std::int32_t i = 0; i < Kept(); ++i) {
    if (!Old(i).Player || !New(i).Player)
      continue;
    const auto &then = *Old(i).Player;
    const auto &now = *New(i).Player;
    EXPECT_LE(now.CurrentAbility, now.PotentialAbility) << i;
    const int gain = now.CurrentAbility - then.CurrentAbility;
    if (AgeThen(i) <= 20 && then.PotentialAbility - then.CurrentAbility >= 20) {
      ++young;
      grew += gain > 0;
      youngGain += gain;
      // Growth closes part of the headroom, never overshoots it.
      EXPECT_LE(now.CurrentAbility, std::max(then.PotentialAbility, now.PotentialAbility)) << i;
      if (gain >= 10 && AgeThen(i) <= 19) { // at 21 the value stops counting the headroom
        EXPECT_GT(New(i).Value, Old(i).Value) << i;
      }
    } else if (AgeThen(i) >= 32) {
      ++old;
      declined += gain < 0;
      EXPECT_LE(gain, 0) << i;
      EXPECT_LT(New(i).Value, Old(i).Value + 1) << i;
    }
  }
  ASSERT_GT(young, 10);
  ASSERT_GT(old, 3);
  EXPECT_GE(grew * 10, young * 9) << grew << " of " << young << " youngsters grew";
  EXPECT_GE(youngGain / young, 6.0);
  EXPECT_GE(declined * 10, old * 7) << declined << " of " << old << " veterans declined";
}

// The attributes the loader shows move with the ability: up for those who
// grew, down for those who declined, and not at all for a player whose
// ability and age stayed the same.
TEST(LaterWorldAttributes, FollowTheAbilityNotChance) {
  const TWorld base = GenerateWorld(MediumSizes(), Seed);
  const auto before = Loaded(base);
  const auto after = Loaded(EvolveWorld(base, 1, Seed));
  const auto after12 = Loaded(EvolveWorld(base, 12, Seed));
  const auto attributeSum = [](const TStaffRecord &person) {
    int sum = 0;
    for (const auto &attribute : AttributeCriteria)
      if (attribute.PlayerField)
        sum += attribute.ValueOf(person);
    return sum;
  };
  int unchanged = 0;
  for (std::int32_t i = 0; i < before->Staffs().Count(); ++i) {
    const auto &old = before->Staffs().Items(i);
    const auto &now = after->Staffs().Items(i);
    if (!old.Player || !now.Player || old.Player->CurrentAbility != now.Player->CurrentAbility ||
        GetAge(before->CurrentDate(), old.DateOfBirth) !=
            GetAge(after->CurrentDate(), now.DateOfBirth))
      continue;
    ++unchanged;
    for (const auto &attribute : AttributeCriteria)
      EXPECT_EQ(attribute.ValueOf(now), attribute.ValueOf(old))
          << "person " << i << " " << attribute.FieldName;
  }
  EXPECT_GT(unchanged, 50);

  int rose = 0, fell = 0, roseWithAbility = 0, fellWithAbility = 0;
  for (std::int32_t i = 0; i < before->Staffs().Count(); ++i) {
    const auto &old = before->Staffs().Items(i);
    const auto &now = after12->Staffs().Items(i);
    if (!old.Player || !now.Player)
      continue;
    const int gain = now.Player->CurrentAbility - old.Player->CurrentAbility;
    const int moved = attributeSum(now) - attributeSum(old);
    if (gain >= 12) {
      ++rose;
      roseWithAbility += moved > 0;
    } else if (gain <= -6) {
      ++fell;
      fellWithAbility += moved < 0;
    }
  }
  ASSERT_GT(rose, 5);
  ASSERT_GT(fell, 3);
  EXPECT_EQ(roseWithAbility, rose);
  EXPECT_EQ(fellWithAbility, fell);
}

TEST_F(LaterWorld, CareersMoveOnAndRetiredPlayersKeepTheirPersonRecord) {
  const TGameDate then = Before->CurrentDate();
  const TGameDate now = After->CurrentDate();
  int moved = 0, ranOut = 0, retired = 0;
  for (std::int32_t i = 0; i < Kept(); ++i) {
    const auto &old = Old(i);
    const auto &person = New(i);
    if (!old.Player)
      continue;
    if (!person.Player) {
      ++retired;
      EXPECT_GE(AgeThen(i), 32) << i;
      EXPECT_EQ(person.Value, 0);
      if (!person.NonPlayer) { // a player who also coaches keeps his club
        EXPECT_EQ(person.Club, nullptr);
        EXPECT_EQ(person.Contract, nullptr);
      }
      continue;
    }
    if (old.Club && person.Club && person.Club->Name.View() != old.Club->Name.View() &&
        !old.LoanContract && !person.LoanContract) {
      ++moved;
      ASSERT_NE(person.Contract, nullptr) << i;
      EXPECT_EQ(person.Contract->Club, person.Club) << i;
      EXPECT_GT(CompareDates(person.Contract->StartDate, then), 0) << i;
      EXPECT_LE(CompareDates(person.Contract->StartDate, now), 0) << i;
      EXPECT_GT(CompareDates(person.Contract->EndDate, now), 0) << i;
      EXPECT_EQ(person.Wage, person.Contract->WeeklyWage) << i;
      EXPECT_TRUE(std::count(person.Club->Squad.begin(), person.Club->Squad.end(), &person)) << i;
    }
    if (old.Club && old.Contract && !person.Club) {
      ++ranOut;
      EXPECT_LT(CompareDates(old.Contract->EndDate, now), 0) << i;
      EXPECT_EQ(person.Contract, nullptr) << i;
    }
  }
  EXPECT_GT(moved, 0);
  EXPECT_GT(ranOut, 0);
  EXPECT_GT(retired, 0);
  // Nobody stands in a squad without playing for that club.
  for (const auto &club : After->Clubs())
    for (const TStaffRecord *member : club.Squad) {
      if (member) {
        EXPECT_EQ(member->Club, &club);
      }
    }
}

TEST_F(LaterWorld, LinksThatLedPastTheLastPersonStillDo) {
  const auto people = static_cast<std::int32_t>(Later->Staffs.size());
  const auto beyond = [&](std::int32_t link) { return link >= people; };
  bool squadSlot = false;
  for (const auto &club : Later->Clubs)
    squadSlot |= std::any_of(club.Squad.begin(), club.Squad.end(), beyond);
  EXPECT_TRUE(squadSlot);
  EXPECT_TRUE(std::any_of(Later->Contracts.begin(), Later->Contracts.end(),
                          [&](const TWorldContract &c) { return beyond(c.Staff); }));
}

TEST(LaterWorldCareer, OneSeedOneCareer) {
  const TWorld base = GenerateWorld(TSampleSize::Small, Seed);
  const auto twoYears = WriteSave(EvolveWorld(base, 24, Seed));
  EXPECT_EQ(twoYears, WriteSave(EvolveWorld(EvolveWorld(base, 12, Seed), 12, Seed)));
  EXPECT_NE(twoYears, WriteSave(EvolveWorld(base, 24, Seed + 1)));
  EXPECT_EQ(WriteSave(EvolveWorld(base, 0, Seed)), WriteSave(base));
  EXPECT_THROW(EvolveWorld(base, MaxMonthsLater + 1, Seed), std::invalid_argument);
}

} // namespace
} // namespace talvoran::sample
