// Finding a person again by ID and date of birth: who counts (his ID alone in
// the save, the same birth date, playing data) on a hand-made save, and the
// single pass over two saves giving exactly what Find gives both ways, on a
// generated save and the same world a year later.
#include "data/person_index.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "data/database.h"
#include "sample/save_writer.h"
#include "sample/world.h"
#include "sample/world_evolution.h"
#include "sample/world_generator.h"

namespace talvoran {
namespace {

using sample::MakeDate;

void Load(TXelDatabase &database, const sample::TWorld &world) {
  ASSERT_TRUE(database.LoadBytes(sample::WriteSave(world))) << database.ErrorReason();
}

struct TFindCase {
  const char *What;
  std::int32_t ID;
  TGameDate Born;
  std::optional<std::int32_t> Place; // the staff index found, none for null
};

class PersonIndexFind : public ::testing::TestWithParam<TFindCase> {
protected:
  static void SetUpTestSuite() {
    sample::TWorld w;
    w.CurrentDate = MakeDate(250, 2004);
    const auto player = [&w] { return w.AddPlayer({.CurrentAbility = 100}); };
    w.AddStaff({.ID = 10, .DateOfBirth = MakeDate(40, 1985), .Player = player()});       // 0
    w.AddStaff({.ID = 20, .DateOfBirth = MakeDate(40, 1985), .Player = player()});       // 1
    w.AddStaff({.ID = 20, .DateOfBirth = MakeDate(41, 1986), .Player = player()});       // 2
    w.AddStaff({.ID = 30, .DateOfBirth = MakeDate(5, 1960), .NonPlayer = 0});            // 3
    w.AddStaff({.ID = INT_MIN, .DateOfBirth = MakeDate(0, 1990), .Player = player()});   // 4
    w.AddStaff({.ID = INT_MAX, .DateOfBirth = MakeDate(365, 1992), .Player = player()}); // 5
    w.AddStaff({.ID = -1, .DateOfBirth = MakeDate(100, 1980), .Player = player()});      // 6
    w.AddNonPlayer();
    Database = std::make_unique<TXelDatabase>();
    Load(*Database, w);
  }
  static void TearDownTestSuite() { Database.reset(); }
  static inline std::unique_ptr<TXelDatabase> Database;
};

TEST_P(PersonIndexFind, FindsOnlyAPlayerWhoseIDIsHisAloneAndWhoseBirthDateIsTheSame) {
  const TFindCase &c = GetParam();
  const TPersonIndex index(Database->Staffs());
  const TStaffRecord *found = index.Find(c.ID, c.Born);
  if (c.Place)
    EXPECT_EQ(found, &Database->Staffs().Items(*c.Place));
  else
    EXPECT_EQ(found, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PersonIndexFind,
    ::testing::Values(TFindCase{"Unique", 10, MakeDate(40, 1985), 0},
                      // The leap-year flag is no part of a date's identity.
                      TFindCase{"LeapFlagAside", 10, {.Day = 40, .Year = 1985, .LeapYear = 1}, 0},
                      TFindCase{"OtherDay", 10, MakeDate(41, 1985), std::nullopt},
                      TFindCase{"OtherYear", 10, MakeDate(40, 1986), std::nullopt},
                      // Two persons share 20: neither is found, not even by his own birth date.
                      TFindCase{"SharedIdFirst", 20, MakeDate(40, 1985), std::nullopt},
                      TFindCase{"SharedIdSecond", 20, MakeDate(41, 1986), std::nullopt},
                      TFindCase{"NoPlayingData", 30, MakeDate(5, 1960), std::nullopt},
                      TFindCase{"UnknownId", 11, MakeDate(40, 1985), std::nullopt},
                      TFindCase{"LowestId", INT_MIN, MakeDate(0, 1990), 4},
                      TFindCase{"HighestId", INT_MAX, MakeDate(365, 1992), 5},
                      TFindCase{"MinusOne", -1, MakeDate(100, 1980), 6}),
    [](const ::testing::TestParamInfo<TFindCase> &info) { return std::string(info.param.What); });

TEST(PersonIndexMatches, AreFindAskedBothWays) {
  const sample::TWorld world = sample::GenerateWorld(sample::TSampleSize::Small, 3);
  sample::TWorld later = sample::EvolveWorld(world, 12, 3);
  // A clash in each save, so that the rule's every branch is met.
  later.Staffs[1].ID = later.Staffs[2].ID;
  sample::TWorld earlier = world;
  earlier.Staffs[7].ID = earlier.Staffs[8].ID;
  TXelDatabase older, newer;
  Load(older, earlier);
  Load(newer, later);
  const TPersonIndex olderIndex(older.Staffs());
  const TPersonIndex newerIndex(newer.Staffs());

  std::set<std::pair<std::int32_t, std::int32_t>> expected;
  for (std::int32_t n = 0; n < newer.Staffs().Count(); ++n) {
    const TStaffRecord &person = newer.Staffs().Items(n);
    if (newerIndex.Find(person.ID, person.DateOfBirth) != &person)
      continue;
    if (const TStaffRecord *old = olderIndex.Find(person.ID, person.DateOfBirth))
      for (std::int32_t o = 0; o < older.Staffs().Count(); ++o)
        if (&older.Staffs().Items(o) == old)
          expected.emplace(n, o);
  }
  std::set<std::pair<std::int32_t, std::int32_t>> visited;
  newerIndex.ForEachMatch(olderIndex, [&](std::int32_t here, std::int32_t there) {
    EXPECT_TRUE(visited.emplace(here, there).second) << here;
  });
  EXPECT_EQ(visited, expected);
  // Most persons are still there a year on; retirements and clashes are not.
  EXPECT_GT(expected.size(), static_cast<std::size_t>(newer.Staffs().Count()) / 2);
  EXPECT_LT(expected.size(), static_cast<std::size_t>(newer.Staffs().Count()));
}

} // namespace
} // namespace talvoran
