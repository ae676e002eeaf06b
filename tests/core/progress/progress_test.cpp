// Matching two saved games of one career, on hand-made pairs read by the real
// loader: who counts as the same player (ID unique in each save, same birth
// date, playing data in both), what a match holds (ability, potential, value,
// wage, club, ratings, the attributes that changed as the loader shows them),
// the counts; then filtering and sorting the matches; and on generated saves,
// a save against itself and against the same world a year later.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "data/database.h"
#include "progress/progress.h"
#include "progress/progress_list.h"
#include "rating/rating_store.h"
#include "results/columns.h"
#include "results/list_contents.h"
#include "sample/save_writer.h"
#include "sample/world.h"
#include "sample/world_evolution.h"
#include "sample/world_generator.h"

namespace talvoran {
namespace {

using sample::MakeDate;
using sample::TWorld;
using sample::TWorldPlayer;
using sample::TWorldStaff;

std::unique_ptr<TXelDatabase> Loaded(const TWorld &world) {
  auto db = std::make_unique<TXelDatabase>();
  EXPECT_TRUE(db->LoadBytes(sample::WriteSave(world))) << db->ErrorReason();
  return db;
}

// Two saves of one career with two clubs; persons are added to one or both.
struct TPair {
  TWorld Old, New;

  TPair() {
    Old.CurrentDate = MakeDate(250, 2004);
    New.CurrentDate = MakeDate(249, 2005);
    for (TWorld *w : {&Old, &New}) {
      w->AddNation({"Norland", "Norlandish"});
      w->AddClub({.Name = "Beosa FC", .ShortName = "Beosa", .Nation = 0});
      w->AddClub({.Name = "Saal United", .ShortName = "Saal", .Nation = 0});
    }
  }

  // A person named `name` in w; with playing data when player is given.
  static std::int32_t Add(TWorld &w, std::int32_t id, const char *name, TGameDate born,
                          std::optional<TWorldPlayer> player, TWorldStaff staff = {}) {
    staff.ID = id;
    staff.CommonName = w.AddCommonName(name);
    staff.DateOfBirth = born;
    if (player)
      staff.Player = w.AddPlayer(*player);
    return w.AddStaff(staff);
  }
  void Both(std::int32_t id, const char *name, TGameDate born, TWorldPlayer then, TWorldPlayer now,
            TWorldStaff staffThen = {}, TWorldStaff staffNow = {}) {
    Add(Old, id, name, born, then, staffThen);
    Add(New, id, name, born, now, staffNow);
  }
};

// A midfielder of that ability and potential.
TWorldPlayer Ability(std::uint16_t current, std::uint16_t potential = 180) {
  return {.CurrentAbility = current, .PotentialAbility = potential, .Midfielder = 15};
}

// A profile of one class, the midfielders, rated by one input alone: the
// ability or potential (rating half of it), or a 1-20 attribute (five times
// it).
TRatingProfile OneInputProfile(TRatingInput input) {
  TRatingProfile profile{"One input", {TRatingClass{"Midfielder", "M", {}, {}}}};
  profile.Classes[0].Plays.Positions[static_cast<std::size_t>(TPosition::Midfielder)] = true;
  profile.Classes[0].Weight(input) = 1;
  return profile;
}

// Both saves rated with one profile (the built-in one unless given), and the
// comparison of the two.
struct TRatedPair {
  TRatingStore Older, Newer;
  TProgress Progress;
  TRatedPair(const TXelDatabase &older, const TXelDatabase &newer,
             const TRatingProfile &profile = DefaultProfile())
      : Older(older, profile), Newer(newer, profile), Progress(Older, Newer) {}
};

const TGameDate Born1985 = MakeDate(40, 1985);

TEST(ProgressMatching, SameIdUniqueInEachSaveSameBirthDateAndPlayingDataInBoth) {
  TPair pair;
  pair.Both(100, "Kept", Born1985, Ability(120), Ability(125));
  // Another birth date: another person who was given a freed ID.
  pair.Add(pair.Old, 200, "Reborn", Born1985, Ability(90));
  pair.Add(pair.New, 200, "Reborn", MakeDate(41, 1985), Ability(91));
  // An ID twice in the older save, and another twice in the newer one.
  pair.Add(pair.Old, 300, "TwinOld", Born1985, Ability(80));
  pair.Add(pair.Old, 300, "TwinOld", MakeDate(300, 1990), Ability(70));
  pair.Add(pair.New, 300, "TwinOld", Born1985, Ability(82));
  pair.Add(pair.Old, 400, "TwinNew", Born1985, Ability(60));
  pair.Add(pair.New, 400, "TwinNew", Born1985, Ability(61));
  pair.Add(pair.New, 400, "TwinNew", MakeDate(12, 1999), Ability(40));
  // In one save only.
  pair.Add(pair.Old, 500, "Gone", Born1985, Ability(100));
  pair.Add(pair.New, 600, "Newcomer", MakeDate(100, 1989), Ability(50));
  // Retired: the person stays, his playing data does not.
  pair.Add(pair.Old, 700, "Retired", MakeDate(5, 1970), Ability(110));
  pair.Add(pair.New, 700, "Retired", MakeDate(5, 1970), std::nullopt);
  // A coach in both saves is nobody's player.
  pair.Add(pair.Old, 800, "Coach", MakeDate(5, 1960), std::nullopt);
  pair.Add(pair.New, 800, "Coach", MakeDate(5, 1960), std::nullopt);
  // A second match.
  pair.Both(900, "AlsoKept", MakeDate(200, 1991), Ability(140), Ability(139));

  const auto older = Loaded(pair.Old);
  const auto newer = Loaded(pair.New);
  const TRatedPair rated(*older, *newer);
  const TProgress &progress = rated.Progress;

  ASSERT_EQ(progress.Matched(), 2);
  EXPECT_EQ(progress.Rows()[0].New->ID, 100);
  EXPECT_EQ(progress.Rows()[1].New->ID, 900);
  EXPECT_EQ(progress.Rows()[0].Old, &older->Staffs().Items(0));
  EXPECT_EQ(progress.Rows()[0].New, &newer->Staffs().Items(0));
  // Old: Kept, Reborn, two TwinOld, TwinNew, Gone, Retired, AlsoKept.
  EXPECT_EQ(progress.OlderPlayers(), 8);
  EXPECT_EQ(progress.OnlyOld(), 6);
  // New: Kept, Reborn, TwinOld, two TwinNew, Newcomer, AlsoKept.
  EXPECT_EQ(progress.NewerPlayers(), 7);
  EXPECT_EQ(progress.OnlyNew(), 5);

  for (const TStaffRecord &person : newer->Staffs()) {
    const TProgressRow *row = progress.Find(person);
    const bool matched = person.ID == 100 || person.ID == 900;
    ASSERT_EQ(row != nullptr, matched) << person.ID;
    if (row) {
      EXPECT_EQ(row->New, &person);
    }
  }
  // A person of the older save is not a key.
  EXPECT_EQ(progress.Find(older->Staffs().Items(0)), nullptr);
}

TEST(ProgressMatching, AMatchHoldsBothSidesAndTheAttributesThatChanged) {
  TPair pair;
  TWorldPlayer then = Ability(120, 170);
  then.Midfielder = 18;
  then.Stamina = 12;
  then.LeftFoot = 10;
  TWorldPlayer now = Ability(140, 165);
  now.Midfielder = 18;
  now.Stamina = 14;
  now.LeftFoot = 12;
  pair.Both(100, "Almaro", MakeDate(300, 1986), then, now,
            {.Club = 0, .Wage = 2'000, .Value = 900'000, .Determination = 10},
            {.Club = 1, .Wage = 6'000, .Value = 2'650'000, .Determination = 15});
  pair.Both(200, "Steady", Born1985, Ability(100), Ability(100), {.Club = 1}, {.Club = 1});
  const auto older = Loaded(pair.Old);
  const auto newer = Loaded(pair.New);

  const TRatedPair rated(*older, *newer, OneInputProfile(TRatingInput::CurrentAbility));
  const TProgress &progress = rated.Progress;
  ASSERT_EQ(progress.Matched(), 2);
  const TProgressRow &row = progress.Rows()[0];
  EXPECT_EQ(row.Old->Player->CurrentAbility, 120);
  EXPECT_EQ(row.New->Player->CurrentAbility, 140);
  EXPECT_EQ(row.AbilityGain(), 20);
  EXPECT_EQ(row.PotentialGain(), -5);
  EXPECT_EQ(row.ValueGain(), 1'750'000);
  EXPECT_EQ(row.WageGain(), 4'000);
  EXPECT_EQ(row.Old->Club->ShortName.View(), "Beosa");
  EXPECT_EQ(row.New->Club->ShortName.View(), "Saal");
  // Half the ability.
  EXPECT_EQ(row.OldRating(), 60.0);
  EXPECT_EQ(row.NewRating(), 70.0);
  EXPECT_EQ(row.RatingGain(), 10.0);

  // As the loader shows them: the converted attributes follow the ability
  // even where the stored byte stayed 0 (full conversion: 14 at ability
  // 120, 15 at 140; the light ones stay 7).
  std::map<std::string, std::pair<int, int>> expected = {
      {"Stamina", {12, 14}}, {"LeftFoot", {10, 12}}, {"Determination", {10, 15}}};
  for (const char *full : {"Anticipation", "Decisions", "Heading", "LongShots", "Passing",
                           "Penalties", "Positioning", "Tackling", "Crossing", "Dribbling",
                           "Finishing", "Marking", "Movement", "ThrowIns", "Vision"})
    expected[full] = {14, 15};
  std::map<std::string, std::pair<int, int>> changed;
  for (const TAttributeChange &change : row.Changes)
    changed[std::string(change.FieldName())] = {change.Old, change.New};
  EXPECT_EQ(changed, expected);

  EXPECT_EQ(progress.Rows()[1].AbilityGain(), 0);
  EXPECT_TRUE(progress.Rows()[1].Changes.empty());
}

// Ratings are asked for when needed, so they follow the profile the stores
// rate with at the time.
TEST(ProgressMatching, RatesWithTheStoresProfileOfTheTime) {
  TPair pair;
  pair.Both(100, "Almaro", Born1985, Ability(120, 150), Ability(150, 190));
  const auto older = Loaded(pair.Old);
  const auto newer = Loaded(pair.New);
  TRatedPair rated(*older, *newer, OneInputProfile(TRatingInput::CurrentAbility));
  ASSERT_EQ(rated.Progress.Matched(), 1);
  const TProgressRow &row = rated.Progress.Rows()[0];
  EXPECT_EQ(row.OldRating(), 60.0);
  EXPECT_EQ(row.NewRating(), 75.0);
  rated.Older.SetProfile(OneInputProfile(TRatingInput::PotentialAbility));
  rated.Newer.SetProfile(OneInputProfile(TRatingInput::PotentialAbility));
  EXPECT_EQ(row.OldRating(), 75.0);
  EXPECT_EQ(row.RatingGain(), 20.0);
}

// ---------------------------------------------------------------------------
// Listing: five matches with known gains, one person without a match.

class ProgressList : public testing::Test {
protected:
  void SetUp() override {
    TPair pair;
    const struct {
      std::int32_t ID;
      const char *Name;
      int Born;
      int Ability[2], Potential[2], Wage[2], Value[2];
      std::uint8_t Determination[2];
    } players[] = {
        {1, "Dario", 1986, {100, 110}, {150, 150}, {100, 400}, {1'000, 3'000}, {5, 11}},
        {2, "almaro", 1987, {120, 140}, {160, 170}, {900, 200}, {5'000, 4'000}, {15, 8}},
        {3, "Cesc", 1975, {130, 125}, {130, 125}, {300, 300}, {8'000, 2'000}, {10, 10}},
        {4, "Bruno", 1990, {60, 80}, {150, 140}, {50, 900}, {900, 900}, {2, 15}},
        {5, "Eder", 1984, {90, 100}, {120, 121}, {200, 250}, {700, 9'000}, {9, 10}},
    };
    for (const auto &p : players)
      pair.Both(p.ID, p.Name, MakeDate(100, static_cast<std::uint16_t>(p.Born)),
                Ability(static_cast<std::uint16_t>(p.Ability[0]),
                        static_cast<std::uint16_t>(p.Potential[0])),
                Ability(static_cast<std::uint16_t>(p.Ability[1]),
                        static_cast<std::uint16_t>(p.Potential[1])),
                {.Wage = p.Wage[0], .Value = p.Value[0], .Determination = p.Determination[0]},
                {.Wage = p.Wage[1], .Value = p.Value[1], .Determination = p.Determination[1]});
    pair.Add(pair.New, 6, "Aaron", MakeDate(1, 1992), Ability(70));
    Older = Loaded(pair.Old);
    Newer = Loaded(pair.New);
    // A rating of five times the determination, so that its gains are known:
    // +30, -35, 0, +65, +5.
    Rated =
        std::make_unique<TRatedPair>(*Older, *Newer, OneInputProfile(TRatingInput::Determination));
    Progress = &Rated->Progress;
  }

  std::string Names(const std::vector<const TProgressRow *> &rows) const {
    const TListContents list(Rated->Newer);
    std::string names;
    for (const TProgressRow *row : rows)
      names += (names.empty() ? "" : " ") + list.CellText(NameColumn, *row->New);
    return names;
  }

  std::unique_ptr<TXelDatabase> Older, Newer;
  std::unique_ptr<TRatedPair> Rated;
  const TProgress *Progress = nullptr;
};

TEST_F(ProgressList, SortsStablyByEachKeyInEitherDirection) {
  const struct {
    const char *Order;
    const char *Names;
  } cases[] = {
      // Ability gains 10, 20, -5, 20, 10: ties keep the save's order.
      {"ability-gain", "almaro Bruno Dario Eder Cesc"},
      {"ability-gain:asc", "Cesc Dario Eder almaro Bruno"},
      {"potential-gain", "almaro Eder Dario Cesc Bruno"},
      {"value-gain", "Eder Dario Bruno almaro Cesc"},
      {"rating-gain", "Bruno Dario Eder Cesc almaro"},
      {"name", "almaro Bruno Cesc Dario Eder"},
      {"name:desc", "Eder Dario Cesc Bruno almaro"},
      {"age", "Bruno almaro Dario Eder Cesc"},
      {"age:desc", "Cesc Eder Dario almaro Bruno"},
  };
  for (const auto &c : cases) {
    const auto order = ParseProgressOrder(c.Order);
    ASSERT_TRUE(order) << c.Order;
    EXPECT_EQ(Names(ListProgress(*Progress, {}, *order)), c.Names) << c.Order;
  }
}

TEST_F(ProgressList, KeepsTheGivenPersonsThatGainedAtLeastTheMinimum) {
  const struct {
    std::optional<std::int32_t> MinGain;
    const char *Names;
  } cases[] = {
      {std::nullopt, "almaro Bruno Dario Eder Cesc"},
      {20, "almaro Bruno"},
      {11, "almaro Bruno"},
      {10, "almaro Bruno Dario Eder"},
      {-5, "almaro Bruno Dario Eder Cesc"},
      {-4, "almaro Bruno Dario Eder"},
      {21, ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Names(ListProgress(*Progress, {c.MinGain}, {})), c.Names) << c.MinGain.value_or(-999);

  // A search's persons of the newer save: Aaron has no match, Cesc lost.
  std::vector<const TStaffRecord *> persons;
  for (const TStaffRecord &person : Newer->Staffs())
    if (person.ID != 2)
      persons.push_back(&person);
  EXPECT_EQ(Names(ListProgress(*Progress, persons, {0}, {TProgressKey::Name, false})),
            "Bruno Dario Eder");
}

TEST(ProgressOrder, ParsesKeysWithAnOptionalDirection) {
  const struct {
    const char *Text;
    std::optional<TProgressKey> Key;
    bool Descending;
  } cases[] = {
      {"ability-gain", TProgressKey::AbilityGain, true},
      {"potential-gain:asc", TProgressKey::PotentialGain, false},
      {"value-gain:desc", TProgressKey::ValueGain, true},
      {"rating-gain", TProgressKey::RatingGain, true},
      {"name", TProgressKey::Name, false},
      {"age", TProgressKey::Age, false},
      {"age:desc", TProgressKey::Age, true},
      {"", std::nullopt, false},
      {"ability", std::nullopt, false},
      {"Name", std::nullopt, false},
      {"name:", std::nullopt, false},
      {"name:up", std::nullopt, false},
      {"name:asc:desc", std::nullopt, false},
  };
  for (const auto &c : cases) {
    const auto order = ParseProgressOrder(c.Text);
    ASSERT_EQ(order.has_value(), c.Key.has_value()) << c.Text;
    if (!order)
      continue;
    EXPECT_EQ(order->Key, *c.Key) << c.Text;
    EXPECT_EQ(order->Descending, c.Descending) << c.Text;
    EXPECT_EQ(ParseProgressOrder(ProgressKeyName(order->Key))->Key, order->Key);
  }
}

// ---------------------------------------------------------------------------
// Generated saves.

TEST(ProgressOfGeneratedSaves, ASaveAgainstItselfHasNoChange) {
  const auto world = sample::GenerateWorld(sample::TSampleSize::Small, 4);
  const auto first = Loaded(world);
  const auto second = Loaded(world);
  const TRatedPair rated(*first, *second);
  const TProgress &progress = rated.Progress;
  EXPECT_EQ(progress.Matched(), progress.NewerPlayers());
  EXPECT_GT(progress.Matched(), 100);
  EXPECT_EQ(progress.OnlyOld(), 0);
  EXPECT_EQ(progress.OnlyNew(), 0);
  for (const TProgressRow &row : progress.Rows()) {
    EXPECT_EQ(row.AbilityGain(), 0);
    EXPECT_EQ(row.PotentialGain(), 0);
    EXPECT_EQ(row.ValueGain(), 0);
    EXPECT_EQ(row.WageGain(), 0);
    EXPECT_EQ(row.RatingGain(), 0);
    EXPECT_TRUE(row.Changes.empty());
  }
}

// A year on, every player who still plays is matched; the retired are only in
// the older save and the youth intake only in the newer one.
TEST(ProgressOfGeneratedSaves, AYearLaterMatchesEveryContinuingPlayer) {
  const auto world = sample::GenerateWorld(sample::TSampleSize::Small, 1);
  const auto older = Loaded(world);
  const auto newer = Loaded(sample::EvolveWorld(world, 12, 1));
  const TRatedPair rated(*older, *newer);
  const TProgress &progress = rated.Progress;
  int continuing = 0, retired = 0;
  for (std::int32_t i = 0; i < older->Staffs().Count(); ++i) {
    if (!older->Staffs().Items(i).Player)
      continue;
    const TStaffRecord &now = newer->Staffs().Items(i);
    if (!now.Player) {
      ++retired;
      continue;
    }
    ++continuing;
    const TProgressRow *row = progress.Find(now);
    ASSERT_NE(row, nullptr) << now.ID;
    EXPECT_EQ(row->Old, &older->Staffs().Items(i));
  }
  EXPECT_EQ(progress.Matched(), continuing);
  EXPECT_EQ(progress.OnlyOld(), retired);
  EXPECT_EQ(progress.OnlyNew(), newer->Staffs().Count() - older->Staffs().Count());
  EXPECT_GT(retired, 0);
  EXPECT_GT(progress.OnlyNew(), 0);
}

} // namespace
} // namespace talvoran
