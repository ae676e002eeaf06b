// The output options of search and team: sorting, the five formats, --out,
// and the byte-for-byte match with the desktop program's writers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "cli_test_support.h"
#include "export/csv_writer.h"
#include "export/export_formats.h"
#include "export/output.h"
#include "export/scout_list.h"
#include "export/txt_writer.h"
#include "in_process.h"
#include "results/columns.h"
#include "results/sorting.h"
#include "text/ansi.h"

namespace talvoran::clitest {
namespace {

// Each test gets its own temporary folder and a freshly written save, so a test may add files to
// Dir without disturbing the others.
class ListOutput : public ::testing::Test {
protected:
  void SetUp() override { Save = WriteWorld(Dir, "hand.sav", HandWorld()); }

  // Returns the Name cells in the order the tool printed the rows, with flags added after the
  // fixed arguments. The status is checked with EXPECT because gtest's ASSERT macros cannot be
  // used in a function that returns a value.
  std::vector<std::string> Names(std::vector<std::string> flags) {
    std::vector<std::string> args = {"search", Save, "--columns", "Name", "--format", "json"};
    args.insert(args.end(), flags.begin(), flags.end());
    const TProcessResult result = RunCli(args);
    EXPECT_EQ(result.Status, 0) << result.Err;
    return JsonValues(result.Out, "Name");
  }

  TTempDir Dir;
  std::string Save;
};

TEST_F(ListOutput, SortAscendingIsTheFirstHeaderClick) {
  // Ascending on Age means the oldest first: the ages here are 33, 24, 20, 19 and 14. Anyone
  // changing the sort must keep this direction, since a plain column name and :asc both mean it.
  EXPECT_EQ(Names({"--sort", "Age"}),
            (std::vector<std::string>{"Kick, Free", Jorg, "One, Rover", "Oley", Lars}));
  EXPECT_EQ(Names({"--sort", "Age:asc"}), Names({"--sort", "Age"}));
  EXPECT_EQ(Names({"--sort", "Age:desc"}),
            (std::vector<std::string>{Lars, "Oley", "One, Rover", Jorg, "Kick, Free"}));
  EXPECT_EQ(Names({"--sort", "Name:desc"}),
            (std::vector<std::string>{Lars, Jorg, "One, Rover", "Oley", "Kick, Free"}));
}

TEST_F(ListOutput, EqualKeysKeepListOrderInBothDirections) {
  // Three players of clubs named "Varnholm", in staff order Jörg, Ole, Rover.
  EXPECT_EQ(Names({"--sort", "Club"}),
            (std::vector<std::string>{"Kick, Free", Lars, Jorg, "Oley", "One, Rover"}));
  EXPECT_EQ(Names({"--sort", "Club:desc"}),
            (std::vector<std::string>{Jorg, "Oley", "One, Rover", Lars, "Kick, Free"}));
}

TEST_F(ListOutput, JsonMapsEachChosenCaptionToItsCell) {
  const TProcessResult result =
      RunCli({"search", Save, "--columns", "Name,Club,Age", "--format", "json"});
  EXPECT_EQ(result.Status, 0);
  // The cells are strings, numbers included: an age is "33", not 33, and a player without a club
  // has an empty string rather than a missing key.
  const auto row = [](const char *name, const char *club, const char *age) {
    return nlohmann::ordered_json{{"Name", name}, {"Club", club}, {"Age", age}};
  };
  const nlohmann::ordered_json expected = {
      row("Kick, Free", "", "33"), row("Oley", "Varnholm", "19"),
      row("One, Rover", "Varnholm", "20"), row("\u00C5berg, J\u00F6rg", "Varnholm", "24"),
      row("\u00D8lsen, Lars", "K\u00F8lby", "14")};
  // No --sort is given, and the rows are expected by name, with the accented names last.
  EXPECT_EQ(ParseJson(result.Out), expected) << result.Out;
  EXPECT_TRUE(result.Out.ends_with("]\n"));
  // A search that finds nobody still prints a valid document, an empty array on one line.
  EXPECT_EQ(RunCli({"search", Save, "--name", "nobody", "--format", "json"}).Out, "[]\n");
}

// One row a line, so a long list can be read line by line: each line is the
// row's object as nlohmann/json writes it, escapes included.
TEST_F(ListOutput, JsonWritesEachRowOnALineOfItsOwn) {
  sample::TWorld world = HandWorld();
  world.Staffs[1].CommonName = world.AddCommonName("Big \"Q\" \\ \t\x01\x1F\x7F\x80\xE9");
  const std::string save = WriteWorld(Dir, "odd.sav", world);

  // Name is asked for twice, but an object can hold the key once, so each expected row has a
  // single Name, at its first position.
  const TProcessResult result =
      RunCli({"search", save, "--columns", "Name,Age,Name", "--sort", "Age", "--format", "json"});
  ASSERT_EQ(result.Status, 0) << result.Err;
  // dump() without arguments writes the compact form and leaves non-ASCII text as UTF-8, which
  // sets the exact bytes each row must have.
  const auto row = [](const std::string &name, const char *age) {
    return nlohmann::ordered_json{{"Name", name}, {"Age", age}}.dump();
  };
  EXPECT_EQ(result.Out, "[\n" + row("Kick, Free", "33") + ",\n" + row(Jorg, "24") + ",\n" +
                            row("One, Rover", "20") + ",\n" +
                            row("Big \"Q\" \\ \t\x01\x1F\x7F\u20AC\u00E9", "19") + ",\n" +
                            row(Lars, "14") + "\n]\n");
}

// A list long enough to be written on two threads: every row in its place,
// each cell as the list shows it, across the chunks.
TEST_F(ListOutput, JsonOfALongListHasEveryRowInOrder) {
  sample::TWorld world = HandWorld();
  // Values repeat on purpose of coverage: players i and i + 200 get the same abilities, so rows
  // with close or equal keys occur far apart. The second name holds a byte above ASCII, so every
  // added row needs conversion to UTF-8. The largest Value is 1000 * 4999 = 4999000.
  for (int i = 0; i < 5000; ++i) {
    const auto player = world.AddPlayer({.CurrentAbility = static_cast<std::uint16_t>(i % 200),
                                         .PotentialAbility = 200,
                                         .Attacker = 20});
    world.AddStaff({.ID = 5000 + i,
                    .FirstName = world.AddFirstName("F" + std::to_string(i)),
                    .SecondName = world.AddSecondName("S\xE9"),
                    .DateOfBirth = sample::MakeDate(static_cast<std::uint16_t>(10 + i % 300),
                                                    static_cast<std::uint16_t>(1970 + i % 20)),
                    .Value = 1000 * i,
                    .Player = player});
  }
  const std::string save = WriteWorld(Dir, "long.sav", world);
  // Must list the same captions in the same order as --columns below, because the expected rows
  // take their key order from it.
  const std::vector<std::string> captions = {"Name", "Value", "Scout Rating", "Age"};

  const TProcessResult result = RunCli({"search", save, "--columns", "Name,Value,Scout Rating,Age",
                                        "--sort", "Scout Rating", "--format", "json"});
  ASSERT_EQ(result.Status, 0) << result.Err;

  // The default criteria match the command line, which passes no filter, so both sides list the
  // same people.
  const TLoadedList list = SearchInProcess(save);
  const std::vector<std::int32_t> rows =
      SortedRows(*list.Contents, *FindColumn("Scout Rating"), TSortDirection::Ascending);
  // Guards the test itself: with a short list the comparison could pass without reaching the case
  // it is for.
  ASSERT_GT(rows.size(), 5000u);
  std::string expected = "[";
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // rows holds positions in the list, not staff indexes, so each person is looked up through
    // Items.
    const TStaffRecord &person = *list.Contents->Items(rows[r]);
    nlohmann::ordered_json row;
    for (const std::string &caption : captions)
      row[caption] = Windows1252ToUtf8(list.Contents->CellText(*FindColumn(caption), person));
    // The separator goes before each row: a bare line break for the first, a comma and line break
    // for the others. That leaves no comma after the last row.
    expected += (r == 0 ? "\n" : ",\n") + row.dump();
  }
  expected += "\n]\n";
  // The sizes are compared first because they give a short, readable failure. The texts are
  // compared inside EXPECT_TRUE, since EXPECT_EQ would print both long documents.
  EXPECT_EQ(result.Out.size(), expected.size());
  EXPECT_TRUE(result.Out == expected) << "the long list's JSON differs";
}

// Money in short form, still sorted by the amounts; plain without the flag.
TEST_F(ListOutput, ShortMoneyWritesValueInShortForm) {
  // Runs the same sorted search with and without the extra flag, so the two results differ only in
  // how the amounts are written.
  const auto values = [this](std::vector<std::string> flags) {
    std::vector<std::string> args = {"search", Save,    "--columns", "Name,Value",
                                     "--sort", "Value", "--format",  "json"};
    args.insert(args.end(), flags.begin(), flags.end());
    const TProcessResult result = RunCli(args);
    EXPECT_EQ(result.Status, 0) << result.Err;
    return JsonValues(result.Out, "Value");
  };
  EXPECT_EQ(
      values({"--short-money"}),
      (std::vector<std::string>{"\u00A31.5M", "\u00A3900K", "\u00A320K", "\u00A35K", "\u00A31K"}));
  EXPECT_EQ(values({}), (std::vector<std::string>{"1500000", "900000", "20000", "5000", "1000"}));
}

TEST_F(ListOutput, TableAlignsCharactersNotBytes) {
  const TProcessResult result = RunCli({"search", Save, "--columns", "Name,Age", "--sort", "Age"});
  EXPECT_EQ(result.Status, 0);
  EXPECT_EQ(result.Out, "Name         Age\n"
                        "-----------  ---\n"
                        "Kick, Free    33\n"
                        "\u00C5berg, J\u00F6rg   24\n"
                        "One, Rover    20\n"
                        "Oley          19\n"
                        "\u00D8lsen, Lars   14\n");
}

TEST_F(ListOutput, DefaultColumnsAndAllColumns) {
  const TProcessResult defaults = RunCli({"search", Save, "--format", "csv"});
  // Only the header row is compared: the text up to the first CR LF, which ends a row in this
  // format.
  EXPECT_EQ(defaults.Out.substr(0, defaults.Out.find("\r\n")),
            "Name;Nation;Club;Position;Ability;Pot Ability;Age;Value;Scout Rating");
  const TProcessResult all = RunCli({"search", Save, "--format", "csv", "--columns", "all"});
  std::string header;
  // The full header is built from the column table, so a new column needs no change here, while
  // the default set above is spelled out and must be updated by hand.
  for (const TColumnInfo &column : Columns())
    header += (header.empty() ? "" : ";") + std::string(column.Caption);
  EXPECT_EQ(all.Out.substr(0, all.Out.find("\r\n")), header);
}

// Format is both the --format value and the test's name, so it may hold only letters, digits and
// underscores. Csv picks the writer that makes the expected bytes.
struct TWriterCase {
  const char *Format;
  bool Csv;
};

// ListOutput already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class TextFiles : public ListOutput, public ::testing::WithParamInterface<TWriterCase> {};

TEST_P(TextFiles, SameBytesAsTheDesktopWriterForTheSameColumnsAndRows) {
  const TProcessResult result =
      RunCli({"search", Save, "--format", GetParam().Format, "--columns",
              "Name,Scout Rating,Value,Club,Nation", "--sort", "Scout Rating:desc"});
  ASSERT_EQ(result.Status, 0) << result.Err;

  const TLoadedList list = SearchInProcess(Save);
  // The same columns, in the same order, as the --columns argument above; the two must be changed
  // together.
  const std::vector<int> columns = {*FindColumn("Name"), *FindColumn("Scout Rating"),
                                    *FindColumn("Value"), *FindColumn("Club"),
                                    *FindColumn("Nation")};
  const auto rows =
      SortedRows(*list.Contents, *FindColumn("Scout Rating"), TSortDirection::Descending);
  TStringOutput expected;
  if (GetParam().Csv)
    TCSVWriter(*list.Contents, columns, rows).WriteList(expected);
  else
    TTXTWriter(*list.Contents, columns, rows).WriteList(expected);
  // Compared as bytes, before any conversion. In the literal below, the string is split after
  // \\xC5 because the letters "be" are hex digits and would be read as part of the escape.
  EXPECT_EQ(result.Out, expected.Text());
  // The file's own bytes, not UTF-8.
  EXPECT_NE(result.Out.find("\xC5"
                            "berg, J\xF6rg"),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Writers, TextFiles,
                         ::testing::Values(TWriterCase{"csv", true}, TWriterCase{"txt", false}),
                         [](const auto &info) { return std::string(info.param.Format); });

TEST_F(ListOutput, ScoutListKeepsListOrderWhateverTheSort) {
  const TLoadedList list = SearchInProcess(Save);
  for (const bool interested : {false, true}) {
    TStringOutput expected;
    // The writer gets the whole list and no sorted rows, so its output is in list order. The
    // command asks for Age:desc, and equal bytes show that the sort had no effect.
    TScoutList(*list.Contents).Write(expected, interested);
    std::vector<std::string> args = {"search", Save, "--format", "pls", "--sort", "Age:desc"};
    if (interested)
      args.push_back("--interested");
    const TProcessResult result = RunCli(args);
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Out, expected.Text()) << "interested " << interested;
    // With the five listed players this is 557 + 45 * 5 = 782 bytes, the same with and without
    // --interested.
    EXPECT_EQ(result.Out.size(), 557u + 45u * 5u);
  }
}

// The same list, the same dialect: only the byte-order mark and the texts'
// encoding differ from the classic file.
TEST_F(ListOutput, Utf8CsvIsTheClassicCsvInUtf8) {
  const std::vector<std::string> args = {"search", Save, "--format", "csv", "--columns", "all"};
  const TProcessResult classic = RunCli(args);
  ASSERT_EQ(classic.Status, 0);
  std::vector<std::string> utf8 = args;
  utf8.insert(utf8.end(), {"--encoding", "utf-8"});
  const TProcessResult converted = RunCli(utf8);
  EXPECT_EQ(converted.Status, 0) << converted.Err;
  // The expected text is the classic output converted as a whole, with the three bytes of the
  // UTF-8 byte-order mark in front. Separators, quoting and line ends therefore have to stay as
  // they were.
  EXPECT_EQ(converted.Out, "\xEF\xBB\xBF" + Windows1252ToUtf8(classic.Out));
  EXPECT_NE(converted.Out.find("\xC3\x85"
                               "berg, J\xC3\xB6rg"),
            std::string::npos);

  // Naming windows-1252 must equal leaving the option out, which pins it as the default encoding
  // for CSV.
  std::vector<std::string> explicitClassic = args;
  explicitClassic.insert(explicitClassic.end(), {"--encoding", "windows-1252"});
  EXPECT_EQ(RunCli(explicitClassic).Out, classic.Out);
}

// The workbook goes to --out, its sheet named after the list: "Player
// Search", or the club of a team listing. (Its cells are checked in the
// export tests.)
TEST_F(ListOutput, WorkbookIsNamedAfterTheList) {
  if (ExportFormatNamed("xlsx") == nullptr)
    GTEST_SKIP() << "this build has no workbook export";
  const std::filesystem::path path = Dir / "list.xlsx";
  // Writes a workbook with the given command, has the Python reader print it to a file and returns
  // that text. Both calls reuse the same two paths, so each result must be returned before the
  // next call overwrites them.
  const auto sheet = [&](std::vector<std::string> args) {
    args.insert(args.end(),
                {"--format", "xlsx", "--out", path.string(), "--columns", "Name,Scout Rating"});
    const TProcessResult result = RunCli(args);
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Out, "");
    const std::filesystem::path printed = Dir / "reader.out";
    // The paths are quoted so that a space in one of them does not split the shell command.
    const std::string command = std::string("\"") + TALVORAN_PYTHON3 + "\" \"" +
                                TALVORAN_WORKBOOK_READER + "\" \"" + path.string() + "\" > \"" +
                                printed.string() + "\"";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return ReadBytes(printed);
  };

  const std::string search = sheet({"search", Save});
  EXPECT_NE(search.find("\nsheet Player Search\n"), std::string::npos) << search;
  // Two columns were asked for, yet C1 is a third one: the workbook adds "Scout Rating Class"
  // after Scout Rating. The line breaks around the text make it match a whole line of the reader's
  // output.
  EXPECT_NE(search.find("\nC1 s 'Scout Rating Class' bold\n"), std::string::npos) << search;
  EXPECT_NE(search.find(" s '\xC3\x85"
                        "berg, J\xC3\xB6rg'\n"),
            std::string::npos)
      << search;
  const std::string team = sheet({"team", Save, "--club-index", "1"});
  EXPECT_NE(team.find("\nsheet K\xC3\xB8lby\n"), std::string::npos) << team;
}

// The parameter is the --format value. The workbook format is absent because this test compares
// with standard output, and the workbook goes to --out.
class OutFile : public ListOutput, public ::testing::WithParamInterface<const char *> {};

TEST_P(OutFile, WritesTheSameBytesAsStandardOutput) {
  const std::vector<std::string> args = {"search", Save, "--format", GetParam(), "--sort", "Value"};
  const TProcessResult toStdout = RunCli(args);
  ASSERT_EQ(toStdout.Status, 0);
  ASSERT_FALSE(toStdout.Out.empty());

  const std::filesystem::path path = Dir / "list.out";
  {
    // The inner block closes the stream, so the old content is on disk before the tool opens the
    // same path.
    std::ofstream old(path);
    old << "an older, much longer file that must be replaced entirely........................";
  }
  std::vector<std::string> withOut = args;
  withOut.insert(withOut.end(), {"--out", path.string()});
  const TProcessResult toFile = RunCli(withOut);
  EXPECT_EQ(toFile.Status, 0) << toFile.Err;
  // With --out, standard output stays empty, and the file must hold exactly what the earlier run
  // printed.
  EXPECT_EQ(toFile.Out, "");
  EXPECT_EQ(ReadBytes(path), toStdout.Out);
}

INSTANTIATE_TEST_SUITE_P(Formats, OutFile, ::testing::Values("table", "csv", "txt", "pls", "json"));

} // namespace
} // namespace talvoran::clitest
