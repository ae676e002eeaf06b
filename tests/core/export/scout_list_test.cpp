/*
 * Checks the saved scout list byte by byte against a file built by hand: a constant head ending in
 * the number of persons, one 45-byte record per person, and a closing block. The fixture fills a
 * world with persons, saves its contents through ReplaceFile and reads the file back. Further
 * tests hold that records follow the list's order, not the sorted display, and that a failed save
 * reports its cause and leaves the folder as it was.
 */
#include "export/scout_list.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "export/export_error.h"
#include "export/safe_file.h"
#include "export_fixture.h"
#include "results/columns.h"
#include "results/sorting.h"

namespace talvoran::testing {
namespace {

// The file's constant parts, as the game's format has them.
std::string Head(std::string_view countHex) {
  // 6 + 15 + 86 + 15 + 237 + 8 + 4 = 371 bytes, so the first person starts at offset 371. countHex
  // is the number of persons in four bytes, lowest byte first.
  return Hex("9E 4A 02 00 01 04") + "Talvoran Search" + std::string(86, '\0') + "Anonymous Owner" +
         std::string(237, '\0') + Hex("7E 68 00 00 FA 00 00 00") + Hex(countHex);
}

std::string Closing(bool interested) {
  // 5 bytes, the 2 that depend on interested, then 179 more: 186 in all. The pair thus lies 5
  // bytes into the block.
  return Hex("81 00 14 14 84") + (interested ? Hex("28 AB") : Hex("A8 AA")) +
         Hex("44 10 00 00 00 00 00 00 00 "
             "00 00 80 00 00 00 00 00 FF FF FF FF FF 01 FF FF "
             "FF FF FF 00 05 01 01 01 01 01 01 01 01 01 01 01 "
             "01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 "
             "01 01 01 01 14 14 14 14 14 14 14 14 14 14 14 14 "
             "14 14 14 14 14 14 14 14 14 14 14 14 14 14 14 14 "
             "14 14 14 00 00 01 01 01 01 01 01 01 01 01 01 01 "
             "01 14 14 14 14 14 14 14 14 14 14 14 14 00 00 00 "
             "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
             "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
             "00 81 00 00 00 04 00 00 00 FF FF 00 00 00 00 01 "
             "00 01 FF FF FF FF F2 FF FF F2");
}

std::string Padding() {
  return std::string(20, '\0') + Hex("FF");
}

std::uintmax_t ExpectedSize(std::size_t persons) {
  // 371 bytes of Head and 186 of Closing make 557; each person adds 24 bytes of fields and 21 of
  // Padding. Three persons give 557 + 135 = 692.
  return 557 + 45 * persons;
}

class ScoutListTest : public ::testing::Test {
protected:
  std::string Save(bool interested = false) {
    SaveScoutList(Target, interested);
    return ReadBytes(Target);
  }
  void SaveScoutList(const fs::path &target, bool interested, TSafeFileOptions options = {}) {
    ReplaceFile(
        target, [&](TOutput &out) { TScoutList(World.Contents).Write(out, interested); }, options);
  }

  TExportWorld World;
  TScratchDir Dir;
  // Initialised from Dir, so it has to stay declared after it.
  fs::path Target = Dir.File("scouted.pls");
};

TEST_F(ScoutListTest, OnePersonMakesThe602ByteFile) {
  TStaffRecord person;
  person.ID = 0x01020304;
  person.FirstName = World.FirstName("Marcos", 0x11223344);
  person.SecondName = World.SecondName("Evangelista", 0x0A0B);
  person.CommonName = World.CommonName("Cafu", 7);
  person.DateOfBirth = {.Day = 0x0135, .Year = 1970, .LeapYear = 0};
  World.Add(person);

  // Fields in file order: first, second and common name record, ID, then day and year in two bytes
  // each and the leap-year value in four. Year 1970 is 0x07B2 and goes out as B2 07.
  const std::string expected = Head("01 00 00 00") +
                               Hex("44 33 22 11  0B 0A 00 00  07 00 00 00  04 03 02 01 "
                                   "35 01 B2 07  00 00 00 00") +
                               Padding() + Closing(false);

  const std::string file = Save();
  EXPECT_EQ(file.size(), 602u);
  EXPECT_EQ(file, expected);
}

TEST_F(ScoutListTest, SeveralPersonsInListOrderWithMissingAndEmptyNames) {
  TStaffRecord named;
  named.ID = 100;
  named.FirstName = World.FirstName("Alan", 1);
  named.SecondName = World.SecondName("Shearer", 2);
  named.DateOfBirth = {.Day = 365, .Year = 1972, .LeapYear = 1};
  World.Add(named);

  // No name record at all: the game gets -1 for each missing one.
  TStaffRecord unnamed;
  unnamed.ID = -2;
  unnamed.DateOfBirth = {.Day = 0, .Year = 0xFFFF, .LeapYear = -1};
  World.Add(unnamed);

  // A common-name record whose text is empty is still that record.
  TStaffRecord emptyCommon;
  emptyCommon.ID = 0x7FFFFFFF;
  emptyCommon.FirstName = World.FirstName("Ryan", 3);
  emptyCommon.SecondName = World.SecondName("Giggs", 4);
  // Record number 300 is 0x012C, written as 2C 01 00 00, where a missing record would give FF FF
  // FF FF.
  emptyCommon.CommonName = World.CommonName("", 300);
  World.Add(emptyCommon);

  const std::string expected =
      Head("03 00 00 00") +
      Hex("01 00 00 00  02 00 00 00  FF FF FF FF  64 00 00 00  6D 01 B4 07  01 00 00 00") +
      Padding() +
      Hex("FF FF FF FF  FF FF FF FF  FF FF FF FF  FE FF FF FF  00 00 FF FF  FF FF FF FF") +
      Padding() +
      Hex("03 00 00 00  04 00 00 00  2C 01 00 00  FF FF FF 7F  00 00 00 00  00 00 00 00") +
      Padding() + Closing(false);

  const std::string file = Save();
  EXPECT_EQ(file.size(), ExpectedSize(3));
  EXPECT_EQ(file, expected);
}

// The "interested" option flips exactly two bytes of the closing block,
// wherever the block lands.
class ScoutListInterested : public ScoutListTest, public ::testing::WithParamInterface<int> {};

TEST_P(ScoutListInterested, ChangesExactlyTheTwoFilterBytes) {
  const int persons = GetParam();
  for (int i = 0; i < persons; ++i) {
    TStaffRecord person;
    person.ID = i;
    person.FirstName = World.FirstName("First", i);
    person.SecondName = World.SecondName("Second", i);
    World.Add(person);
  }

  const std::string plain = Save(false);
  const std::string interested = Save(true);

  // Both sizes are asserted first, because the loop indexes interested by plain's length and
  // substr throws past the end.
  ASSERT_EQ(plain.size(), ExpectedSize(persons));
  ASSERT_EQ(interested.size(), plain.size());
  std::vector<std::size_t> differing;
  for (std::size_t i = 0; i < plain.size(); ++i)
    if (plain[i] != interested[i])
      differing.push_back(i);
  // 371 bytes of head plus 5 into the closing block, moved on by 45 per person: 376 for an empty
  // list, 1501 for 25 persons.
  const std::size_t at = 376 + 45 * static_cast<std::size_t>(persons);
  EXPECT_EQ(differing, (std::vector<std::size_t>{at, at + 1}));
  EXPECT_EQ(plain.substr(at, 2), Hex("A8 AA"));
  EXPECT_EQ(interested.substr(at, 2), Hex("28 AB"));
}

INSTANTIATE_TEST_SUITE_P(ListSizes, ScoutListInterested, ::testing::Values(0, 1, 3, 25));

TEST_F(ScoutListTest, ASortedListIsStillWrittenInListOrder) {
  const std::vector<std::string_view> names = {"Zola", "Adams", "Moore"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    TStaffRecord person;
    person.ID = static_cast<std::int32_t>(i + 1);
    person.CommonName = World.CommonName(names[i], 0);
    World.Add(person);
  }
  // What the user sees: sorted by name, which is not the list's order.
  ASSERT_EQ(SortedRows(World.Contents, NameColumn, TSortDirection::Ascending),
            (std::vector<std::int32_t>{1, 2, 0}));

  const std::string file = Save();

  ASSERT_EQ(file.size(), ExpectedSize(3));
  // The ID follows three 4-byte name fields, hence + 12. Each ID is the list position plus 1, so
  // the file must read 1, 2, 3 although the display shows 2, 3, 1.
  for (std::size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(file.substr(371 + 45 * i + 12, 4), std::string({char(i + 1), 0, 0, 0}));
}

TEST_F(ScoutListTest, AFailureMidwayKeepsTheOldListAndReachesTheCaller) {
  WriteBytes(Target, "previous scout list");
  // Ten persons make 557 + 450 = 1007 bytes, so the limit of 500 falls inside the third record
  // (offsets 461 to 505).
  for (int i = 0; i < 10; ++i) {
    TStaffRecord person;
    person.ID = i;
    World.Add(person);
  }
  try {
    SaveScoutList(Target, false, TSafeFileOptions{.FailAfterBytes = 500});
    FAIL() << "the save succeeded";
  } catch (const TExportError &error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot write file " + Target.string() + ": " +
                  std::error_code(ENOSPC, std::generic_category()).message());
  }
  EXPECT_EQ(ReadBytes(Target), "previous scout list");
  // The single entry shows that no temporary file stays beside the old list.
  EXPECT_EQ(Dir.Entries(), std::vector<std::string>{"scouted.pls"});
}

TEST_F(ScoutListTest, AFileThatCannotBeCreatedIsReportedWithItsPath) {
  // The parent folder does not exist and the save must not create it. The error text holds the
  // path alone, without a system reason.
  const fs::path target = Dir.File("no such folder") / "list.pls";
  try {
    SaveScoutList(target, false);
    FAIL() << "the save succeeded";
  } catch (const TExportError &error) {
    EXPECT_EQ(std::string(error.what()), "Cannot create file " + target.string());
  }
  EXPECT_TRUE(Dir.Entries().empty());
}

} // namespace
} // namespace talvoran::testing
