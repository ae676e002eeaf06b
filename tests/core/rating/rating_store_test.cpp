// The rating cache: filled on first use, kept until the profile changes or
// the database is loaded again, and found for every player of the database
// by the player index.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "original_scout_rating.h"
#include "rating/player_index.h"
#include "rating/rating_store.h"
#include "rating_world.h"

namespace talvoran {
namespace {

// The built-in profile with the classes in reverse order: every tie and
// every text changes.
TRatingProfile ReversedProfile() {
  TRatingProfile profile = DefaultProfile();
  std::reverse(profile.Classes.begin(), profile.Classes.end());
  return profile;
}

class RatingStore : public ::testing::Test {
protected:
  void SetUp() override { rating_world::AddRandomPeople(World, 500, 3); }

  TPlayerRecord &PlayerOf(const TStaffRecord &person) {
    return const_cast<TPlayerRecord &>(*person.Player);
  }

  TXelDatabase Db;
  TDatabaseTestAccess World{Db};
  const TNumberFormat Point{".", ","};
};

TEST_F(RatingStore, GivesWhatItsSchemeGivesForEveryPerson) {
  for (const TRatingProfile &profile : {DefaultProfile(), ReversedProfile()}) {
    const TRatingStore store(Db, profile);
    store.RateAll();
    const TRatingScheme scheme(profile);
    for (const TStaffRecord &person : Db.Staffs()) {
      ASSERT_EQ(store.ScoutRating(person), scheme.ScoutRating(person)) << person.ID;
      ASSERT_EQ(store.ScoutRatingToStr(person, Point),
                scheme.ScoutRatingText(scheme.ScoutRating(person), Point));
    }
  }
}

// Rating a list's persons ahead fills the cache for each of them: a long
// list (everyone nine times, last first) on two threads. Changing the
// records afterwards shows what was cached.
TEST_F(RatingStore, RatesAListsPersonsAhead) {
  std::vector<const TStaffRecord *> everyone;
  for (const TStaffRecord &person : Db.Staffs())
    everyone.push_back(&person);
  std::vector<const TStaffRecord *> listed;
  for (int copy = 0; copy < 9; ++copy)
    listed.insert(listed.end(), everyone.rbegin(), everyone.rend());
  ASSERT_GE(listed.size(), 4096u);
  const TRatingScheme scheme(DefaultProfile());
  std::vector<TScoutRating> before;
  for (const TStaffRecord &person : Db.Staffs())
    before.push_back(scheme.ScoutRating(person));

  const TRatingStore store(Db);
  store.Rate(listed);
  int changed = 0;
  std::size_t at = 0;
  for (const TStaffRecord &person : Db.Staffs()) {
    if (person.Player) {
      TPlayerRecord &player = PlayerOf(person);
      player.CurrentAbility = static_cast<std::uint16_t>(player.CurrentAbility == 200 ? 0 : 200);
      changed += scheme.ScoutRating(person) != before[at];
    }
    ++at;
  }
  ASSERT_GT(changed, 100); // the check below can tell cached from rated anew

  std::size_t i = 0;
  for (const TStaffRecord &person : Db.Staffs())
    ASSERT_EQ(store.ScoutRating(person), before[i++]) << person.ID;
}

TEST_F(RatingStore, KeepsARatingUntilTheProfileChanges) {
  TRatingStore store(Db);
  const auto plays = [&](const TStaffRecord &p) { return store.ScoutRating(p).Class >= 0; };
  const auto found = std::find_if(Db.Staffs().begin(), Db.Staffs().end(), plays);
  ASSERT_NE(found, Db.Staffs().end());
  const TStaffRecord &person = *found;
  const TScoutRating first = store.ScoutRating(person);

  // The cache does not see later changes to the record...
  TPlayerRecord &player = PlayerOf(person);
  const TPlayerRecord before = player;
  player.CurrentAbility = static_cast<std::uint16_t>(player.CurrentAbility == 200 ? 0 : 200);
  EXPECT_EQ(store.ScoutRating(person), first);
  // ...until another profile asks for new ratings, which are its own...
  store.SetProfile(ReversedProfile());
  EXPECT_EQ(store.ScoutRating(person), TRatingScheme(ReversedProfile()).ScoutRating(person));
  EXPECT_EQ(store.Profile(), ReversedProfile());
  // ...and going back rates again too.
  player = before;
  store.SetProfile(DefaultProfile());
  EXPECT_EQ(store.ScoutRating(person), first);
}

TEST_F(RatingStore, TakesNineBytesAPlayerAndAShortIndex) {
  TRatingStore store(Db);
  store.RateAll();
  const std::size_t bytes = store.CacheBytes();
  EXPECT_GE(bytes, 500 * (sizeof(double) + 1));
  EXPECT_LE(bytes, 500 * (sizeof(double) + 1) + 500 * sizeof(void *) * 3);
}

// The cache knows players by address: a store used on after its database is
// loaded again must rate the new records, not hand out the old ones' ratings,
// also when the new records stand where the old ones stood.
TEST_F(RatingStore, RatesTheNewRecordsWhenTheDataIsReplaced) {
  const TRatingStore store(Db);
  store.RateAll();
  std::vector<double> first;
  for (const TStaffRecord &person : Db.Staffs())
    first.push_back(store.GetScoutRating(person));

  // New records at the old addresses: every ability turned round.
  for (const TStaffRecord &person : Db.Staffs())
    PlayerOf(person).CurrentAbility =
        static_cast<std::uint16_t>(200 - person.Player->CurrentAbility);
  World.RecordsReplaced();
  int changed = 0;
  std::size_t i = 0;
  for (const TStaffRecord &person : Db.Staffs()) {
    ASSERT_EQ(store.GetScoutRating(person), original::GetScoutRating(person)) << person.ID;
    changed += first[i++] != original::GetScoutRating(person);
  }
  // A stale cache would show.
  EXPECT_GT(changed, 100);
}

TEST(RatingStoreReload, EveryLoadIsNewDataAndRatesAsSuch) {
  TXelDatabase database;
  rating_world::LoadGeneratedWorld(database, 1);
  const TRatingStore store(database);
  store.RateAll();
  const std::uint64_t generation = database.Generation();
  rating_world::LoadGeneratedWorld(database, 2);
  EXPECT_NE(database.Generation(), generation);
  for (const TStaffRecord &person : database.Staffs())
    ASSERT_EQ(store.GetScoutRating(person), original::GetScoutRating(person)) << person.ID;
  database.Release();
  EXPECT_NE(database.Generation(), generation);
}

// A game swapped in is new data as well: here the first game's records go
// to the other database, change there, and come back to the very addresses
// the store knew them by.
TEST(RatingStoreReload, AGameSwappedInRatesAsNewData) {
  TXelDatabase database;
  TXelDatabase other;
  rating_world::LoadGeneratedWorld(database, 1);
  rating_world::LoadGeneratedWorld(other, 2);
  const TRatingStore store(database);
  std::vector<double> first;
  for (const TStaffRecord &person : database.Staffs())
    first.push_back(store.GetScoutRating(person));

  database.Swap(other);
  for (const TStaffRecord &person : other.Staffs())
    if (person.Player)
      const_cast<TPlayerRecord &>(*person.Player).CurrentAbility =
          static_cast<std::uint16_t>(200 - person.Player->CurrentAbility);
  database.Swap(other);

  int changed = 0;
  std::size_t i = 0;
  for (const TStaffRecord &person : database.Staffs()) {
    ASSERT_EQ(store.GetScoutRating(person), original::GetScoutRating(person)) << person.ID;
    changed += first[i++] != original::GetScoutRating(person);
  }
  // A stale cache would show.
  EXPECT_GT(changed, 100);
}

TEST_F(RatingStore, RatesWithoutCachingWhatIsNotItsDatabases) {
  const TRatingStore store(Db);
  TXelDatabase elsewhere;
  TDatabaseTestAccess world(elsewhere);
  rating_world::AddRandomPeople(world, 1, 9);
  const TStaffRecord &stranger = elsewhere.Staffs().Items(0);
  EXPECT_EQ(store.ScoutRating(stranger), TRatingScheme().ScoutRating(stranger));

  const TStaffRecord &noPlayer = World.AddStaff();
  EXPECT_EQ(store.ScoutRating(noPlayer), TScoutRating{});
  EXPECT_EQ(store.ScoutRatingToStr(noPlayer, {",", "."}), "0,00 % (?)");
}

TEST(PlayerIndex, FindsEveryRecordAndNothingElse) {
  TXelDatabase database;
  TDatabaseTestAccess world(database);
  rating_world::AddRandomPeople(world, 1000, 1);
  const TPlayerIndex index(database.Players());
  ASSERT_EQ(index.Count(), 1000);
  for (std::int32_t i = 0; i < 1000; ++i)
    ASSERT_EQ(index.IndexOf(&database.Players().Items(i)), i);
  const TPlayerRecord outside;
  EXPECT_EQ(index.IndexOf(&outside), std::nullopt);
  EXPECT_EQ(index.IndexOf(nullptr), std::nullopt);
  EXPECT_EQ(TPlayerIndex().IndexOf(&database.Players().Items(0)), std::nullopt);
}

} // namespace
} // namespace talvoran
