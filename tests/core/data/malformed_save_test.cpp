// Damaged saved games: a small generated save (written by the sample writer,
// plainly and encoded) loses a block, is cut short, or has its header,
// directory or contract header edited, and the load must end cleanly: false
// with a reason that names the stage and what is wrong, only the statuses up
// to that stage announced, what the earlier stages read kept, and no crash
// (these tests also run under ASan and UBSan). Where the format cannot tell
// short data from real data (an encoded block that ends early), the load
// reads what is there and fills the rest with zeros.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "data/database.h"
#include "sample/save_writer.h"
#include "sample/world_generator.h"
#include "save_builder.h"

namespace talvoran {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr std::int32_t MaxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MinInt = std::numeric_limits<std::int32_t>::min();

// The blocks the loader reads, in the order it reads them, with the status
// of the stage that reads each ("general.dat" is read before any record
// stage and announces nothing; its reason names "Reading the current date").
struct TStage {
  std::string Block;
  std::string Status;
};
const std::vector<TStage> Stages = {
    {"general.dat", "Reading the current date"},  {"nation.dat", "Loading Nations"},
    {"club_comp.dat", "Loading Divisions"},       {"club.dat", "Loading Clubs"},
    {"first_names.dat", "Loading First Names"},   {"second_names.dat", "Loading Second Names"},
    {"common_names.dat", "Loading Common Names"}, {"player.dat", "Loading Players"},
    {"nonplayer.dat", "Loading Non Players"},     {"staff.dat", "Loading Staff"},
    {"contract.dat", "Loading Contracts"},
};

// Statuses announced by a load that fails in the stage of block.
std::vector<std::string> AnnouncedUpTo(const std::string &block) {
  std::vector<std::string> statuses = {"Loading Blocks"};
  for (const TStage &stage : Stages) {
    if (stage.Block != "general.dat")
      statuses.push_back(stage.Status);
    if (stage.Block == block)
      break;
  }
  return statuses;
}

using test::PatchI32;
using test::ReadI32;
using test::TSaveBuilder;

// Where the directory of a built file says each block is.
struct TEntry {
  std::size_t Position; // of the entry in the file
  std::int32_t Offset;
  std::int32_t Size;
};

TEntry EntryOf(const std::vector<std::byte> &file, const std::string &block) {
  const std::int32_t count = ReadI32(file, 8);
  for (std::int32_t i = 0; i < count; ++i) {
    const std::size_t at = TSaveBuilder::EntryPosition(static_cast<std::size_t>(i));
    if (std::string(reinterpret_cast<const char *>(&file[at + 8])) == block)
      return {at, ReadI32(file, at), ReadI32(file, at + 4)};
  }
  throw std::out_of_range("no block " + block);
}

// A generated world of a few hundred people; its blocks sit in the file among
// blocks the loader does not read.
const sample::TWorld &World() {
  static const sample::TWorld world = sample::GenerateWorld(sample::TSampleSize::Small, 11);
  return world;
}

std::vector<sample::TSaveBlock> Blocks(const sample::TSaveOptions &options = {}) {
  return sample::BuildBlocks(World(), options);
}

std::int32_t ContractCount() {
  return static_cast<std::int32_t>(World().Contracts.size());
}

std::vector<std::byte> Assemble(const std::vector<sample::TSaveBlock> &blocks, bool encoded) {
  return sample::AssembleSave(blocks, encoded);
}

std::vector<std::byte> &DataOf(std::vector<sample::TSaveBlock> &blocks, const std::string &name) {
  const auto block = std::find_if(blocks.begin(), blocks.end(),
                                  [&](const sample::TSaveBlock &b) { return b.Name == name; });
  if (block == blocks.end())
    throw std::out_of_range("no block " + name);
  return block->Data;
}

class Malformed : public ::testing::Test {
protected:
  Malformed() {
    Observer.OnStatus = [this](std::string_view status) { Statuses.emplace_back(status); };
    Observer.OnProgress = [](int position) {
      EXPECT_TRUE(position >= 0 && position <= 100) << position;
    };
  }

  bool Load(std::vector<std::byte> file) {
    File = std::move(file);
    Statuses.clear();
    return Db.LoadBytes(File, Observer);
  }

  // The load fails in the stage that reads block, with a reason that names
  // the stage and the block and holds detail.
  void ExpectFailureIn(const std::string &block, const std::string &detail) {
    const auto stage = std::find_if(Stages.begin(), Stages.end(),
                                    [&](const TStage &s) { return s.Block == block; });
    ASSERT_NE(stage, Stages.end());
    EXPECT_THAT(Db.ErrorReason(), StartsWith(stage->Status + ": block \"" + block + "\""));
    EXPECT_THAT(Db.ErrorReason(), HasSubstr(detail));
    EXPECT_EQ(Statuses, AnnouncedUpTo(block));
  }

  TXelDatabase Db;
  TLoadObserver Observer;
  std::vector<std::byte> File;
  std::vector<std::string> Statuses;
};

// --- Every block missing in turn --------------------------------------------

struct TBlockCase {
  std::string Block;
  bool Encoded;
};

void PrintTo(const TBlockCase &c, std::ostream *os) {
  *os << c.Block << (c.Encoded ? " encoded" : " plain");
}

class MalformedMissingBlock : public Malformed, public ::testing::WithParamInterface<TBlockCase> {};

TEST_P(MalformedMissingBlock, FailsItsStageAndLeavesTheDatabaseEmpty) {
  const TBlockCase &c = GetParam();
  EXPECT_FALSE(Load(sample::WriteSave(World(), {.Encoded = c.Encoded, .OmitBlocks = {c.Block}})));
  const auto stage = std::find_if(Stages.begin(), Stages.end(),
                                  [&](const TStage &s) { return s.Block == c.Block; });
  EXPECT_EQ(Db.ErrorReason(), stage->Status + ": block \"" + c.Block + "\" not found");
  EXPECT_EQ(Statuses, AnnouncedUpTo(c.Block));

  // Not even what the stages before the missing block read stays.
  EXPECT_FALSE(Db.Loaded());
  EXPECT_FALSE(Db.Compressed());
  EXPECT_EQ(Db.CurrentDate().Year, 0);
  const std::vector<std::int32_t> counts = {
      Db.Blocks().Count(),      Db.Nations().Count(),    Db.Divisions().Count(),
      Db.Clubs().Count(),       Db.FirstNames().Count(), Db.SecondNames().Count(),
      Db.CommonNames().Count(), Db.Players().Count(),    Db.NonPlayers().Count(),
      Db.Staffs().Count(),      Db.Contracts().Count()};
  EXPECT_EQ(counts, std::vector<std::int32_t>(counts.size(), 0));
}

std::vector<TBlockCase> BlockCases() {
  std::vector<TBlockCase> cases;
  for (const TStage &stage : Stages)
    for (const bool encoded : {false, true})
      cases.push_back({stage.Block, encoded});
  return cases;
}

std::string BlockCaseName(const std::string &block, bool encoded) {
  std::string name = block.substr(0, block.find('.'));
  std::erase(name, '_');
  return name + (encoded ? "Encoded" : "Plain");
}

INSTANTIATE_TEST_SUITE_P(EveryBlock, MalformedMissingBlock, ::testing::ValuesIn(BlockCases()),
                         [](const auto &info) {
                           return BlockCaseName(info.param.Block, info.param.Encoded);
                         });

// --- A file cut short -------------------------------------------------------

// The first block, in the loader's order, that does not fit a file of size
// bytes, and what its reason must say: it starts past the end, or it holds
// more than the bytes after its start can give (plain: those bytes; encoded:
// 127 for every 2 of them).
struct TMisfit {
  std::string Block;
  std::string Detail;
};

TMisfit FirstBlockNotFitting(const std::vector<std::byte> &intact, std::size_t size, bool encoded) {
  for (const TStage &stage : Stages) {
    const TEntry e = EntryOf(intact, stage.Block);
    const auto rest = static_cast<std::int64_t>(size) - e.Offset;
    if (rest < 0)
      return {stage.Block, "starts at " + std::to_string(e.Offset) + ", outside the file (" +
                               std::to_string(size) + " bytes)"};
    if (e.Size > (encoded ? rest * 127 / 2 : rest))
      return {stage.Block, "of " + std::to_string(e.Size) + " bytes does not fit in the " +
                               std::to_string(rest) + " bytes after its offset " +
                               std::to_string(e.Offset)};
  }
  return {};
}

// Where the stored bytes of block end: at the next block's start, or at the
// end of the file (encoded blocks are shorter than their Size).
std::size_t StoredEnd(const std::vector<std::byte> &file, const std::string &block) {
  const TEntry e = EntryOf(file, block);
  std::size_t end = file.size();
  const std::int32_t count = ReadI32(file, 8);
  for (std::int32_t i = 0; i < count; ++i) {
    const auto offset =
        static_cast<std::size_t>(ReadI32(file, TSaveBuilder::EntryPosition(std::size_t(i))));
    if (offset > static_cast<std::size_t>(e.Offset) && offset < end)
      end = offset;
  }
  return end;
}

std::size_t Middle(const std::vector<std::byte> &file, const std::string &block) {
  return (static_cast<std::size_t>(EntryOf(file, block).Offset) + StoredEnd(file, block)) / 2;
}

struct TCutCase {
  const char *Name;
  bool Encoded;
  // Where to cut, given the intact file.
  std::function<std::size_t(const std::vector<std::byte> &)> At;
};

void PrintTo(const TCutCase &c, std::ostream *os) {
  *os << c.Name << (c.Encoded ? " encoded" : " plain");
}

class MalformedCut : public Malformed, public ::testing::WithParamInterface<TCutCase> {};

TEST_P(MalformedCut, FailsInTheFirstStageWhoseBlockIsCutOffOrReadsWhatIsThere) {
  const std::vector<std::byte> intact = Assemble(Blocks(), GetParam().Encoded);
  const std::size_t size = GetParam().At(intact);
  ASSERT_LT(size, intact.size());
  std::vector<std::byte> file(intact.begin(), intact.begin() + static_cast<std::ptrdiff_t>(size));
  const std::int32_t entries = ReadI32(intact, 8);

  const bool loaded = Load(file);
  if (size < 12) {
    EXPECT_EQ(Db.ErrorReason(), "Loading Blocks: the file is shorter than its header (" +
                                    std::to_string(size) + " bytes)");
  } else if (size < TSaveBuilder::EntryPosition(static_cast<std::size_t>(entries))) {
    EXPECT_EQ(Db.ErrorReason(), "Loading Blocks: the file is shorter than its directory of " +
                                    std::to_string(entries) + " entries (" + std::to_string(size) +
                                    " bytes)");
    EXPECT_EQ(Db.Blocks().Count(), 0);
  } else if (const TMisfit misfit = FirstBlockNotFitting(intact, size, GetParam().Encoded);
             !misfit.Block.empty()) {
    ExpectFailureIn(misfit.Block, misfit.Detail);
  } else {
    // Encoded data that ends early is not detected: every record is there,
    // and those stored past the cut read as zeros. (An 80-byte record takes
    // at most 160 encoded bytes, so a cut well before the block's end loses
    // the whole last record.)
    ASSERT_TRUE(loaded) << Db.ErrorReason();
    ASSERT_EQ(Db.Contracts().Count(), ContractCount());
    const TContractRecord &last = Db.Contracts().Items(ContractCount() - 1);
    const std::size_t contractsEnd = StoredEnd(intact, "contract.dat");
    if (size >= contractsEnd) {
      EXPECT_EQ(last.Staff, World().Contracts.back().Staff);
      EXPECT_EQ(last.WeeklyWage, World().Contracts.back().WeeklyWage);
    } else if (contractsEnd - size >= 2 * 160) {
      EXPECT_EQ(last.Staff, 0);
      EXPECT_EQ(last.WeeklyWage, 0);
    }
    return;
  }
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(Db.Loaded());
  EXPECT_EQ(Db.Blocks().Count(), 0);
}

std::vector<TCutCase> CutCases() {
  std::vector<TCutCase> cases;
  for (const bool encoded : {false, true}) {
    const auto add = [&](const char *name, auto at) { cases.push_back({name, encoded, at}); };
    add("Empty", [](auto &) { return std::size_t{0}; });
    add("InTheFormatWord", [](auto &) { return std::size_t{3}; });
    add("BeforeTheEntryCount", [](auto &) { return std::size_t{11}; });
    add("AfterTheHeader", [](auto &) { return std::size_t{12}; });
    add("InTheThirdEntry", [](auto &) { return TSaveBuilder::EntryPosition(2) + 100; });
    add("OneByteShortOfTheDirectory", [](auto &file) {
      return TSaveBuilder::EntryPosition(static_cast<std::size_t>(ReadI32(file, 8))) - 1;
    });
    add("InGeneral", [](auto &file) { return Middle(file, "general.dat"); });
    add("InNations", [](auto &file) { return Middle(file, "nation.dat"); });
    add("InClubs", [](auto &file) { return Middle(file, "club.dat"); });
    add("InSecondNames", [](auto &file) { return Middle(file, "second_names.dat"); });
    add("InStaff", [](auto &file) { return Middle(file, "staff.dat"); });
    add("InContracts", [](auto &file) { return Middle(file, "contract.dat"); });
    add("LastByte", [](auto &file) { return file.size() - 1; });
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cuts, MalformedCut, ::testing::ValuesIn(CutCases()), [](const auto &info) {
  return std::string(info.param.Encoded ? "Encoded" : "Plain") + info.param.Name;
});

// --- Directory entries that lie ---------------------------------------------

class MalformedEntry : public Malformed, public ::testing::WithParamInterface<TBlockCase> {};

// Every hostile Offset and Size, for every block the loader reads.
TEST_P(MalformedEntry, AnOffsetOrSizeOutsideTheFileFailsItsStage) {
  const TBlockCase &c = GetParam();
  const std::vector<std::byte> intact = Assemble(Blocks(), c.Encoded);
  const TEntry entry = EntryOf(intact, c.Block);
  const auto fileSize = static_cast<std::int32_t>(intact.size());
  const std::int32_t rest = fileSize - entry.Offset;
  const std::int32_t capacity = c.Encoded ? static_cast<std::int32_t>(rest * 127LL / 2) : rest;

  struct TLie {
    const char *What;
    std::size_t Field; // 0: Offset, 4: Size
    std::int32_t Value;
    std::string Detail;
  };
  const std::vector<TLie> lies = {
      {"offset -1", 0, -1, "starts at -1, outside the file"},
      {"lowest offset", 0, MinInt, "starts at " + std::to_string(MinInt)},
      {"offset just past the end", 0, fileSize + 1,
       "starts at " + std::to_string(fileSize + 1) + ", outside the file"},
      {"highest offset", 0, MaxInt, "starts at " + std::to_string(MaxInt)},
      {"size -1", 4, -1, "has a negative size -1"},
      {"lowest size", 4, MinInt, "has a negative size " + std::to_string(MinInt)},
      {"size one more than the file can hold", 4, capacity + 1,
       "of " + std::to_string(capacity + 1) + " bytes does not fit in the " + std::to_string(rest) +
           " bytes after its offset"},
      {"highest size", 4, MaxInt, "of " + std::to_string(MaxInt) + " bytes does not fit"},
  };
  for (const TLie &lie : lies) {
    SCOPED_TRACE(lie.What);
    std::vector<std::byte> file = intact;
    PatchI32(file, entry.Position + lie.Field, lie.Value);
    EXPECT_FALSE(Load(file));
    ExpectFailureIn(c.Block, lie.Detail);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBlock, MalformedEntry, ::testing::ValuesIn(BlockCases()),
                         [](const auto &info) {
                           return BlockCaseName(info.param.Block, info.param.Encoded);
                         });

struct TCountCase {
  const char *Name;
  std::int32_t Count;
  std::string Reason; // "SIZE" stands for the file's size
};

void PrintTo(const TCountCase &c, std::ostream *os) {
  *os << c.Name;
}

class MalformedDirectoryCount : public Malformed,
                                public ::testing::WithParamInterface<TCountCase> {};

TEST_P(MalformedDirectoryCount, ADirectoryLargerThanTheFileOrNegativeFailsBeforeAnyBlock) {
  std::vector<std::byte> file = Assemble(Blocks(), true);
  PatchI32(file, 8, GetParam().Count);
  std::string reason = GetParam().Reason;
  if (const auto at = reason.find("SIZE"); at != std::string::npos)
    reason.replace(at, 4, std::to_string(file.size()));

  EXPECT_FALSE(Load(file));
  EXPECT_EQ(Db.ErrorReason(), reason);
  EXPECT_EQ(Statuses, std::vector<std::string>{"Loading Blocks"});
  EXPECT_EQ(Db.Blocks().Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, MalformedDirectoryCount,
    ::testing::Values(
        TCountCase{"Million", 1000000,
                   "Loading Blocks: the file is shorter than its directory of 1000000 entries "
                   "(SIZE bytes)"},
        TCountCase{"Highest", MaxInt,
                   "Loading Blocks: the file is shorter than its directory of 2147483647 entries "
                   "(SIZE bytes)"},
        TCountCase{"MinusOne", -1, "Loading Blocks: negative directory entry count -1"},
        TCountCase{"Lowest", MinInt, "Loading Blocks: negative directory entry count -2147483648"}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(Malformed, AnEmptyDirectoryLacksTheFirstBlock) {
  std::vector<std::byte> file = Assemble(Blocks(), false);
  PatchI32(file, 8, 0);
  EXPECT_FALSE(Load(file));
  EXPECT_EQ(Db.ErrorReason(), "Reading the current date: block \"general.dat\" not found");
  EXPECT_EQ(Statuses, std::vector<std::string>{"Loading Blocks"});
}

// Every entry of the directory claims the same stretch of the file, each as
// much as the stretch can hold: one block alone fits, but together they claim
// eleven times what the file can hold, which would make the load decode (and
// allocate for) the stretch again for every block.
TEST_F(Malformed, BlocksThatTogetherClaimMoreThanTheFileFailWhenTheTotalPassesIt) {
  for (const bool encoded : {false, true}) {
    SCOPED_TRACE(encoded ? "encoded" : "plain");
    const std::size_t directoryEnd = TSaveBuilder::EntryPosition(Stages.size());
    const std::size_t stretch = 20000; // runs of 127 zeros when encoded
    std::vector<std::byte> file(directoryEnd + stretch, std::byte{0});
    PatchI32(file, 0, encoded ? 4 : 3);
    PatchI32(file, 8, static_cast<std::int32_t>(Stages.size()));
    const auto size = static_cast<std::int32_t>(encoded ? stretch * 127 / 2 : stretch);
    for (std::size_t i = 0; i < Stages.size(); ++i) {
      const std::size_t entry = TSaveBuilder::EntryPosition(i);
      PatchI32(file, entry, static_cast<std::int32_t>(directoryEnd));
      PatchI32(file, entry + 4, size);
      for (std::size_t c = 0; c < Stages[i].Block.size(); ++c)
        file[entry + 8 + c] = static_cast<std::byte>(Stages[i].Block[c]);
    }
    if (encoded)
      for (std::size_t at = directoryEnd; at < file.size(); at += 2)
        file[at] = std::byte{0xFF};

    // "general.dat" takes less than the file can hold, the nations more than
    // what is left.
    EXPECT_FALSE(Load(file));
    const std::int64_t capacity =
        encoded ? static_cast<std::int64_t>(file.size()) * 127 / 2 : std::int64_t(file.size());
    EXPECT_EQ(Db.ErrorReason(), "Loading Nations: block \"nation.dat\" of " + std::to_string(size) +
                                    " bytes and the blocks read before it, " +
                                    std::to_string(size) + " bytes, hold more than the " +
                                    std::to_string(file.size()) + "-byte file can (" +
                                    std::to_string(capacity) + " bytes)");
    EXPECT_EQ(Statuses, AnnouncedUpTo("nation.dat"));
    EXPECT_EQ(Db.Nations().Count(), 0);
  }
}

// --- The contract block's header --------------------------------------------

struct THeaderCase {
  const char *Name;
  std::int32_t A;
  std::int32_t B;
  std::int32_t LastEntry; // the count in the last entry, when A > 0
  std::size_t Entries;    // 21-byte entries actually stored
  std::string Reason;     // empty: loads; "SIZE" stands for the block's size
};

void PrintTo(const THeaderCase &c, std::ostream *os) {
  *os << c.Name;
}

class MalformedContractHeader : public Malformed,
                                public ::testing::WithParamInterface<THeaderCase> {};

TEST_P(MalformedContractHeader, AHugeCountOrEntryNumberFailsTheContractStage) {
  const THeaderCase &c = GetParam();
  for (const bool encoded : {false, true}) {
    SCOPED_TRACE(encoded ? "encoded" : "plain");
    // The block as the writer makes it without entries, then the header
    // replaced: A, B, the stored entries (the last holding LastEntry), then
    // the records.
    std::vector<sample::TSaveBlock> blocks = Blocks();
    std::vector<std::byte> &data = DataOf(blocks, "contract.dat");
    std::vector<std::byte> header(8 + 21 * c.Entries);
    PatchI32(header, 0, c.A);
    PatchI32(header, 4, c.B);
    if (c.Entries > 0)
      PatchI32(header, 8 + 21 * (c.Entries - 1) + 17, c.LastEntry);
    data.erase(data.begin(), data.begin() + 8);
    data.insert(data.begin(), header.begin(), header.end());
    std::string reason = c.Reason;
    if (const auto at = reason.find("SIZE"); at != std::string::npos)
      reason.replace(at, 4, std::to_string(data.size()));

    const bool loaded = Load(Assemble(blocks, encoded));
    if (reason.empty()) {
      ASSERT_TRUE(loaded) << Db.ErrorReason();
      EXPECT_EQ(Db.Contracts().Count(), ContractCount());
    } else {
      EXPECT_FALSE(loaded);
      EXPECT_EQ(Db.ErrorReason(), reason);
      EXPECT_EQ(Statuses, AnnouncedUpTo("contract.dat"));
      // Every earlier stage ran (the statuses), and the failure left nothing.
      EXPECT_FALSE(Db.Loaded());
      EXPECT_EQ(Db.Contracts().Count(), 0);
      EXPECT_EQ(Db.Staffs().Count(), 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Headers, MalformedContractHeader,
    ::testing::Values(
        THeaderCase{"HighestA", MaxInt, ContractCount(), 0, 0,
                    "Loading Contracts: a contract header of 2147483647 entries does not fit in "
                    "block \"contract.dat\" of SIZE bytes"},
        THeaderCase{"AOneEntryTooMany", 1 + (ContractCount() * 80) / 21, ContractCount(), 0, 0,
                    "Loading Contracts: a contract header of " +
                        std::to_string(1 + (ContractCount() * 80) / 21) +
                        " entries does not fit in block \"contract.dat\" of SIZE bytes"},
        THeaderCase{"LowestAUsesB", MinInt, ContractCount(), 0, 0, ""},
        THeaderCase{"HighestB", 0, MaxInt, 0, 0,
                    "Loading Contracts: 2147483647 contracts do not fit in block "
                    "\"contract.dat\" of SIZE bytes"},
        THeaderCase{"BOneTooMany", 0, ContractCount() + 1, 0, 0,
                    "Loading Contracts: " + std::to_string(ContractCount() + 1) +
                        " contracts do not fit in block \"contract.dat\" of SIZE bytes"},
        THeaderCase{"LowestB", 0, MinInt, 0, 0,
                    "Loading Contracts: negative contract count -2147483648"},
        THeaderCase{"HighestCountInTheLastEntry", 2, ContractCount(), MaxInt, 2,
                    "Loading Contracts: 2147483647 contracts do not fit in block "
                    "\"contract.dat\" of SIZE bytes"},
        THeaderCase{"NegativeCountInTheLastEntry", 1, ContractCount(), -7, 1,
                    "Loading Contracts: negative contract count -7"}),
    [](const auto &info) { return std::string(info.param.Name); });

// --- A run cut off by the end of the file -----------------------------------

TEST_F(Malformed, ARunCutOffAtTheEndOfTheFileLeavesAZeroInItsPlace) {
  // The last contract's last byte (its squad status) is above 128, so the
  // encoder stores it as a run: the file ends with that run's two bytes.
  sample::TWorld world = World();
  world.Contracts.back().SquadStatus = 200;
  std::vector<sample::TSaveBlock> blocks = sample::BuildBlocks(world);
  const auto contracts = std::find_if(blocks.begin(), blocks.end(),
                                      [](const auto &b) { return b.Name == "contract.dat"; });
  std::rotate(contracts, contracts + 1, blocks.end()); // stored last
  std::vector<std::byte> file = Assemble(blocks, true);
  ASSERT_EQ(file.back(), std::byte{200});
  ASSERT_EQ(file[file.size() - 2], std::byte{0x81});

  ASSERT_TRUE(Load(file)) << Db.ErrorReason();
  ASSERT_EQ(Db.Contracts().Count(), ContractCount());
  EXPECT_EQ(Db.Contracts().Items(ContractCount() - 1).SquadStatus, 200);

  file.pop_back(); // the run keeps its length byte and loses its value
  ASSERT_TRUE(Load(file)) << Db.ErrorReason();
  ASSERT_EQ(Db.Contracts().Count(), ContractCount());
  const TContractRecord &last = Db.Contracts().Items(ContractCount() - 1);
  EXPECT_EQ(last.SquadStatus, 0);
  EXPECT_EQ(last.TransferStatus, World().Contracts.back().TransferStatus);
  EXPECT_EQ(Statuses.back(), "Loading Contracts");
}

} // namespace
} // namespace talvoran
