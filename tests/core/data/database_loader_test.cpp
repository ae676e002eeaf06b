/*
 * Loads whole save files, built in memory by TSaveBuilder, into a TXelDatabase and checks records,
 * links, progress reports and failures. A load reads the directory, then the current date, then
 * the blocks from nations to contracts, announcing a status before each stage except the date.
 * Indices in the file become pointers between records, and an index outside its table becomes
 * null. When a stage fails, the load returns false, ErrorReason names the stage and the database
 * is left empty. The Loader fixture records the observer calls, so the tests can compare how far a
 * load came.
 */
#include "data/database.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "data/load_progress.h"
#include "save_builder.h"

namespace talvoran {
namespace {

using test::ClubBytes;
using test::ContractBytes;
using test::ContractHeader;
using test::DivisionBytes;
using test::NameBytes;
using test::NationBytes;
using test::PlayerBytes;
using test::StaffBytes;
using test::TRecordBytes;
using test::TSaveBuilder;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The order is that of the stages; a failed load must have announced a prefix of this list.
// Reading the current date, between blocks and nations, has no status of its own.
const std::vector<std::string> AllStatuses = {
    "Loading Blocks",      "Loading Nations",      "Loading Divisions",    "Loading Clubs",
    "Loading First Names", "Loading Second Names", "Loading Common Names", "Loading Players",
    "Loading Non Players", "Loading Staff",        "Loading Contracts"};

// Loads built bytes and keeps every status text with the progress reported
// after it.
class Loader : public ::testing::Test {
protected:
  // The callbacks capture this and write to Stages, so Observer must not be used after the fixture
  // is gone.
  Loader() {
    Observer.OnStatus = [this](std::string_view status) {
      Stages.push_back({std::string(status), {}});
    };
    Observer.OnProgress = [this](int position) {
      // Stages.back() on an empty vector is undefined, so a report without a status stops here
      // with a failure.
      ASSERT_FALSE(Stages.empty()) << "progress before any status";
      Stages.back().second.push_back(position);
    };
  }

  bool Load(const TSaveBuilder &builder, bool compressed = false) {
    return LoadFile(builder.Build(compressed));
  }
  bool LoadFile(std::vector<std::byte> file) {
    File = std::move(file);
    // Without this a second load in the same test would add its statuses to those of the first.
    Stages.clear();
    return Db.LoadBytes(File, Observer);
  }

  std::vector<std::string> Statuses() const {
    std::vector<std::string> texts;
    for (const auto &stage : Stages)
      texts.push_back(stage.first);
    return texts;
  }
  std::vector<int> ProgressOf(std::string_view status) const {
    for (const auto &stage : Stages)
      if (stage.first == status)
        return stage.second;
    // A missing status is a failure of its own; otherwise it would look like a stage that reported
    // no progress.
    ADD_FAILURE() << "no status " << status;
    return {};
  }

  TXelDatabase Db;
  TLoadObserver Observer;
  std::vector<std::byte> File;
  std::vector<std::pair<std::string, std::vector<int>>> Stages;
};

// A small world in which every kind of link occurs, pointing at the first
// record, at a later one, at nothing (-1) and one past the end.
TSaveBuilder SmallWorld() {
  // The first argument of I32, U16, U8, Text and Date is the byte offset of a field inside its
  // record, the second the value. Link fields hold the index of a record in another block, so the
  // order of the records in each Add decides what they point to.
  TSaveBuilder b;
  // There are two nations, so index 2 is one past the end and has to become null, while index 0
  // links the first nation to itself.
  b.Add("nation.dat", {NationBytes("Aland").I32(272, 1).I32(276, 2).I32(280, 0),
                       NationBytes("Borduria").Text(87, "Bordurian").U8(127, 2)});
  b.Add("club_comp.dat", {DivisionBytes("Premier").I32(93, 1)});
  // There is one division, so 5 at offset 91 is out of range. Offset 215 is the first squad slot
  // and 223 the third, which holds 2, the number of staff records. The last offset, 480 + 19 * 4 =
  // 556, is the twentieth slot of StaffGroup5.
  b.Add("club.dat", {ClubBytes("Alpha")
                         .Text(4, "Alpha Athletic")
                         .I32(83, 0)
                         .I32(87, 0)
                         .I32(91, 5)
                         .U16(128, 9000)
                         .I32(179, 1)
                         .I32(155, 0)
                         .I32(211, 1)
                         .I32(215, 1)
                         .I32(223, 2)
                         .I32(480 + 19 * 4, 0),
                     ClubBytes("Beta").I32(179, 0).I32(96, 0)});
  b.Add("first_names.dat", {NameBytes("John", 11)});
  b.Add("second_names.dat", {NameBytes("Smith", 22).I32(55, 0)});
  b.Add("common_names.dat", {NameBytes("", 33), NameBytes("Johnny", 44)});
  // Offset 15 is the Goalkeeper rating; 3 makes this an outfield player for the attribute
  // conversion.
  b.Add("player.dat", {PlayerBytes(100).U8(15, 3).U8(69, 77)});
  b.Add("nonplayer.dat", {TRecordBytes(68)});
  // The first person is a player, through index 0 at offset 97. The second has index 1 there, one
  // past the single player, and is linked to the non-player record through offset 105.
  b.Add("staff.dat", {StaffBytes(1000)
                          .I32(4, 0)
                          .I32(8, 0)
                          .I32(12, 1)
                          .Date(16, {30, 1980, 1})
                          .I32(26, 0)
                          .I32(36, 1)
                          .I32(57, 0)
                          .I32(82, 2500000)
                          .I32(97, 0),
                      StaffBytes(1001).I32(12, 0).I32(97, 1).I32(105, 0)});
  // Contracts name their person and club by index: the first belongs to person 0 at club 0, the
  // second names person 5, although there are two.
  b.Contracts({ContractBytes(0, 0).I32(74, 1).I32(12, 4000), ContractBytes(5, 1)});
  return b;
}

// The parameter chooses between plain and encoded storage; both must lead to the same records and
// links.
class LoaderWorld : public Loader, public ::testing::WithParamInterface<bool> {};

TEST_P(LoaderWorld, ReadsAndLinksEveryBlock) {
  ASSERT_TRUE(Load(SmallWorld(), GetParam())) << Db.ErrorReason();
  EXPECT_TRUE(Db.Loaded());
  EXPECT_EQ(Db.Compressed(), GetParam());
  EXPECT_EQ(Db.ErrorReason(), "");
  EXPECT_EQ(Statuses(), AllStatuses);
  EXPECT_EQ(Db.CurrentDate().Day, TSaveBuilder::DefaultDate.Day);
  EXPECT_EQ(Db.CurrentDate().Year, TSaveBuilder::DefaultDate.Year);

  const auto &nations = Db.Nations();
  ASSERT_EQ(nations.Count(), 2);
  EXPECT_EQ(nations.Items(0).ShortName.View(), "Aland");
  // Links point at the records inside the container itself, so addresses are compared and not
  // contents.
  EXPECT_EQ(nations.Items(0).NationLink1, &nations.Items(1));
  EXPECT_EQ(nations.Items(0).NationLink2, nullptr); // index == count
  EXPECT_EQ(nations.Items(0).NationLink3, &nations.Items(0));
  EXPECT_EQ(nations.Items(1).NationLink1, nullptr); // -1
  EXPECT_EQ(nations.Items(1).Nationality.View(), "Bordurian");
  EXPECT_EQ(nations.Items(1).EUStatus, 2);

  ASSERT_EQ(Db.Divisions().Count(), 1);
  EXPECT_EQ(Db.Divisions().Items(0).Nation, &nations.Items(1));

  const auto &clubs = Db.Clubs();
  const auto &staffs = Db.Staffs();
  ASSERT_EQ(clubs.Count(), 2);
  ASSERT_EQ(staffs.Count(), 2);
  const TClubRecord &alpha = clubs.Items(0);
  EXPECT_EQ(alpha.Name.View(), "Alpha Athletic");
  EXPECT_EQ(alpha.Reputation, 9000);
  EXPECT_EQ(alpha.Nation, &nations.Items(0));
  EXPECT_EQ(alpha.Division, &Db.Divisions().Items(0));
  EXPECT_EQ(alpha.DivisionLink1, nullptr);
  // The two clubs point at each other, so one of the links refers to a record that comes later in
  // the same block. It can be set when the storage for the whole block already exists, or after
  // the block has been read.
  EXPECT_EQ(alpha.ClubLink1, &clubs.Items(1));
  EXPECT_EQ(clubs.Items(1).ClubLink1, &alpha);
  EXPECT_EQ(clubs.Items(1).DivisionLink2, &Db.Divisions().Items(0));
  // Clubs are loaded long before staff, so their staff links can be set no earlier than the staff
  // stage.
  EXPECT_EQ(alpha.StaffLink1, &staffs.Items(0));
  EXPECT_EQ(alpha.StaffLink9, &staffs.Items(1));
  EXPECT_EQ(alpha.StaffLink2, nullptr);
  EXPECT_EQ(alpha.Squad[0], &staffs.Items(1));
  EXPECT_EQ(alpha.Squad[1], nullptr);
  EXPECT_EQ(alpha.Squad[2], nullptr); // index == count
  EXPECT_EQ(alpha.StaffGroup5[19], &staffs.Items(0));

  EXPECT_EQ(Db.SecondNames().Items(0).Nation, &nations.Items(0));
  EXPECT_EQ(Db.FirstNames().Items(0).ID, 11);

  ASSERT_EQ(Db.Players().Count(), 1);
  // Stored as 0 with CA 100, which the full conversion turns into 13.
  EXPECT_EQ(Db.Players().Items(0).Passing, 13); // converted
  EXPECT_EQ(Db.Players().Items(0).Goalkeeper, 3);
  EXPECT_EQ(Db.Players().Items(0).Morale, 77);
  EXPECT_EQ(Db.NonPlayers().Count(), 1);

  const TStaffRecord &john = staffs.Items(0);
  EXPECT_EQ(john.ID, 1000);
  EXPECT_EQ(john.FirstName, &Db.FirstNames().Items(0));
  EXPECT_EQ(john.SecondName, &Db.SecondNames().Items(0));
  EXPECT_EQ(john.CommonName, &Db.CommonNames().Items(1));
  EXPECT_EQ(john.DateOfBirth.Year, 1980);
  EXPECT_EQ(john.Nation, &nations.Items(0));
  EXPECT_EQ(john.SecondNation, nullptr);
  EXPECT_EQ(john.NationLink, &nations.Items(1));
  EXPECT_EQ(john.Club, &alpha);
  EXPECT_EQ(john.Value, 2500000);
  EXPECT_EQ(john.Player, &Db.Players().Items(0));
  EXPECT_EQ(john.NonPlayer, nullptr);
  const TStaffRecord &other = staffs.Items(1);
  EXPECT_EQ(other.Club, nullptr);
  EXPECT_EQ(other.Player, nullptr); // index == count
  EXPECT_EQ(other.NonPlayer, &Db.NonPlayers().Items(0));
  // The linked name record has an empty text; the link is kept all the same and does not become
  // null.
  EXPECT_EQ(other.CommonName, &Db.CommonNames().Items(0));

  // The second contract names a person who does not exist: kept, unattached.
  ASSERT_EQ(Db.Contracts().Count(), 2);
  const TContractRecord &contract = Db.Contracts().Items(0);
  EXPECT_EQ(contract.Club, &alpha);
  EXPECT_EQ(contract.TransferArrangedClub, &clubs.Items(1));
  EXPECT_EQ(contract.WeeklyWage, 4000);
  // John's only contract is with the club he is at. It counts as his ordinary contract; a loan
  // contract needs a second one beside it.
  EXPECT_EQ(john.Contract, &contract);
  EXPECT_EQ(john.LoanContract, nullptr);
  EXPECT_EQ(other.Contract, nullptr);
  // The field still holds the index from the file, 5, although no such person exists.
  EXPECT_EQ(Db.Contracts().Items(1).Staff, 5);
}

INSTANTIATE_TEST_SUITE_P(Storage, LoaderWorld, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "Encoded" : "Plain"; });

// Expected lists the progress values of the nation stage in the order in which they are reported.
struct TProgressCase {
  int Records;
  std::vector<int> Expected;
};

class LoaderProgress : public Loader, public ::testing::WithParamInterface<TProgressCase> {};

TEST_P(LoaderProgress, ReportsRoundedPercentagesAfterEveryRecord) {
  // A new builder already holds the blocks a load needs, so the stages without added records pass
  // with nothing to read.
  TSaveBuilder b;
  for (int i = 0; i < GetParam().Records; ++i)
    b.Add("nation.dat", {NationBytes("N")});
  ASSERT_TRUE(Load(b)) << Db.ErrorReason();
  EXPECT_EQ(ProgressOf("Loading Nations"), GetParam().Expected);
  // The stage was announced, since ProgressOf found it, but without records there is nothing to
  // report.
  EXPECT_THAT(ProgressOf("Loading Divisions"), IsEmpty());
  // Eleven directory entries.
  EXPECT_THAT(ProgressOf("Loading Blocks"),
              ElementsAre(0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100));
}

INSTANTIATE_TEST_SUITE_P(Stages, LoaderProgress,
                         ::testing::Values(TProgressCase{9, {0, 12, 25, 38, 50, 62, 75, 88, 100}},
                                           TProgressCase{2, {0, 100}}, TProgressCase{1, {100}},
                                           TProgressCase{0, {}}));

TEST(LoadProgressFormula, RoundsHalvesToEven) {
  EXPECT_EQ(LoadProgress(1, 9), 12);  // 12.5
  EXPECT_EQ(LoadProgress(3, 9), 38);  // 37.5
  EXPECT_EQ(LoadProgress(1, 41), 2);  // 2.5
  EXPECT_EQ(LoadProgress(3, 41), 8);  // 7.5
  EXPECT_EQ(LoadProgress(1, 7), 17);  // 16.67
  EXPECT_EQ(LoadProgress(2, 301), 1); // 0.67
  // With one record the divisor, count less one, would be 0; the result is defined as 100.
  EXPECT_EQ(LoadProgress(0, 1), 100);
  EXPECT_EQ(LoadProgress(149999, 150000), 100);
  // The index times 100 does not fit in 32 bits here, so the calculation needs a wider type.
  EXPECT_EQ(LoadProgress(2147483646, 2147483647), 100);
}

struct TMissingCase {
  const char *Name;
  std::string Block;
  std::string RenameTo;  // empty: the block is removed
  std::size_t Announced; // statuses announced, the failing stage's last
  std::string Reason;
};

class LoaderMissingBlock : public Loader, public ::testing::WithParamInterface<TMissingCase> {};

// The damaged file is SmallWorld with one block gone or under another name. The stages before it
// succeed, which makes it possible to check that their records are dropped as well.
TEST_P(LoaderMissingBlock, FailsTheStageAndLeavesNothing) {
  const TMissingCase &c = GetParam();
  TSaveBuilder b = SmallWorld();
  if (c.RenameTo.empty())
    b.Remove(c.Block);
  else
    b.Rename(c.Block, c.RenameTo);

  EXPECT_FALSE(Load(b));
  EXPECT_EQ(Db.ErrorReason(), c.Reason);
  // The round brackets matter: with braces this would become a vector holding two iterators
  // instead of the strings between them.
  EXPECT_EQ(Statuses(),
            std::vector(AllStatuses.begin(),
                        AllStatuses.begin() + static_cast<std::ptrdiff_t>(c.Announced)));
  // Not even the records of the stages that completed stay.
  EXPECT_FALSE(Db.Loaded());
  EXPECT_EQ(Db.Blocks().Count(), 0);
  EXPECT_EQ(Db.Nations().Count(), 0);
  EXPECT_EQ(Db.Divisions().Count(), 0);
  EXPECT_EQ(Db.FirstNames().Count(), 0);
}

// The missing general.dat fails with one status announced, because the date is read after the
// directory and before the nations. The entry in other case shows that block names are compared
// exactly here too.
INSTANTIATE_TEST_SUITE_P(
    Blocks, LoaderMissingBlock,
    ::testing::Values(TMissingCase{"Club", "club.dat", "", 4,
                                   "Loading Clubs: block \"club.dat\" not found"},
                      TMissingCase{"NationInOtherCase", "nation.dat", "Nation.dat", 2,
                                   "Loading Nations: block \"nation.dat\" not found"},
                      TMissingCase{"General", "general.dat", "", 1,
                                   "Reading the current date: block \"general.dat\" not found"},
                      TMissingCase{"SecondNames", "second_names.dat", "", 6,
                                   "Loading Second Names: block \"second_names.dat\" not found"},
                      TMissingCase{"Contracts", "contract.dat", "", 11,
                                   "Loading Contracts: block \"contract.dat\" not found"}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(Loader, UsesTheFirstOfTwoBlocksWithTheSameName) {
  TSaveBuilder b;
  b.Add("nation.dat", {NationBytes("First")});
  // Append adds a second directory entry of the same name, where another Add would put the record
  // into the existing block.
  b.Append("nation.dat", NationBytes("Second").Bytes);
  ASSERT_TRUE(Load(b)) << Db.ErrorReason();
  ASSERT_EQ(Db.Nations().Count(), 1);
  EXPECT_EQ(Db.Nations().Items(0).ShortName.View(), "First");
}

// The header starts with a number of entries, followed by a value B. Without entries B is the
// number of contracts; with entries the last entry holds it.
struct TContractHeaderCase {
  const char *Name;
  test::TBytes Header;
  std::size_t Records; // stored after the header
  std::vector<int> Progress;
};

class LoaderContractHeader : public Loader,
                             public ::testing::WithParamInterface<TContractHeaderCase> {};

TEST_P(LoaderContractHeader, FindsTheCountAndTheFirstRecord) {
  const TContractHeaderCase &c = GetParam();
  TSaveBuilder b;
  b.Add("staff.dat", {StaffBytes(1), StaffBytes(2)});
  // Set replaces the block's content with the bare header, so it has to come before the records
  // are added behind it.
  b.Set("contract.dat", c.Header);
  for (std::size_t i = 0; i < c.Records; ++i)
    b.Add("contract.dat", {ContractBytes(static_cast<std::int32_t>(i), -1).I32(12, 100 + i)});

  ASSERT_TRUE(Load(b, true)) << Db.ErrorReason();
  ASSERT_EQ(Db.Contracts().Count(), static_cast<std::int32_t>(c.Records));
  // The wages 100 and 101 identify the records: a wrong start position after the header would read
  // other bytes as the wage.
  for (std::int32_t i = 0; i < Db.Contracts().Count(); ++i)
    EXPECT_EQ(Db.Contracts().Items(i).WeeklyWage, 100 + i);
  EXPECT_EQ(ProgressOf("Loading Contracts"), c.Progress);
}

// CountInLastEntry has B = 99 and NoContractsInLastEntry has B = 7; both values must be ignored in
// favour of the last entry, 2 and 0. A negative number of entries is treated like none, so B
// counts.
INSTANTIATE_TEST_SUITE_P(
    Forms, LoaderContractHeader,
    ::testing::Values(
        TContractHeaderCase{"CountInB", ContractHeader(0, 2), 2, {0, 100}},
        TContractHeaderCase{"CountInLastEntry", ContractHeader(2, 99, 2), 2, {0, 100}},
        TContractHeaderCase{"NegativeEntriesUseB", ContractHeader(-1, 1), 1, {100}},
        TContractHeaderCase{"NoContracts", ContractHeader(0, 0), 0, {}},
        TContractHeaderCase{"NoContractsInLastEntry", ContractHeader(1, 7, 0), 0, {}}),
    [](const auto &info) { return std::string(info.param.Name); });

class LoaderContractOrder : public Loader, public ::testing::WithParamInterface<bool> {};

// A loanee has a contract with the lending club (Y) and one with the club he
// is at (X); the file may list them either way round.
TEST_P(LoaderContractOrder, LoanContractIsTheOneWithTheClubThePersonIsAt) {
  const bool lendingFirst = GetParam();
  TSaveBuilder b;
  b.Add("club.dat", {ClubBytes("X"), ClubBytes("Y")});
  // Offset 57 is the club the person is at, here index 0, which is X.
  b.Add("staff.dat", {StaffBytes(1).I32(57, 0)});
  const TRecordBytes withX = ContractBytes(0, 0), withY = ContractBytes(0, 1);
  b.Contracts(lendingFirst ? std::vector{withY, withX} : std::vector{withX, withY});

  ASSERT_TRUE(Load(b)) << Db.ErrorReason();
  const TStaffRecord &person = Db.Staffs().Items(0);
  ASSERT_NE(person.Contract, nullptr);
  ASSERT_NE(person.LoanContract, nullptr);
  // The contract with the other club, Y, is the ordinary one. The file order must not matter, so
  // the first contract found cannot simply be kept as the ordinary one.
  EXPECT_EQ(person.Contract->Club, &Db.Clubs().Items(1));
  EXPECT_EQ(person.LoanContract->Club, &Db.Clubs().Items(0));
}

INSTANTIATE_TEST_SUITE_P(FileOrders, LoaderContractOrder, ::testing::Values(true, false),
                         [](const auto &info) {
                           return info.param ? "LendingClubFirst" : "CurrentClubFirst";
                         });

TEST_F(Loader, PlayerAttributesAreConvertedByPosition) {
  TSaveBuilder b;
  // The first 15 is the offset of the Goalkeeper field, the second the rating, the lowest that
  // counts as a keeper.
  b.Add("player.dat", {PlayerBytes(100), PlayerBytes(100).U8(15, 15)});
  ASSERT_TRUE(Load(b)) << Db.ErrorReason();
  const TPlayerRecord &outfield = Db.Players().Items(0);
  const TPlayerRecord &keeper = Db.Players().Items(1);
  // Attributes are stored as 0 with CA 100, so 13 shows the full conversion and 7 the light one.
  // Handling is full for keepers, Vision for outfield players and Passing for both, while Flair is
  // not converted.
  EXPECT_EQ(outfield.Handling, 7);
  EXPECT_EQ(outfield.Vision, 13);
  EXPECT_EQ(keeper.Handling, 13);
  EXPECT_EQ(keeper.Vision, 7);
  EXPECT_EQ(keeper.Passing, 13);
  EXPECT_EQ(keeper.Flair, 0);
}

// Prepare changes the content before the file is built, Damage changes the finished bytes. Either
// may be null when a case does not need it.
struct THostileCase {
  const char *Name;
  bool Compressed;
  std::function<void(TSaveBuilder &)> Prepare;
  // Damages the built file; the builder tells where its blocks are.
  std::function<void(std::vector<std::byte> &, const TSaveBuilder &)> Damage;
  // The expected reason, given the damaged file.
  std::function<std::string(const std::vector<std::byte> &)> Reason;
};

class LoaderHostileFile : public Loader, public ::testing::WithParamInterface<THostileCase> {};

TEST_P(LoaderHostileFile, FailsCleanlyWithAReason) {
  const THostileCase &c = GetParam();
  TSaveBuilder b = SmallWorld();
  if (c.Prepare)
    c.Prepare(b);
  std::vector<std::byte> file = b.Build(c.Compressed);
  if (c.Damage)
    c.Damage(file, b);
  // The reason has to be worked out before the next step, which moves the file away.
  const std::string reason = c.Reason(file);

  EXPECT_FALSE(LoadFile(std::move(file)));
  EXPECT_EQ(Db.ErrorReason(), reason);
  EXPECT_FALSE(Db.Loaded());
}

// Gives the byte position of the block's directory entry, where the offset comes first and the
// size follows 4 bytes later.
std::size_t EntryOf(const TSaveBuilder &b, std::string_view block) {
  return TSaveBuilder::EntryPosition(b.IndexOf(block));
}

std::string Size(const std::vector<std::byte> &file) {
  return std::to_string(file.size());
}

// Builds a case that overwrites one directory field of a block: field 0 is the offset, field 4 the
// size. The function value computes the new content from the file size and the block's offset; it
// is called once to do the damage and again to work out the message, so it must give the same
// result both times.
THostileCase DirectoryField(
    const char *name, std::string block, std::size_t field,
    std::function<std::int32_t(std::int32_t size, std::int32_t offset)> value,
    std::function<std::string(std::int32_t size, std::int32_t offset, std::int32_t value)> reason,
    bool compressed = false) {
  // The lambdas capture by copy because they run long after this function has returned and its
  // parameters are gone.
  return {name, compressed, nullptr,
          [=](std::vector<std::byte> &file, const TSaveBuilder &b) {
            const std::size_t entry = EntryOf(b, block);
            const auto size = static_cast<std::int32_t>(file.size());
            // The offset is read before it may be overwritten. Below it is saved from the entry
            // after the change, so a value function for field 0 must not depend on the offset: the
            // second call would get the new one.
            test::PatchI32(file, entry + field, value(size, test::ReadI32(file, entry)));
            // The header's 4 unread bytes keep the block's offset for the
            // expected reason.
            test::PatchI32(file, 4, test::ReadI32(file, entry));
          },
          [=](const std::vector<std::byte> &file) {
            const auto size = static_cast<std::int32_t>(file.size());
            const std::int32_t offset = test::ReadI32(file, 4);
            return reason(size, offset, value(size, offset));
          }};
}

// Header and directory are stored plain even when the blocks are encoded, so cases of both kinds
// can patch them directly. A block's offset and size are checked when its own stage begins, which
// is why the reasons name that stage and not the loading of the directory.
INSTANTIATE_TEST_SUITE_P(
    Damage, LoaderHostileFile,
    ::testing::Values(
        THostileCase{
            "ShorterThanItsHeader", false, nullptr, [](auto &file, auto &) { file.resize(8); },
            [](auto &) {
              return std::string("Loading Blocks: the file is shorter than its header (8 bytes)");
            }},
        THostileCase{"DirectoryLongerThanTheFile", false, nullptr,
                     [](auto &file, auto &) { test::PatchI32(file, 8, 1000); },
                     [](auto &file) {
                       // A directory of 1000 entries would need 12 + 1000 * 268 = 268012 bytes.
                       return "Loading Blocks: the file is shorter than its directory of 1000 "
                              "entries (" +
                              Size(file) + " bytes)";
                     }},
        THostileCase{"NegativeDirectoryCount", true, nullptr,
                     [](auto &file, auto &) { test::PatchI32(file, 8, -1); },
                     [](auto &) {
                       return std::string("Loading Blocks: negative directory entry count -1");
                     }},
        DirectoryField(
            "NegativeOffset", "nation.dat", 0, [](auto, auto) { return -5; },
            [](auto size, auto, auto) {
              return "Loading Nations: block \"nation.dat\" starts at -5, outside the file (" +
                     std::to_string(size) + " bytes)";
            }),
        DirectoryField(
            "OffsetPastTheEnd", "club.dat", 0, [](auto size, auto) { return size + 1; },
            [](auto size, auto, auto) {
              return "Loading Clubs: block \"club.dat\" starts at " + std::to_string(size + 1) +
                     ", outside the file (" + std::to_string(size) + " bytes)";
            }),
        DirectoryField(
            "NegativeSize", "player.dat", 4, [](auto, auto) { return -1; },
            [](auto, auto, auto) {
              return std::string("Loading Players: block \"player.dat\" has a negative size -1");
            }),
        DirectoryField(
            "PlainSizePastTheEnd", "staff.dat", 4,
            [](auto size, auto offset) { return size - offset + 1; },
            [](auto size, auto offset, auto value) {
              // The size is one byte more than what follows the offset, the smallest that no
              // longer fits.
              return "Loading Staff: block \"staff.dat\" of " + std::to_string(value) +
                     " bytes does not fit in the " + std::to_string(size - offset) +
                     " bytes after its offset " + std::to_string(offset);
            }),
        DirectoryField(
            "EncodedSizeAboveTheBound", "staff.dat", 4,
            [](auto size, auto offset) { return (size - offset) * 127 / 2 + 1; },
            [](auto size, auto offset, auto value) {
              // The division rounds down, so the added 1 gives the first size above what the bytes
              // left can decode to.
              return "Loading Staff: block \"staff.dat\" of " + std::to_string(value) +
                     " bytes does not fit in the " + std::to_string(size - offset) +
                     " bytes after its offset " + std::to_string(offset);
            },
            true),
        THostileCase{"ContractCountInB", true,
                     [](TSaveBuilder &b) { b.Set("contract.dat", ContractHeader(0, 1000000000)); },
                     nullptr,
                     [](auto &) {
                       // The count is checked against the block size before it is used, so a huge
                       // number ends in a message and not in a huge allocation.
                       return std::string("Loading Contracts: 1000000000 contracts do not fit in "
                                          "block \"contract.dat\" of 8 bytes");
                     }},
        THostileCase{"ContractCountInLastEntry", false,
                     [](TSaveBuilder &b) { b.Set("contract.dat", ContractHeader(1, 0, 5000000)); },
                     nullptr,
                     [](auto &) {
                       // The block has the 8 bytes of a header without entries plus 21 for its one
                       // entry.
                       return std::string("Loading Contracts: 5000000 contracts do not fit in "
                                          "block \"contract.dat\" of 29 bytes");
                     }},
        THostileCase{"ContractHeaderEntries", false,
                     [](TSaveBuilder &b) { b.Set("contract.dat", ContractHeader(0, 0)); },
                     [](auto &file, const TSaveBuilder &b) {
                       // Patching the block's first word in the finished file works because this
                       // case is stored plain; in an encoded file the word would be made of
                       // tokens.
                       const std::int32_t offset = test::ReadI32(file, EntryOf(b, "contract.dat"));
                       test::PatchI32(file, static_cast<std::size_t>(offset), 100000000);
                     },
                     [](auto &) {
                       return std::string("Loading Contracts: a contract header of 100000000 "
                                          "entries does not fit in block \"contract.dat\" of 8 "
                                          "bytes");
                     }},
        THostileCase{
            "NegativeContractCount", true,
            [](TSaveBuilder &b) { b.Set("contract.dat", ContractHeader(0, -1)); }, nullptr,
            [](auto &) { return std::string("Loading Contracts: negative contract count -1"); }},
        THostileCase{"GeneralTooShortForTheDate", false,
                     [](TSaveBuilder &b) { b.Set("general.dat", test::TBytes(3951)); }, nullptr,
                     [](auto &) {
                       return std::string("Reading the current date: block \"general.dat\" of "
                                          "3951 bytes is too short to hold the current date");
                     }}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(Loader, ReleaseEmptiesEverythingAndANewLoadStartsAfresh) {
  ASSERT_TRUE(Load(SmallWorld()));
  Db.Release();
  EXPECT_FALSE(Db.Loaded());
  EXPECT_EQ(Db.Blocks().Count(), 0);
  EXPECT_EQ(Db.Staffs().Count(), 0);
  EXPECT_EQ(Db.Contracts().Count(), 0);
  // A second release of an empty database must do no harm.
  Db.Release();
  EXPECT_FALSE(Db.Loaded());

  ASSERT_TRUE(Load(SmallWorld()));
  TSaveBuilder other;
  other.Add("nation.dat", {NationBytes("Only")});
  // Loading over a loaded game without a release must replace it: the clubs are gone, and the 11
  // directory entries are not added to the old ones.
  ASSERT_TRUE(Load(other));
  EXPECT_EQ(Db.Nations().Count(), 1);
  EXPECT_EQ(Db.Clubs().Count(), 0);
  EXPECT_EQ(Db.Blocks().Count(), 11);
}

TEST_F(Loader, SwapExchangesTheGamesAndKeepsTheirRecordsInPlace) {
  ASSERT_TRUE(Load(SmallWorld(), true));
  // The address is kept so that it can be found again after the swap.
  const TStaffRecord *john = &Db.Staffs().Items(0);
  TXelDatabase other;
  // Four bytes are less than the 12 of the header, so this load fails and leaves a reason that can
  // be followed through the swap.
  EXPECT_FALSE(other.LoadBytes(std::vector<std::byte>(4)));
  const std::string reason = other.ErrorReason();
  ASSERT_FALSE(reason.empty());

  Db.Swap(other);
  // Both sides change places completely: Db now holds the empty result of the failed load, with
  // its reason.
  EXPECT_FALSE(Db.Loaded());
  EXPECT_EQ(Db.Staffs().Count(), 0);
  EXPECT_EQ(Db.ErrorReason(), reason);
  ASSERT_TRUE(other.Loaded());
  EXPECT_TRUE(other.Compressed());
  EXPECT_EQ(other.ErrorReason(), "");
  EXPECT_EQ(other.Staffs().Count(), 2);
  // The very record, its links still pointing into the same game.
  EXPECT_EQ(&other.Staffs().Items(0), john);
  EXPECT_EQ(john->Nation, &other.Nations().Items(0));
  EXPECT_EQ(john->Player, &other.Players().Items(0));
  EXPECT_EQ(other.CurrentDate().Year, TSaveBuilder::DefaultDate.Year);
  // The failed load ended before the date was read, so the year is 0.
  EXPECT_EQ(Db.CurrentDate().Year, 0);
}

TEST_F(Loader, LoadReadsTheNamedFile) {
  const auto path = test::TempPath("loader.sav");
  {
    const auto bytes = SmallWorld().Build(true);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  // Load is called directly and not through the fixture, so the list of stages has to be cleared
  // by hand before the second attempt.
  EXPECT_TRUE(Db.Load(path, Observer)) << Db.ErrorReason();
  EXPECT_EQ(Db.Staffs().Count(), 2);
  EXPECT_TRUE(Db.Compressed());

  std::filesystem::remove(path);
  Stages.clear();
  EXPECT_FALSE(Db.Load(path, Observer));
  // Only the beginning is compared, because the rest of the text comes from the system and differs
  // between platforms.
  EXPECT_THAT(Db.ErrorReason(), ::testing::StartsWith("Opening \"" + path.string() + "\": "));
  // Even a failure to open the file drops the game that was loaded before.
  EXPECT_EQ(Db.Staffs().Count(), 0);
  // The file is opened before the first stage is announced, so the observer hears nothing.
  EXPECT_THAT(Statuses(), IsEmpty());
}

} // namespace
} // namespace talvoran
