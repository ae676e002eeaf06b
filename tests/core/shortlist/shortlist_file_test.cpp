// A shortlist's JSON file: what is written reads back the same (order, texts
// beyond ASCII and with quotes and line breaks, dates with their leap-year
// flag), a hand-written file with only what is needed, and every bad file
// refused with one line naming the place and the fault.
#include "shortlist/shortlist_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace talvoran {
namespace {

// Checks the three parts of each date one by one. The leap-year flag is compared too, although it
// plays no part in telling persons apart, because a file must give it back unchanged. The checks
// do not stop at the first difference, so one run shows every field that was lost.
void ExpectSameEntry(const TShortlistEntry &a, const TShortlistEntry &b) {
  EXPECT_EQ(a.ID, b.ID);
  EXPECT_EQ(a.DateOfBirth.Day, b.DateOfBirth.Day);
  EXPECT_EQ(a.DateOfBirth.Year, b.DateOfBirth.Year);
  EXPECT_EQ(a.DateOfBirth.LeapYear, b.DateOfBirth.LeapYear);
  EXPECT_EQ(a.Name, b.Name);
  EXPECT_EQ(a.Note, b.Note);
  EXPECT_EQ(a.Added.Day, b.Added.Day);
  EXPECT_EQ(a.Added.Year, b.Added.Year);
  EXPECT_EQ(a.Added.LeapYear, b.Added.LeapYear);
}

TEST(ShortlistFile, WhatIsWrittenReadsBackTheSameInOrder) {
  // The IDs -7, 2147483647 and 12 are in no sorted order, so a reader or writer that sorted them
  // would fail. The second entry takes the largest 32-bit ID, the last year 65535, day 0 and empty
  // texts.
  TShortlist list{
      "Sommer \u2013 J\u00F6rg's \"picks\"",
      {{-7, {365, 1988, 1}, "\u00C5berg, J\u00F6rg", "quick\nleft foot \\ \"10\"", {249, 2005, 0}},
       {2147483647, {0, 65535, 0}, "", "", {0, 0, 0}},
       {12, {40, 1985, 0}, "Berg, Ole", "\u2605", {250, 2004, 1}}}};
  // Kept in a variable because its line breaks are counted below. The break inside the first note
  // has to be written as an escape: a raw one would raise the count from 8 to 9.
  const std::string json = ShortlistJson(list);
  const auto read = ParseShortlist(json, "s.json");
  ASSERT_TRUE(read.Ok()) << read.Error().Text();
  EXPECT_EQ(read.Value().Name, list.Name);
  // Stops the test on a wrong count, since the loop below indexes three entries.
  ASSERT_EQ(read.Value().Entries.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i)
    ExpectSameEntry(read.Value().Entries[i], list.Entries[i]);
  // One entry per line, so a long list stays easy to read and to compare.
  EXPECT_EQ(std::count(json.begin(), json.end(), '\n'), 8);

  const auto empty = ParseShortlist(ShortlistJson({"Empty", {}}), "e.json");
  ASSERT_TRUE(empty.Ok()) << empty.Error().Text();
  EXPECT_TRUE(empty.Value().Entries.empty());
}

TEST(ShortlistFile, AHandWrittenEntryNeedsOnlyItsIdAndBirthDate) {
  const auto read = ParseShortlist(
      R"({"name": "Mine", "entries": [{"id": 5, "born": {"year": 1990, "day": 3}}]})", "m.json");
  ASSERT_TRUE(read.Ok()) << read.Error().Text();
  // The keys left out read back as empty texts, a leap-year flag of 0 and a default added date.
  ExpectSameEntry(read.Value().Entries.at(0), {5, {3, 1990, 0}, "", "", {}});
  // The list of entries may be missing altogether, while a missing name is refused.
  const auto noEntries = ParseShortlist(R"({"name": "Bare"})", "b.json");
  ASSERT_TRUE(noEntries.Ok()) << noEntries.Error().Text();
  EXPECT_TRUE(noEntries.Value().Entries.empty());
}

struct TBadFile {
  std::string Json;
  // The whole message, file name included. The place is a line and column where the text itself
  // cannot be parsed, otherwise a path of keys and positions counted from 0.
  std::string Error;
};

class ShortlistFileErrors : public ::testing::TestWithParam<TBadFile> {};

TEST_P(ShortlistFileErrors, NameThePlaceAndTheFault) {
  const auto read = ParseShortlist(GetParam().Json, "s.json");
  // Has to stop here on a good read, as there would be no error to compare.
  ASSERT_FALSE(read.Ok());
  EXPECT_EQ(read.Error().Text(), GetParam().Error);
}

// A list whose second entry is body.
std::string WithEntry(const std::string &body) {
  // The raw text stops after the first entry's comma, so body lands at /entries/1. The first
  // entry's ID 1 and day 1 of 1990 are what the duplicate case repeats.
  return R"({"name": "L", "entries": [{"id": 1, "born": {"year": 1990, "day": 1}}, )" + body + "]}";
}

// Columns count from 1: in the second line of the first case, two blanks, nine characters of
// quoted key and one blank put the bracket at column 13. In a path, a slash within a key is
// written ~1 and a tilde ~0, and a line break is escaped to keep the message on one line. The ID
// 18446744073709551615 would turn into a valid -1 if it were cut to a signed number before the
// range check.
INSTANTIATE_TEST_SUITE_P(
    Files, ShortlistFileErrors,
    ::testing::Values(
        TBadFile{"{\"name\": \"L\",\n  \"entries\" []}",
                 "s.json: line 2, column 13: a colon was expected"},
        TBadFile{"[1, 2]", "s.json: /: expected an object"},
        TBadFile{"{\"entries\": []}", "s.json: \"name\" is missing"},
        TBadFile{"{\"name\": \"\"}", "s.json: /name: a shortlist needs a name"},
        TBadFile{"{\"name\": 5}", "s.json: /name: expected a text"},
        TBadFile{"{\"name\": \"L\", \"entries\": {}}",
                 "s.json: /entries: expected a list of entries"},
        TBadFile{"{\"name\": \"L\", \"nmae\": \"x\"}", "s.json: /nmae: unknown key"},
        TBadFile{"{\"name\": \"L\", \"a/b~\\n\": 1}", "s.json: /a~1b~0\\n: unknown key"},
        TBadFile{WithEntry("{\"born\": {\"year\": 1990, \"day\": 1}}"),
                 "s.json: /entries/1: \"id\" is missing"},
        TBadFile{WithEntry("{\"id\": 2}"), "s.json: /entries/1: \"born\" is missing"},
        TBadFile{WithEntry("{\"id\": 2147483648, \"born\": {\"year\": 1990, \"day\": 1}}"),
                 "s.json: /entries/1/id: 2147483648 is not within -2147483648..2147483647"},
        TBadFile{
            WithEntry("{\"id\": 18446744073709551615, \"born\": {\"year\": 1990, \"day\": 1}}"),
            "s.json: /entries/1/id: 18446744073709551615 is not within "
            "-2147483648..2147483647"},
        TBadFile{WithEntry("{\"id\": \"2\", \"born\": {\"year\": 1990, \"day\": 1}}"),
                 "s.json: /entries/1/id: expected a whole number within -2147483648..2147483647"},
        TBadFile{WithEntry("{\"id\": 2, \"born\": {\"year\": 1990, \"day\": 366}}"),
                 "s.json: /entries/1/born/day: 366 is not within 0..365"},
        TBadFile{WithEntry("{\"id\": 2, \"born\": {\"year\": 1990}}"),
                 "s.json: /entries/1/born: \"day\" is missing"},
        TBadFile{WithEntry("{\"id\": 2, \"born\": {\"year\": 1990, \"day\": 1}, \"note\": 3}"),
                 "s.json: /entries/1/note: expected a text"},
        TBadFile{
            WithEntry("{\"id\": 2, \"born\": {\"year\": 1990, \"day\": 1}, \"added\": {\"year\": "
                      "-1, \"day\": 0}}"),
            "s.json: /entries/1/added/year: -1 is not within 0..65535"},
        TBadFile{WithEntry("{\"id\": 2, \"born\": \"1990-01-02\"}"),
                 "s.json: /entries/1/born: expected an object"},
        // The leap-year flag is no part of who he is.
        TBadFile{WithEntry("{\"id\": 1, \"born\": {\"year\": 1990, \"day\": 1, \"leap-year\": 1}}"),
                 "s.json: /entries/1: the same person as /entries/0"},
        TBadFile{"{\"name\": \"L\xFF\"}", "s.json: line 1, column 12: the text is not UTF-8"}));

} // namespace
} // namespace talvoran
