// A shortlist and a scout list meet a save: each entry found by ID and birth
// date or reported missing (retired, another person with a reused ID, an ID
// now shared), never dropped; a scout list's players added in the file's
// order without doubles.
#include "shortlist/shortlist_matching.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/database.h"
#include "sample/save_writer.h"
#include "sample/world.h"

namespace talvoran {
namespace {

using sample::MakeDate;

// One save: Ole (ID 1), Lars (2), Rover (3, retired: no playing data), two
// persons sharing ID 4, and Kim (5).
class ShortlistMatching : public ::testing::Test {
protected:
  void SetUp() override {
    sample::TWorld w;
    w.CurrentDate = MakeDate(249, 2005);
    const auto add = [&w](std::int32_t id, const char *name, TGameDate born, bool player) {
      w.AddStaff({.ID = id,
                  .CommonName = w.AddCommonName(name),
                  .DateOfBirth = born,
                  .Player = player ? w.AddPlayer({.CurrentAbility = 90}) : -1});
    };
    add(1, "Ole", MakeDate(10, 1985), true);
    add(2, "Lars", MakeDate(365, 1988), true);
    add(3, "Rover", MakeDate(5, 1970), false);
    add(4, "Twin", MakeDate(1, 1990), true);
    add(4, "Twin", MakeDate(2, 1991), true);
    add(5, "Kim", MakeDate(100, 1992), true);
    ASSERT_TRUE(Db.LoadBytes(sample::WriteSave(w))) << Db.ErrorReason();
    Index = std::make_unique<TPersonIndex>(Db.Staffs());
  }
  const TStaffRecord *Staff(std::int32_t place) const { return &Db.Staffs().Items(place); }

  TXelDatabase Db;
  std::unique_ptr<TPersonIndex> Index;
};

TEST_F(ShortlistMatching, EveryEntryIsFoundOrReportedInTheListsOrder) {
  const TShortlist list{"L",
                        {{5, {100, 1992, 0}, "Kim", "", {}},
                         {3, {5, 1970, 0}, "Rover", "", {}},
                         {2, {365, 1988, 1}, "Lars", "", {}},
                         {1, {11, 1985, 0}, "Reused ID", "", {}},
                         {4, {1, 1990, 0}, "Twin", "", {}},
                         {99, {1, 1990, 0}, "Another career", "", {}}}};
  const std::vector<const TStaffRecord *> expected = {Staff(5), nullptr, Staff(1),
                                                      nullptr,  nullptr, nullptr};
  EXPECT_EQ(FindShortlistEntries(list, *Index), expected);
}

TEST_F(ShortlistMatching, AnEntryKeepsWhoHeIsWhatTheListCallsHimAndTheDay) {
  const TShortlistEntry entry = ShortlistEntryOf(*Staff(1), Db.CurrentDate(), "note");
  EXPECT_EQ(entry.ID, 2);
  EXPECT_EQ(entry.DateOfBirth.Day, 365);
  EXPECT_EQ(entry.DateOfBirth.Year, 1988);
  EXPECT_EQ(entry.Name, "Lars");
  EXPECT_EQ(entry.Note, "note");
  EXPECT_EQ(entry.Added.Day, 249);
  EXPECT_EQ(entry.Added.Year, 2005);
}

TEST_F(ShortlistMatching, AScoutListAddsItsPlayersFoundInTheFilesOrderEachOnce) {
  TShortlist list{"L", {{1, {10, 1985, 0}, "Ole", "mine", {}}}};
  TScoutListFile file;
  file.Persons = {{5, {100, 1992, 0}}, {1, {10, 1985, 0}}, {3, {5, 1970, 0}}, {2, {365, 1988, 1}},
                  {5, {100, 1992, 0}}, {4, {2, 1991, 0}},  {77, {1, 1980, 0}}};
  const TScoutListImport counts = AddScoutListPersons(list, file, *Index, Db.CurrentDate());
  EXPECT_EQ(counts.Added, 2);
  EXPECT_EQ(counts.NotFound, 3); // Rover retired, a shared ID, an unknown one
  EXPECT_EQ(counts.AlreadyListed, 2);
  ASSERT_EQ(list.Entries.size(), 3u);
  EXPECT_EQ(list.Entries[0].Note, "mine"); // an entry already there is kept as it was
  EXPECT_EQ(list.Entries[1].Name, "Kim");
  EXPECT_EQ(list.Entries[2].Name, "Lars");

  const std::vector<const TStaffRecord *> shown = {Staff(5), Staff(0), Staff(1)};
  EXPECT_EQ(FindScoutListPersons(file, *Index), shown);
}

} // namespace
} // namespace talvoran
