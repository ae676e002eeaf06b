// talvoran-cli shortlist and search --scout-list: a scout list exported,
// imported into a shortlist and shown again gives the same players in the
// same order, and the same list on the save a year later finds those still
// playing and reports the retired; damaged scout lists and list files are
// refused with their reason and change nothing; adding, noting, removing and
// deleting on the hand-made world; the default folder.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli_test_support.h"
#include "data/database.h"
#include "export/scout_list_reader.h"
#include "talvoran_version.h"

namespace talvoran::clitest {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path &path, const std::string &bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The rows of a printed JSON list without their "Note".
nlohmann::ordered_json WithoutNotes(nlohmann::ordered_json rows) {
  for (auto &row : rows) {
    EXPECT_TRUE(row.contains("Note"));
    row.erase("Note");
  }
  return rows;
}

// A suite whose every test keeps its lists in a folder of its own.
template <class Base> class TOwnListsFolder : public Base {
protected:
  // talvoran-cli shortlist with args, on that folder.
  TProcessResult Shortlist(std::vector<std::string> args) const {
    args.insert(args.begin(), "shortlist");
    args.insert(args.end(), {"--shortlists", Lists.string()});
    return RunCli(args);
  }
  TTempDir ListsDir;
  const fs::path Lists = ListsDir / "lists";
};

// The small sample saved game and the same career twelve months on, as
// make-sample-save writes them; older players (some retire within the year)
// exported from the first as a scout list.
class ShortlistSamples : public TOwnListsFolder<::testing::Test> {
protected:
  static void SetUpTestSuite() {
    Dir = std::make_unique<TTempDir>();
    Save = (*Dir / "small.sav").string();
    Later = (*Dir / "small-later.sav").string();
    Pls = (*Dir / "old.pls").string();
    for (const auto &args :
         {std::vector<std::string>{TALVORAN_MAKE_SAMPLE, Save, "--size", "small"},
          std::vector<std::string>{TALVORAN_MAKE_SAMPLE, Later, "--size", "small", "--months-later",
                                   "12"}}) {
      const TProcessResult made = RunProcess(args);
      ASSERT_EQ(made.Status, 0) << made.Err;
    }
    const TProcessResult exported =
        RunCli({"search", Save, "--min-age", "31", "--format", "pls", "--out", Pls});
    ASSERT_EQ(exported.Status, 0) << exported.Err;
  }
  static void TearDownTestSuite() { Dir.reset(); }

  static inline std::unique_ptr<TTempDir> Dir;
  static inline std::string Save, Later, Pls;
};

TEST_F(ShortlistSamples,
       AnImportedScoutListShowsTheSamePlayersInOrderAndAYearLaterTheRetiredAreReported) {
  const auto pls = ReadScoutList(Pls);
  ASSERT_TRUE(pls.Ok()) << pls.Error().Text();
  const std::size_t count = pls.Value().Persons.size();
  ASSERT_GT(count, 10u);

  const TProcessResult imported = Shortlist({"import", Save, Pls, "--name", "Old hands"});
  ASSERT_EQ(imported.Status, 0) << imported.Err;
  EXPECT_EQ(imported.Out, std::to_string(count) + " added, 0 not found in " + Save + "\n");
  // Imported again, nobody is listed twice.
  const TProcessResult twice = Shortlist({"import", Save, Pls, "--name", "Old hands"});
  ASSERT_EQ(twice.Status, 0) << twice.Err;
  EXPECT_EQ(twice.Out, "0 added, 0 not found in " + Save + ", " + std::to_string(count) +
                           " already on Old hands\n");

  // The list written as a scout list again is the very file it came from.
  const std::string again = (ListsDir / "again.pls").string();
  const TProcessResult shown =
      Shortlist({"show", Save, "Old hands", "--format", "pls", "--out", again});
  ASSERT_EQ(shown.Status, 0) << shown.Err;
  EXPECT_EQ(ReadBytes(again), ReadBytes(Pls));
  EXPECT_EQ(shown.Err, std::to_string(count) + " of " + std::to_string(count) + " entries found\n");
  // Every column of every player as the search shows it, and an empty note.
  const TProcessResult json = Shortlist(
      {"show", Save, "Old hands", "--format", "json", "--columns", "all", "--sort", "Name"});
  ASSERT_EQ(json.Status, 0) << json.Err;
  const TProcessResult searched =
      RunCli({"search", Save, "--min-age", "31", "--format", "json", "--columns", "all"});
  ASSERT_EQ(searched.Status, 0) << searched.Err;
  const auto rows = ParseJson(json.Out);
  EXPECT_EQ(WithoutNotes(rows), ParseJson(searched.Out));
  EXPECT_EQ(rows.at(0).at("Note"), "");
  EXPECT_EQ(rows.at(0).back(), "");

  // A year on: who is still a player under the same ID and birth date.
  TXelDatabase later;
  ASSERT_TRUE(later.Load(Later)) << later.ErrorReason();
  std::map<std::int32_t, const TStaffRecord *> byId;
  for (const TStaffRecord &person : later.Staffs())
    byId.emplace(person.ID, &person);
  std::size_t stillPlaying = 0;
  for (const TScoutListPerson &person : pls.Value().Persons) {
    const auto at = byId.find(person.ID);
    stillPlaying += at != byId.end() && at->second->Player &&
                    CompareDates(at->second->DateOfBirth, person.DateOfBirth) == 0;
  }
  ASSERT_LT(stillPlaying, count) << "nobody retired: the year-later check shows nothing";
  ASSERT_GT(stillPlaying, 0u);
  const TProcessResult onLater = Shortlist({"show", Later, "Old hands", "--format", "json"});
  ASSERT_EQ(onLater.Status, 0) << onLater.Err;
  const auto laterRows = ParseJson(onLater.Out);
  EXPECT_EQ(laterRows.size(), stillPlaying);
  const std::string header =
      std::to_string(stillPlaying) + " of " + std::to_string(count) + " entries found\n";
  EXPECT_EQ(onLater.Err.substr(0, header.size()), header);
  std::size_t reported = 0;
  for (std::size_t at = 0;
       (at = onLater.Err.find("not in this saved game: ", at)) != std::string::npos; ++at)
    ++reported;
  EXPECT_EQ(reported, count - stillPlaying);
  // The list keeps them all.
  const TProcessResult listed = Shortlist({"list", "--json"});
  ASSERT_EQ(listed.Status, 0) << listed.Err;
  EXPECT_EQ(ParseJson(listed.Out).at(0).at("entries"), count);

  // The scout list itself read on the later save: the same players, in order.
  const TProcessResult direct = RunCli({"search", Later, "--scout-list", Pls, "--format", "json"});
  ASSERT_EQ(direct.Status, 0) << direct.Err;
  EXPECT_EQ(WithoutNotes(laterRows), ParseJson(direct.Out));
  // Criteria narrow it: the scout list of those over 30, kept to those up
  // to 32, are the players of 31 and 32.
  const TProcessResult narrowed = RunCli({"search", Save, "--scout-list", Pls, "--max-age", "32",
                                          "--sort", "Name", "--format", "json"});
  const TProcessResult band = RunCli(
      {"search", Save, "--min-age", "31", "--max-age", "32", "--sort", "Name", "--format", "json"});
  ASSERT_EQ(narrowed.Status, 0) << narrowed.Err;
  EXPECT_EQ(ParseJson(narrowed.Out), ParseJson(band.Out));
  EXPECT_FALSE(ParseJson(band.Out).empty());
  EXPECT_LT(ParseJson(band.Out).size(), count);
}

TEST_F(ShortlistSamples, ADamagedScoutListIsRefusedWithItsReasonAndChangesNoList) {
  ASSERT_EQ(Shortlist({"import", Save, Pls, "--name", "Kept"}).Status, 0);
  const fs::path listFile = Lists / "Kept.json";
  const std::string before = ReadBytes(listFile);

  const std::string whole = ReadBytes(Pls);
  std::string beyond = whole;
  beyond[367] = '\x10';
  beyond[368] = '\x27'; // 10000 players
  const std::map<std::string, std::pair<std::string, std::string>> damaged = {
      {"cut.pls", {whole.substr(0, 300), "truncated: 300 bytes"}},
      {"beyond.pls", {beyond, "byte 367: the count, 10000, is beyond the file"}},
      {"noise.pls", {std::string(700, '\x5A'), "not a scout list"}},
  };
  for (const auto &[name, file] : damaged) {
    const std::string path = (ListsDir / name).string();
    WriteFile(path, file.first);
    for (const auto &args : {std::vector<std::string>{"import", Save, path, "--name", "Kept"},
                             std::vector<std::string>{"import", Save, path, "--name", "Fresh"}}) {
      const TProcessResult refused = Shortlist(args);
      EXPECT_EQ(refused.Status, 1) << name;
      EXPECT_NE(refused.Err.find(path + ": " + file.second), std::string::npos) << refused.Err;
      EXPECT_TRUE(refused.Out.empty()) << name;
    }
    const TProcessResult search = RunCli({"search", Save, "--scout-list", path});
    EXPECT_EQ(search.Status, 1) << name;
    EXPECT_NE(search.Err.find(file.second), std::string::npos) << search.Err;
  }
  EXPECT_EQ(ReadBytes(listFile), before);
  std::vector<std::string> files;
  for (const auto &entry : fs::directory_iterator(Lists))
    files.push_back(entry.path().filename().string());
  EXPECT_EQ(files, std::vector<std::string>{"Kept.json"});
}

TEST_F(ShortlistSamples, UsageErrorsExitWithTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"frob"},
      {"import", Save, Pls},
      {"import", Save, "--name", "A"},
      {"show", Save, "Missing"},
      {"show", Save},
      {"add", Save, "A"},
      {"add", Save, "A", "--staff-index", "999999"},
      {"list", "extra"},
  };
  for (const auto &args : cases) {
    const TProcessResult result = Shortlist(args);
    EXPECT_EQ(result.Status, 2) << (args.empty() ? "" : args[0]) << ": " << result.Err;
    EXPECT_NE(result.Err.find("Try 'talvoran-cli shortlist --help'"), std::string::npos)
        << result.Err;
  }
  EXPECT_FALSE(fs::exists(Lists));
}

// The hand-made world: a list made by adding, with notes, shown, changed
// and emptied.
class ShortlistHand : public TOwnListsFolder<THandSaveSuite<>> {};

TEST_F(ShortlistHand, AddNoteRemoveAndDelete) {
  const std::string note = "\u00D8lsen: \"fast\"\nwatch him";
  const std::vector<std::pair<std::vector<std::string>, std::string>> steps = {
      {{"add", Save, "Watch", "--staff-index", "4", "--note", note},
       "Added " + Lars + " to Watch (1 entry)\n"},
      {{"add", Save, "Watch", "--staff-index", "0"}, "Added " + Jorg + " to Watch (2 entries)\n"},
      {{"add", Save, "Watch", "--staff-index", "4"}, Lars + " is already on Watch\n"},
      {{"add", Save, "Watch", "--staff-index", "0", "--note", "left foot"},
       "Note of " + Jorg + " on Watch changed\n"},
  };
  for (const auto &[args, out] : steps) {
    const TProcessResult result = Shortlist(args);
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Out, out);
  }
  const TProcessResult shown = Shortlist({"show", Save, "Watch", "--format", "json"});
  ASSERT_EQ(shown.Status, 0) << shown.Err;
  EXPECT_EQ(JsonValues(shown.Out, "Name"), (std::vector<std::string>{Lars, Jorg}));
  EXPECT_EQ(JsonValues(shown.Out, "Note"), (std::vector<std::string>{note, "left foot"}));
  // With --my-club the squad fit comes before the note, each player's as
  // search gives it.
  const std::vector<std::string> fitFlags = {"--columns",  "Name",     "--my-club",
                                             "K\u00F8lby", "--format", "json"};
  std::vector<std::string> showFit = {"show", Save, "Watch"};
  showFit.insert(showFit.end(), fitFlags.begin(), fitFlags.end());
  const TProcessResult fit = Shortlist(showFit);
  ASSERT_EQ(fit.Status, 0) << fit.Err;
  std::vector<std::string> searchFit = {"search", Save};
  searchFit.insert(searchFit.end(), fitFlags.begin(), fitFlags.end());
  const nlohmann::ordered_json searched = ParseJson(RunCli(searchFit).Out);
  for (const auto &row : ParseJson(fit.Out)) {
    std::vector<std::string> keys;
    for (const auto &[key, value] : row.items())
      keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Name", "Squad Fit", "Note"}));
    const auto same = std::find_if(searched.begin(), searched.end(),
                                   [&](const auto &other) { return other["Name"] == row["Name"]; });
    ASSERT_NE(same, searched.end()) << row.dump();
    EXPECT_EQ(row["Squad Fit"], (*same)["Squad Fit"]) << row.dump();
  }

  // The table keeps a note on its row, its width counted in characters.
  const TProcessResult table = Shortlist({"show", Save, "Watch", "--columns", "Name"});
  ASSERT_EQ(table.Status, 0) << table.Err;
  EXPECT_EQ(table.Out, "Name         Note\n"
                       "-----------  -----------------------\n" +
                           Lars + "  \u00D8lsen: \"fast\" watch him\n" + Jorg + "  left foot\n");

  // Who has no playing data cannot be added; who is not listed cannot go.
  EXPECT_EQ(Shortlist({"add", Save, "Watch", "--staff-index", "2"}).Status, 2);
  const TProcessResult removed = Shortlist({"remove", Save, "Watch", "--staff-index", "4"});
  EXPECT_EQ(removed.Status, 0) << removed.Err;
  EXPECT_EQ(removed.Out, "Removed " + Lars + " from Watch (1 entry)\n");
  const TProcessResult again = Shortlist({"remove", Save, "Watch", "--staff-index", "4"});
  EXPECT_EQ(again.Status, 2);
  EXPECT_NE(again.Err.find(Lars + " is not on Watch"), std::string::npos) << again.Err;

  const TProcessResult listed = Shortlist({"list"});
  EXPECT_EQ(listed.Out, "Name   Entries\n-----  -------\nWatch        1\n");
  const TProcessResult deleted = Shortlist({"delete", "Watch"});
  EXPECT_EQ(deleted.Status, 0) << deleted.Err;
  EXPECT_FALSE(fs::exists(Lists / "Watch.json"));
  EXPECT_EQ(Shortlist({"delete", "Watch"}).Status, 2);
}

TEST_F(ShortlistHand, APersonWhoseIDAnotherHoldsTooIsNotAdded) {
  sample::TWorld world = HandWorld();
  world.Staffs[4].ID = world.Staffs[0].ID; // Lars takes Jörg's ID
  const std::string clash = WriteWorld(*Dir, "clash.sav", world);
  for (const char *index : {"0", "4"}) {
    const TProcessResult added = Shortlist({"add", clash, "Watch", "--staff-index", index});
    EXPECT_EQ(added.Status, 2) << index;
    EXPECT_NE(added.Err.find("--staff-index: " + std::string(index) + " shares his ID " +
                             std::to_string(world.Staffs[0].ID)),
              std::string::npos)
        << added.Err;
  }
  EXPECT_FALSE(fs::exists(Lists / "Watch.json"));
}

TEST_F(ShortlistHand, AListFileThatCannotBeReadIsNamedAndLeftAsItIs) {
  fs::create_directories(Lists);
  const std::string damaged = "{\"name\": \"Watch\", \"entries\": [{\"id\": 1}]}";
  WriteFile(Lists / "Watch.json", damaged);
  const std::string line = "talvoran-cli: skipped " + (Lists / "Watch.json").string() +
                           ": /entries/0: \"born\" is missing\n";

  const TProcessResult shown = Shortlist({"show", Save, "Watch"});
  EXPECT_EQ(shown.Status, 1);
  EXPECT_EQ(shown.Err.substr(0, line.size()), line);
  // No second list of its name, and no new list while it may be the one.
  for (const char *name : {"Watch", "Other"}) {
    const TProcessResult added = Shortlist({"add", Save, name, "--staff-index", "0"});
    EXPECT_EQ(added.Status, 1) << name;
    EXPECT_NE(added.Err.find(line), std::string::npos) << added.Err;
  }
  const TProcessResult listed = Shortlist({"list"});
  EXPECT_EQ(listed.Status, 0);
  EXPECT_EQ(listed.Err, line);
  EXPECT_EQ(ReadBytes(Lists / "Watch.json"), damaged);
  EXPECT_EQ(std::distance(fs::directory_iterator(Lists), fs::directory_iterator()), 1);
}

TEST_F(ShortlistHand, WithoutAFolderTheDesktopProgramsDataFolderIsUsed) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows names the roaming folder itself, not through the environment";
#endif
  TTempDir home;
  const fs::path app = fs::path(std::string(SettingsOrganisationName)) / std::string(SettingsName);
  const std::vector<std::pair<std::map<std::string, std::string>, fs::path>> cases = {
      {{{"XDG_DATA_HOME", (home / "xdg").string()}}, home / "xdg" / app / "shortlists"},
      // An empty XDG_DATA_HOME counts as unset.
      {{{"XDG_DATA_HOME", ""}, {"HOME", home.Path().string()}},
       home / ".local" / "share" / app / "shortlists"},
  };
  for (const auto &[environment, folder] : cases) {
    const TProcessResult added =
        RunCli({"shortlist", "add", Save, "Home", "--staff-index", "0"}, environment);
    EXPECT_EQ(added.Status, 0) << added.Err;
    EXPECT_TRUE(fs::exists(folder / "Home.json")) << folder;
  }
}

} // namespace
} // namespace talvoran::clitest
