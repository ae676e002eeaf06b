/*
 * Checks the steps that lead from a save file's first bytes to one usable block: reading the
 * 12-byte header, making sure the directory fits in the file, finding an entry by name and making
 * sure its block fits too. Failures are expected as TLoadError, and for the block checks the exact
 * message is compared, since it carries the numbers that explain the refusal.
 */
#include "data/block_directory.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/load_error.h"
#include "save_builder.h"

namespace talvoran {
namespace {

TBlockRecord Block(std::string_view name, std::int32_t offset = 0, std::int32_t size = 0) {
  TBlockRecord block;
  block.Name.Assign(name);
  block.Offset = offset;
  block.Size = size;
  return block;
}

TEST(FindBlock, MatchesTheWholeNameExactlyAndTakesTheFirst) {
  TBlocks blocks;
  // Two near misses come before the match, one differing in case and one with a longer name, so a
  // looser comparison would return offset 1 or 2 instead of 3.
  blocks.Add(Block("Nation.dat", 1));
  blocks.Add(Block("nation.dat.bak", 2));
  blocks.Add(Block("nation.dat", 3));
  blocks.Add(Block("nation.dat", 4));
  blocks.Add(Block(std::string(260, 'x'), 5));

  EXPECT_EQ(FindBlock(blocks, "nation.dat").Offset, 3);
  EXPECT_EQ(FindBlock(blocks, std::string(260, 'x')).Offset, 5);
  // The stored name has 260 characters, so 259 of them are a mere prefix and must not match.
  EXPECT_THROW(FindBlock(blocks, std::string(259, 'x')), TLoadError);
  EXPECT_THROW(FindBlock(blocks, "NATION.DAT"), TLoadError);
  try {
    FindBlock(blocks, "club.dat");
    ADD_FAILURE() << "no error";
  } catch (const TLoadError &e) {
    EXPECT_STREQ(e.what(), "block \"club.dat\" not found");
  }
}

struct TFitCase {
  const char *Name;
  std::int32_t Offset;
  std::int32_t Size;
  std::size_t FileSize;
  bool Compressed;
  std::optional<std::string> Error; // none: the block fits
};

class CheckBlockFitsTest : public ::testing::TestWithParam<TFitCase> {};

TEST_P(CheckBlockFitsTest, AcceptsWhatTheFileCanHoldOnly) {
  const TFitCase &c = GetParam();
  const TBlockRecord block = Block("b.dat", c.Offset, c.Size);
  if (!c.Error) {
    EXPECT_NO_THROW(CheckBlockFits(block, c.FileSize, c.Compressed));
    return;
  }
  try {
    CheckBlockFits(block, c.FileSize, c.Compressed);
    ADD_FAILURE() << "no error";
  } catch (const TLoadError &e) {
    EXPECT_EQ(e.what(), *c.Error);
  }
}

// A plain block may take up the bytes left after its offset: 1000 - 100 = 900. In an encoded file
// two bytes can stand for a run of up to 127, so the limit is the bytes left times 127 / 2,
// rounded down: 2 bytes allow 127, and 3 bytes allow 190 (from 190.5). An offset equal to the file
// size is accepted for an empty block.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckBlockFitsTest,
    ::testing::Values(
        TFitCase{"PlainToTheLastByte", 100, 900, 1000, false, std::nullopt},
        TFitCase{"PlainOneByteOver", 100, 901, 1000, false,
                 "block \"b.dat\" of 901 bytes does not fit in the 900 bytes after its offset 100"},
        TFitCase{"EmptyAtTheEnd", 1000, 0, 1000, false, std::nullopt},
        TFitCase{"OffsetPastTheEnd", 1001, 0, 1000, true,
                 "block \"b.dat\" starts at 1001, outside the file (1000 bytes)"},
        TFitCase{"NegativeOffset", -1, 0, 1000, false,
                 "block \"b.dat\" starts at -1, outside the file (1000 bytes)"},
        TFitCase{"NegativeSize", 0, -8, 1000, true, "block \"b.dat\" has a negative size -8"},
        // Two encoded bytes yield at most 127: 63.5 times the bytes left.
        TFitCase{"EncodedAtTheBound", 998, 127, 1000, true, std::nullopt},
        TFitCase{"EncodedOverTheBound", 998, 128, 1000, true,
                 "block \"b.dat\" of 128 bytes does not fit in the 2 bytes after its offset 998"},
        TFitCase{"EncodedOddRest", 997, 190, 1000, true, std::nullopt},
        TFitCase{"EncodedOddRestOver", 997, 191, 1000, true,
                 "block \"b.dat\" of 191 bytes does not fit in the 3 bytes after its offset 997"}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(FileHeader, OnlyFormatWordFourMeansEncoded) {
  for (const std::int32_t word : {3, 4, 5, 0, -4}) {
    auto file = test::AsBytes(test::TBytes(12, 0));
    test::PatchI32(file, 0, word);
    // The entry count is the third word, at byte 8; the word at byte 4 stays 0 and has no effect
    // on the two fields checked.
    test::PatchI32(file, 8, 17);
    const TFileHeader header = ReadFileHeader(file);
    EXPECT_EQ(header.Compressed, word == 4) << word;
    EXPECT_EQ(header.EntryCount, 17);
  }
  EXPECT_THROW(ReadFileHeader(test::AsBytes(test::TBytes(11, 0))), TLoadError);
}

TEST(DirectoryFit, CountMustBeNonNegativeAndHeldByTheFile) {
  EXPECT_NO_THROW(CheckDirectoryFits(0, 12));
  EXPECT_NO_THROW(CheckDirectoryFits(2, 12 + 2 * 268));
  // Two entries need 12 + 2 * 268 = 548 bytes, so 547 is one too few.
  EXPECT_THROW(CheckDirectoryFits(2, 12 + 2 * 268 - 1), TLoadError);
  EXPECT_THROW(CheckDirectoryFits(-1, 1000), TLoadError);
  // This count times 268 exceeds 32 bits and would wrap to -268, which would seem to fit; the size
  // has to be computed in a wider type or by division.
  EXPECT_THROW(CheckDirectoryFits(0x7FFFFFFF, 1000), TLoadError);
}

} // namespace
} // namespace talvoran
