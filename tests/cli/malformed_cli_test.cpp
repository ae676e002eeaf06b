// A damaged saved game on the command line: the hand-made save with its
// directory cut short, a block placed past the end of the file, a negative
// block size or an impossible contract count. The tool exits with 1, prints
// nothing on stdout and gives the loader's reason, naming the failed stage,
// on stderr.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "data/database.h"

namespace talvoran::clitest {
namespace {

void PutI32(std::vector<std::byte> &bytes, std::size_t pos, std::int32_t value) {
  for (std::size_t i = 0; i < 4; ++i)
    bytes[pos + i] = static_cast<std::byte>(static_cast<std::uint32_t>(value) >> (8 * i));
}

// The position of block's directory entry (Offset; Size follows it).
std::size_t EntryOf(const std::vector<std::byte> &file, const std::string &block) {
  for (std::size_t at = 12; at + 268 <= file.size(); at += 268)
    if (std::string(reinterpret_cast<const char *>(&file[at + 8])) == block)
      return at;
  throw std::out_of_range("no block " + block);
}

struct TDamageCase {
  const char *Name;
  std::function<void(std::vector<sample::TSaveBlock> &)> DamageBlocks;
  std::function<void(std::vector<std::byte> &)> DamageFile;
  std::string Stage; // the reason's start
};

void PrintTo(const TDamageCase &c, std::ostream *os) {
  *os << c.Name;
}

class MalformedCli : public ::testing::TestWithParam<TDamageCase> {};

TEST_P(MalformedCli, ExitsWithOneAndTheLoadersReason) {
  const TDamageCase &c = GetParam();
  std::vector<sample::TSaveBlock> blocks = sample::BuildBlocks(HandWorld());
  if (c.DamageBlocks)
    c.DamageBlocks(blocks);
  std::vector<std::byte> file = sample::AssembleSave(blocks, true);
  if (c.DamageFile)
    c.DamageFile(file);
  const TTempDir dir;
  const std::string path = (dir / "damaged.sav").string();
  sample::WriteBytesFile(path, file);

  TXelDatabase database;
  ASSERT_FALSE(database.Load(path));
  const std::string reason = database.ErrorReason();
  ASSERT_EQ(reason.rfind(c.Stage, 0), 0u) << reason;

  const std::vector<std::vector<std::string>> commands = {{"info", path},
                                                          {"search", path, "--format", "csv"}};
  for (const auto &args : commands) {
    const TProcessResult result = RunCli(args);
    EXPECT_EQ(result.Status, 1) << args[0];
    EXPECT_EQ(result.Out, "") << args[0];
    EXPECT_NE(result.Err.find(reason), std::string::npos) << result.Err;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Damage, MalformedCli,
    ::testing::Values(
        TDamageCase{"DirectoryCutShort", nullptr, [](auto &file) { file.resize(12 + 268 + 10); },
                    "Loading Blocks: "},
        TDamageCase{"ClubsPastTheEnd", nullptr,
                    [](auto &file) {
                      PutI32(file, EntryOf(file, "club.dat"),
                             static_cast<std::int32_t>(file.size()) + 100);
                    },
                    "Loading Clubs: "},
        TDamageCase{"NegativeStaffSize", nullptr,
                    [](auto &file) { PutI32(file, EntryOf(file, "staff.dat") + 4, -1); },
                    "Loading Staff: "},
        TDamageCase{"ImpossibleContractCount",
                    [](auto &blocks) {
                      const auto contracts =
                          std::find_if(blocks.begin(), blocks.end(),
                                       [](const auto &b) { return b.Name == "contract.dat"; });
                      PutI32(contracts->Data, 0, 0);
                      PutI32(contracts->Data, 4, std::numeric_limits<std::int32_t>::max());
                    },
                    nullptr, "Loading Contracts: "}),
    [](const auto &info) { return std::string(info.param.Name); });

} // namespace
} // namespace talvoran::clitest
