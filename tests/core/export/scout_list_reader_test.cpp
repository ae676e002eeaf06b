// Reading scout lists back: the program's own files (written by the writer,
// read back to the same persons in list order) and the game's (other texts,
// the "interested" closing block, none at all), and every damaged file
// refused with its reason.
#include "export/scout_list_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "export/scout_list.h"
#include "export_fixture.h"

namespace talvoran::testing {
namespace {

// Little-endian, low byte first: 2 becomes 02 00 00 00 and -5 becomes FB FF FF FF.
std::string Int32(std::int32_t value) {
  std::string bytes;
  for (int i = 0; i < 4; ++i)
    bytes.push_back(static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF));
  return bytes;
}

// Pads the text with NULs to exactly size bytes. The text must not be longer than size: the
// subtraction would wrap around and the string constructor would throw.
std::string Field(std::string_view text, std::size_t size) {
  return std::string(text) + std::string(size - text.size(), '\0');
}

// A file laid out by hand: header, title, owner, count, records, then
// whatever tail is given (a closing block, nothing, more).
std::string ListFile(std::string_view title, std::string_view owner, std::int32_t count,
                     const std::string &records, const std::string &tail) {
  // The parts before the records take 6 + 101 + 252 + 8 + 4 = 371 bytes and the count starts at
  // byte 367; the messages expected below contain both numbers, so they depend on this layout.
  return Hex("9E 4A 02 00 01 04") + Field(title, 101) + Field(owner, 252) +
         Hex("7E 68 00 00 FA 00 00 00") + Int32(count) + records + tail;
}

// A person record as the game writes it: name IDs that mean nothing here.
std::string Record(std::int32_t id, std::uint16_t day, std::uint16_t year, std::int32_t leap) {
  // The ID stands at byte 12 of the 45 in a record (16 + 2 + 2 + 4 + 20 + 1). Day and year are two
  // bytes each, low byte first: day 365 is 6D 01.
  std::string bytes = Int32(9) + Int32(8) + Int32(7) + Int32(id);
  bytes += static_cast<char>(day & 0xFF);
  bytes += static_cast<char>(day >> 8);
  bytes += static_cast<char>(year & 0xFF);
  bytes += static_cast<char>(year >> 8);
  return bytes + Int32(leap) + std::string(20, '\0') + Hex("FF");
}

std::string ClosingBlock(bool interested) {
  std::string block(scoutlist::ClosingBlock.begin(), scoutlist::ClosingBlock.end());
  // Bytes 5 and 6 are overwritten one for one, so the block keeps its length and only the
  // interested mark differs.
  if (interested)
    block.replace(5, 2, Hex("28 AB"));
  return block;
}

// The second record has a negative ID and a day above 255, so a reader that dropped the sign or
// the day's high byte would be caught.
const std::string TwoRecords = Record(100, 40, 1985, 0) + Record(-5, 365, 1988, 1);

TEST(ScoutListReader, ReadsBackWhatTheWriterWroteInListOrder) {
  TExportWorld world;
  // The IDs are out of order, so a reader or writer that sorted would fail, and the day made from
  // the ID (300 gives 30) ties each date to its person.
  for (const std::int32_t id : {300, 100, 200}) {
    TStaffRecord person;
    person.ID = id;
    person.DateOfBirth = {.Day = static_cast<std::uint16_t>(id / 10), .Year = 1990, .LeapYear = 0};
    world.Add(person);
  }
  for (const bool interested : {false, true}) {
    TStringOutput out;
    TScoutList(world.Contents).Write(out, interested);
    const auto read = ParseScoutList(out.Text(), "own.pls");
    ASSERT_TRUE(read.Ok()) << read.Error().Text();
    const TScoutListFile &list = read.Value();
    EXPECT_EQ(list.Title, "Talvoran Search");
    EXPECT_EQ(list.Owner, "Anonymous Owner");
    EXPECT_EQ(list.Interested, interested);
    ASSERT_EQ(list.Persons.size(), 3u);
    EXPECT_EQ(list.Persons[0], (TScoutListPerson{300, {30, 1990, 0}}));
    EXPECT_EQ(list.Persons[1], (TScoutListPerson{100, {10, 1990, 0}}));
    EXPECT_EQ(list.Persons[2], (TScoutListPerson{200, {20, 1990, 0}}));
  }
}

struct TReadCase {
  const char *What;
  std::string Bytes;
  std::optional<std::string> Title; // read when set, else refused
  bool Interested = false;
  std::size_t Persons = 0;
  // The whole message, with the file name given to ParseScoutList in front; compared only in
  // refused cases.
  std::string Error = {};
};

class ScoutListReaderCases : public ::testing::TestWithParam<TReadCase> {};

TEST_P(ScoutListReaderCases, ReadsOrRefusesWithTheReason) {
  const TReadCase &c = GetParam();
  const auto read = ParseScoutList(c.Bytes, "list.pls");
  if (!c.Title) {
    ASSERT_FALSE(read.Ok());
    EXPECT_EQ(read.Error().Text(), c.Error);
    return;
  }
  ASSERT_TRUE(read.Ok()) << read.Error().Text();
  EXPECT_EQ(read.Value().Title, *c.Title);
  EXPECT_EQ(read.Value().Interested, c.Interested);
  ASSERT_EQ(read.Value().Persons.size(), c.Persons);
  // The cases with two persons are built from TwoRecords, so one pair of expectations serves them.
  if (c.Persons == 2) {
    EXPECT_EQ(read.Value().Persons[0], (TScoutListPerson{100, {40, 1985, 0}}));
    EXPECT_EQ(read.Value().Persons[1], (TScoutListPerson{-5, {365, 1988, 1}}));
  }
}

// Random bytes that happen to be long enough for a header.
std::string Noise() {
  std::string bytes;
  // A fixed start value gives the same bytes on every run. The 900 bytes are more than the 371
  // needed before the records, so the refusal comes from the first bytes and not from the length.
  std::uint32_t state = 12345;
  for (int i = 0; i < 900; ++i) {
    state = state * 1103515245 + 12345;
    bytes.push_back(static_cast<char>(state >> 24));
  }
  return bytes;
}

// Three bytes of the right start count as truncated, while ten bytes of text are refused as no
// scout list: the start is judged before the length. Room for persons is what follows the first
// 371 bytes, divided by 45, so 60 bytes hold 1. With a count of 40 the closing block's bytes are
// counted as room too, which is why two records yield 6 players in the message. The counts -1 and
// 100001 lie just outside the limits.
INSTANTIATE_TEST_SUITE_P(
    Files, ScoutListReaderCases,
    ::testing::Values(
        TReadCase{"GameListWithOwnTextsAndInterestedBlock",
                  ListFile("Wonderkids \xE9t\xE9", "Rafa", 2, TwoRecords, ClosingBlock(true)),
                  "Wonderkids \xE9t\xE9", true, 2},
        // Bytes after a text's NUL are not part of it.
        TReadCase{"TextWithBytesAfterItsEnd",
                  ListFile(std::string("Main\0junk", 9), "", 2, TwoRecords, ClosingBlock(false)),
                  "Main", false, 2},
        TReadCase{"NoClosingBlock", ListFile("T", "O", 2, TwoRecords, ""), "T", false, 2},
        TReadCase{"MoreAfterTheClosingBlock",
                  ListFile("T", "O", 2, TwoRecords, ClosingBlock(true) + "tail"), "T", true, 2},
        TReadCase{"EmptyList", ListFile("T", "O", 0, "", ""), "T", false, 0},
        TReadCase{"Empty", "", std::nullopt, false, 0,
                  "list.pls: the file is empty, not a scout list"},
        TReadCase{"RandomBytes", Noise(), std::nullopt, false, 0,
                  "list.pls: not a scout list (it does not begin as one)"},
        TReadCase{"ATextFile", "Name;Age\r\n", std::nullopt, false, 0,
                  "list.pls: not a scout list (it does not begin as one)"},
        TReadCase{"CutInTheHeaderBytes", Hex("9E 4A 02"), std::nullopt, false, 0,
                  "list.pls: truncated: 3 bytes, fewer than the 371 before the first player"},
        TReadCase{"CutBeforeTheCount", ListFile("T", "O", 2, "", "").substr(0, 369), std::nullopt,
                  false, 0,
                  "list.pls: truncated: 369 bytes, fewer than the 371 before the first player"},
        TReadCase{"CutInARecord", ListFile("T", "O", 2, TwoRecords.substr(0, 60), ""), std::nullopt,
                  false, 0,
                  "list.pls: byte 367: the count, 2, is beyond the file, which holds 1 player"},
        TReadCase{"CountBeyondTheFile", ListFile("T", "O", 40, TwoRecords, ClosingBlock(false)),
                  std::nullopt, false, 0,
                  "list.pls: byte 367: the count, 40, is beyond the file, which holds 6 players"},
        TReadCase{"NegativeCount", ListFile("T", "O", -1, TwoRecords, ""), std::nullopt, false, 0,
                  "list.pls: byte 367: the count, -1, is not within 0..100000: not a scout list"},
        TReadCase{"CountAboveTheLimit", ListFile("T", "O", 100001, TwoRecords, ""), std::nullopt,
                  false, 0,
                  "list.pls: byte 367: the count, 100001, is not within 0..100000: not a scout "
                  "list"}),
    [](const ::testing::TestParamInfo<TReadCase> &info) { return std::string(info.param.What); });

TEST(ScoutListReader, AFileIsReadWholeOrRefusedWithItsName) {
  TScratchDir dir;
  const fs::path good = dir.File("good.pls");
  WriteBytes(good, ListFile("T", "O", 2, TwoRecords, ClosingBlock(false)));
  const auto read = ReadScoutList(good);
  ASSERT_TRUE(read.Ok()) << read.Error().Text();
  EXPECT_EQ(read.Value().Persons.size(), 2u);

  const auto missing = ReadScoutList(dir.File("missing.pls"));
  ASSERT_FALSE(missing.Ok());
  EXPECT_EQ(missing.Error().File, Utf8(dir.File("missing.pls")));
  EXPECT_NE(missing.Error().Reason.find("cannot be read"), std::string::npos);

  const fs::path huge = dir.File("huge.pls");
  // One byte over the limit. These zeros do not begin as a scout list either, so the expected
  // reason also shows that the size is checked first.
  WriteBytes(huge, std::string(MaxScoutListFileBytes + 1, '\0'));
  const auto tooLarge = ReadScoutList(huge);
  ASSERT_FALSE(tooLarge.Ok());
  EXPECT_EQ(tooLarge.Error().Reason, "larger than 8 MiB, not a scout list");
}

} // namespace
} // namespace talvoran::testing
