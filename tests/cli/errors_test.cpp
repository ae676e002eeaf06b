// Exit statuses: --help (0), usage errors (2) and files that fail to load or
// outputs that cannot be written (1), each with its message on stderr and
// nothing on stdout.
#include <gtest/gtest.h>

#include <fstream>

#include "cli_test_support.h"
#include "data/database.h"

namespace talvoran::clitest {
namespace {

// Runs the tool with bad arguments, files that do not load and outputs that cannot be written, and
// checks exit status and streams each time. The fixtures build on the shared hand-made save:
// UsageErrors and LoadFailures add a parameter to CliErrors, which itself adds nothing. Dir and
// Save are single statics of the common base, refilled when each suite starts, so files a test
// writes into Dir stay there until its suite ends. Load failures are judged against the reason the
// loader gives in the test's own process, so no wording is repeated here.
class CliErrors : public THandSaveSuite<> {};

// "SAVE" in Args stands for the hand-made save.
struct TUsageCase {
  // Becomes the last part of the test's name, so it must be unique among the cases and hold only
  // letters, digits and underscores, as gtest requires.
  const char *Name;
  std::vector<std::string> Args;
};

// Found by gtest through the argument's namespace; without it a failing case would be printed as
// the raw bytes of the struct.
void PrintTo(const TUsageCase &c, std::ostream *os) {
  *os << c.Name;
}

// WithParamInterface brings only the parameter. TestWithParam would add a second ::testing::Test
// base next to the one CliErrors already has.
class UsageErrors : public CliErrors, public ::testing::WithParamInterface<TUsageCase> {};

TEST_P(UsageErrors, ExitTwoWithAMessage) {
  // A copy, because GetParam returns a const reference and the placeholder is replaced in place.
  // The path of Save is known only once the suite has been set up, after the cases were listed.
  std::vector<std::string> args = GetParam().Args;
  for (std::string &arg : args)
    if (arg == "SAVE")
      arg = Save;
  const TProcessResult result = RunCli(args);
  // Status 2 sets a usage error apart from a failed load or write, which gives 1.
  EXPECT_EQ(result.Status, 2);
  EXPECT_EQ(result.Out, "");
  EXPECT_TRUE(result.Err.starts_with("talvoran-cli: ")) << result.Err;
}

// Numeric cases sit just past a limit where there is one: 201 for an ability up to 200, 9999999999
// above the int32 maximum of 2147483647, club index 3 when the clubs are 0 to 2, staff index 6
// when the staff are 0 to 5. The name cases are near misses of the hand-made world: "Osterland"
// lacks the umlaut and "norland premier" differs only in case. The lambda at the end names each
// test after its case instead of a number.
INSTANTIATE_TEST_SUITE_P(
    Cases, UsageErrors,
    ::testing::Values(
        TUsageCase{"NoCommand", {}}, TUsageCase{"UnknownCommand", {"frobnicate", "SAVE"}},
        TUsageCase{"NoSave", {"search"}}, TUsageCase{"TwoSaves", {"info", "SAVE", "SAVE"}},
        TUsageCase{"UnknownFlag", {"search", "SAVE", "--bogus"}},
        TUsageCase{"SingleDashFlag", {"info", "SAVE", "-j"}},
        TUsageCase{"FlagOfAnotherCommand", {"info", "SAVE", "--goalkeeper"}},
        TUsageCase{"ValueForASwitch", {"info", "SAVE", "--json=yes"}},
        TUsageCase{"MissingValue", {"search", "SAVE", "--min-age"}},
        TUsageCase{"NotANumber", {"search", "SAVE", "--min-age", "ten"}},
        TUsageCase{"NotAWholeNumber", {"search", "SAVE", "--min-value", "1.5"}},
        TUsageCase{"EmptyNumber", {"search", "SAVE", "--max-wage="}},
        TUsageCase{"BeyondInt32", {"search", "SAVE", "--min-value", "9999999999"}},
        TUsageCase{"AbilityAbove200", {"search", "SAVE", "--min-ability", "201"}},
        TUsageCase{"AgeAbove255", {"search", "SAVE", "--max-age", "256"}},
        TUsageCase{"ScoutRatingAbove100", {"search", "SAVE", "--max-scout-rating", "101"}},
        TUsageCase{"NegativeReputation", {"search", "SAVE", "--min-home-reputation", "-1"}},
        TUsageCase{"ClubReputationAbove10000",
                   {"search", "SAVE", "--max-club-reputation", "10001"}},
        TUsageCase{"AttributeAbove20", {"search", "SAVE", "--max-work-rate", "21"}},
        TUsageCase{"SquadStatus9", {"search", "SAVE", "--squad-status", "9"}},
        TUsageCase{"ContractTypeNegative", {"search", "SAVE", "--contract-type", "-1"}},
        TUsageCase{"UnknownContractItem", {"search", "SAVE", "--contract", "soon"}},
        TUsageCase{"UnknownTransferStatus", {"search", "SAVE", "--transfer-status", "listed"}},
        TUsageCase{"UnknownNation", {"search", "SAVE", "--nation", "Atlantis"}},
        TUsageCase{"NationNotInUtf8Form", {"search", "SAVE", "--based", "Osterland"}},
        TUsageCase{"DivisionIsExact", {"search", "SAVE", "--division", "norland premier"}},
        TUsageCase{"UnknownColumn", {"search", "SAVE", "--columns", "Name,Shoe Size"}},
        TUsageCase{"EmptyColumn", {"search", "SAVE", "--columns", "Name,,Age"}},
        TUsageCase{"UnknownSortColumn", {"team", "SAVE", "--club-index", "0", "--sort", "Height"}},
        TUsageCase{"UnknownSortDirection", {"search", "SAVE", "--sort", "Age:up"}},
        TUsageCase{"UnknownFormat", {"search", "SAVE", "--format", "xml"}},
        TUsageCase{"WorkbookWithoutOut", {"search", "SAVE", "--format", "xlsx"}},
        TUsageCase{"TeamWorkbookWithoutOut",
                   {"team", "SAVE", "--club-index", "0", "--format", "xlsx"}},
        TUsageCase{"SimilarWorkbookWithoutOut",
                   {"similar", "SAVE", "--staff-index", "0", "--format", "xlsx"}},
        TUsageCase{"EncodingWithoutFormat", {"search", "SAVE", "--encoding", "utf-8"}},
        TUsageCase{"EncodingOfATextTable",
                   {"search", "SAVE", "--format", "txt", "--encoding", "utf-8"}},
        TUsageCase{"UnknownEncoding",
                   {"search", "SAVE", "--format", "csv", "--encoding", "latin-1"}},
        TUsageCase{"NoClubChosen", {"team", "SAVE"}},
        TUsageCase{"BothClubChoices", {"team", "SAVE", "--club", "Varnholm", "--club-index", "0"}},
        TUsageCase{"UnknownClub", {"team", "SAVE", "--club", "Nowhere"}},
        TUsageCase{"ClubIndexPastTheEnd", {"team", "SAVE", "--club-index", "3"}},
        TUsageCase{"ClubIndexNegative", {"team", "SAVE", "--club-index", "-1"}},
        TUsageCase{"NoStaffIndex", {"player", "SAVE"}},
        TUsageCase{"StaffIndexPastTheEnd", {"player", "SAVE", "--staff-index", "6"}},
        TUsageCase{"StaffIndexNotANumber", {"player", "SAVE", "--staff-index", "x"}}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(CliErrors, HelpForTheToolAndEveryCommand) {
  const TProcessResult tool = RunCli({"--help"});
  EXPECT_EQ(tool.Status, 0);
  EXPECT_TRUE(tool.Out.starts_with("Usage: talvoran-cli COMMAND")) << tool.Out;
  for (const std::string command : {"info", "search", "team", "player", "progress", "shortlist"}) {
    // Help wins over everything else on the line, even a missing save.
    const TProcessResult help = RunCli({command, "--bogus", "--help"});
    EXPECT_EQ(help.Status, 0) << command;
    EXPECT_EQ(help.Err, "");
    // The command's name must follow, so the general help, which has COMMAND there, would not pass
    // for a command's own.
    EXPECT_TRUE(help.Out.starts_with("Usage: talvoran-cli " + command)) << help.Out;
  }
  // Only the text is kept; should the call fail, the searches below find nothing and report it.
  const std::string search = RunCli({"search", "--help"}).Out;
  // The flags derived from the search engine's tables are all described.
  for (const char *flag : {"long-shots", "important-matches", "work-rate", "--defensive-midfielder",
                           "--right-side", "--min-club-reputation", "--interested"})
    EXPECT_NE(search.find(flag), std::string::npos) << flag;
}

// A file that does not load: every command exits with 1 and prints the
// loader's reason.
class LoadFailures : public CliErrors, public ::testing::WithParamInterface<const char *> {
protected:
  // Runs the command under test on path and expects status 1, an empty stdout and reasonPart
  // somewhere in stderr. The reason is searched for, not compared whole, so the tool may put its
  // own words around it.
  void Expect(const std::string &path, const std::string &reasonPart) {
    std::vector<std::string> args = {GetParam(), path};
    // player and team need to be told whom to show; without an index they would stop with usage
    // status 2 and the load failure would not be tested. GetParam is a C string, so it is wrapped
    // to compare text and not pointers.
    if (std::string(GetParam()) == "player")
      args.insert(args.end(), {"--staff-index", "0"});
    if (std::string(GetParam()) == "team")
      args.insert(args.end(), {"--club-index", "0"});
    const TProcessResult result = RunCli(args);
    EXPECT_EQ(result.Status, 1) << path;
    EXPECT_EQ(result.Out, "");
    EXPECT_NE(result.Err.find(reasonPart), std::string::npos) << result.Err;
  }
  // Loads the same file directly and returns the loader's own explanation, which Expect then looks
  // for in the tool's stderr. A file that loads after all is reported as a failure here.
  static std::string ReasonOf(const std::string &path) {
    TXelDatabase database;
    EXPECT_FALSE(database.Load(path));
    return database.ErrorReason();
  }
};

TEST_P(LoadFailures, MissingBlock) {
  sample::TSaveOptions options;
  // Everything else in the save is as in the hand-made world, so the absent block is the one
  // difference from a file that loads.
  options.OmitBlocks = {"club.dat"};
  const std::string path = WriteWorld(*Dir, "noclubs.sav", HandWorld(), options);
  // Checked for being non-empty before use, since an empty string is found in any text and Expect
  // would then prove nothing about the message.
  const std::string reason = ReasonOf(path);
  ASSERT_FALSE(reason.empty());
  Expect(path, reason);
}

TEST_P(LoadFailures, MissingFileEmptyFileAndGarbage) {
  Expect((Dir->Path() / "absent.sav").string(), ReasonOf((Dir->Path() / "absent.sav").string()));
  const std::filesystem::path empty = Dir->Path() / "empty.sav";
  // Opening for output and closing at once leaves a file of zero bytes.
  std::ofstream(empty).close();
  Expect(empty.string(), ReasonOf(empty.string()));
  // A directory claiming a million entries in a 24-byte file.
  const std::filesystem::path garbage = Dir->Path() / "garbage.sav";
  // The length is given because the data holds zero bytes that would end a C string. The count is
  // 40 42 0f 00, low byte first: 0x0F4240, or 1000000. The temporary stream closes at the end of
  // the statement, so the bytes are on disk before the tool reads them.
  std::ofstream(garbage, std::ios::binary)
      .write("\x04\0\0\0\0\0\0\0\x40\x42\x0f\0garbage bytes", 24);
  Expect(garbage.string(), ReasonOf(garbage.string()));
  // The folder itself as the save: a path that exists but is not a file.
  Expect(Dir->Path().string(), ReasonOf(Dir->Path().string()));
}

// Each name is both the command put on the line and the text Expect compares to add an index, so
// another command that needs a choice also needs a branch there.
INSTANTIATE_TEST_SUITE_P(Commands, LoadFailures,
                         ::testing::Values("info", "search", "team", "player"));

TEST_F(CliErrors, UsageIsCheckedBeforeTheLoad) {
  // Both the path and the column are wrong, so the status tells which was looked at first: 2 for
  // the column, 1 had the load been tried before it.
  const TProcessResult result = RunCli({"search", "/nonexistent.sav", "--columns", "Height"});
  EXPECT_EQ(result.Status, 2);
}

TEST_F(CliErrors, OutputThatCannotBeWritten) {
  for (const char *format : {"csv", "txt", "pls", "json", "table"}) {
    // A folder cannot be opened as a file, so the write fails whatever the format; the save itself
    // is good, which leaves the output as the only cause.
    const TProcessResult toDirectory =
        RunCli({"search", Save, "--format", format, "--out", Dir->Path().string()});
    EXPECT_EQ(toDirectory.Status, 1) << format;
    EXPECT_EQ(toDirectory.Out, "");
    EXPECT_NE(toDirectory.Err, "");
    const TProcessResult toMissingFolder = RunCli(
        {"search", Save, "--format", format, "--out", (Dir->Path() / "no/such/list").string()});
    EXPECT_EQ(toMissingFolder.Status, 1) << format;
    // The first missing part of no/such/list is checked, so the tool may not create parent folders
    // on the way to failing.
    EXPECT_FALSE(std::filesystem::exists(Dir->Path() / "no"));
  }
  // The failed exports must not have removed the folder or put a file in its place.
  EXPECT_TRUE(std::filesystem::is_directory(Dir->Path()));
  // A full device on standard output, where the system has one.
  if (std::filesystem::exists("/dev/full")) {
    // The third argument sends stdout to a device that opens normally but refuses writes for lack
    // of space. Such an error may show only when buffered output is flushed, so the tool has to
    // check that too before it reports success.
    const TProcessResult full = RunCli({"search", Save, "--format", "csv"}, {}, "/dev/full");
    EXPECT_EQ(full.Status, 1);
    EXPECT_NE(full.Err, "");
  }
}

} // namespace
} // namespace talvoran::clitest
