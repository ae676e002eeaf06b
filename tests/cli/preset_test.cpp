// talvoran-cli search with presets: a preset gives what its flags give,
// flags after it win, --save-preset writes what a later --preset reads back
// (and still searches), and a bad preset is a usage error with its one line.
#include <gtest/gtest.h>

#include <fstream>

#include "cli_test_support.h"

namespace talvoran::clitest {
namespace {

// Checks presets by comparing runs of the search command: one takes its criteria from a JSON file,
// the other takes the same criteria as flags, and their output must match. Preset puts the file in
// the suite's directory and hands back its path for use after --preset. Search runs the program
// with a fixed save, columns and table format, so two runs differ only in the flags a test passes.
// Failing runs are judged by exit status, error text and an empty standard output.
class SearchPreset : public THandSaveSuite<> {
protected:
  // An existing file of that name is overwritten, so the loops below can reuse one name. The
  // temporary stream closes at the end of its statement, which puts the text on disk before the
  // program is started with the path.
  std::string Preset(const std::string &name, const std::string &json) const {
    const std::filesystem::path path = *Dir / name;
    std::ofstream(path, std::ios::binary) << json;
    return path.string();
  }

  // The caller's flags go last and keep their order, which matters to tests that place flags after
  // --preset.
  static TProcessResult Search(std::vector<std::string> flags) {
    std::vector<std::string> args = {"search",           Save,       "--columns",
                                     "Name,Club,Nation", "--format", "table"};
    args.insert(args.end(), flags.begin(), flags.end());
    return RunCli(args);
  }
};

TEST_F(SearchPreset, APresetGivesWhatItsFlagsGive) {
  const struct {
    std::string Json;
    std::vector<std::string> Flags;
  } cases[] = {
      {R"({"title": "Norland", "nation": "Norland"})", {"--nation", "Norland"}},
      {R"({"midfielder": true, "central": true, "max-age": 30})",
       {"--midfielder", "--central", "--max-age", "30"}},
      {R"({"name": "j\u00f6rg", "based": "\u00d6sterland"})",
       {"--name", "j\u00F6rg", "--based", "\u00D6sterland"}},
      {R"({"division": "\u00d6sterland Liga", "min-ability": 100, "contract": "expiring"})",
       {"--division", "\u00D6sterland Liga", "--min-ability", "100", "--contract", "expiring"}},
      {R"({"min-age": 15, "max-ability": 130, "squad-status": 2, "eu-national": false})",
       {"--min-age", "15", "--max-ability", "130", "--squad-status", "2"}},
  };
  for (const auto &c : cases) {
    const TProcessResult byFlags = Search(c.Flags);
    const TProcessResult byPreset = Search({"--preset", Preset("p.json", c.Json)});
    // Both statuses are checked before the outputs: two failed runs could have equal, empty output
    // and pass for a match.
    ASSERT_EQ(byFlags.Status, 0) << byFlags.Err;
    ASSERT_EQ(byPreset.Status, 0) << c.Json << "\n" << byPreset.Err;
    EXPECT_EQ(byPreset.Out, byFlags.Out) << c.Json;
  }
}

TEST_F(SearchPreset, FlagsAfterThePresetWin) {
  const std::string preset = Preset("young.json", R"({"max-age": 19, "nation": "Norland"})");
  const TProcessResult result = Search({"--preset", preset, "--max-age", "40"});
  ASSERT_EQ(result.Status, 0) << result.Err;
  // The flag replaces 19 by 40, while the nation, which no flag touches, must still come from the
  // preset.
  EXPECT_EQ(result.Out, Search({"--max-age", "40", "--nation", "Norland"}).Out);
}

TEST_F(SearchPreset, SavePresetWritesTheCriteriaInEffectAndStillSearches) {
  const std::filesystem::path saved = *Dir / "saved.json";
  // Old content makes the byte comparison below also prove that saving replaces an existing file.
  std::ofstream(saved) << "old";
  const std::vector<std::string> flags = {
      "--preset",      Preset("base.json", R"({"max-age": 30})"),
      "--based",       "\u00D6sterland",
      "--min-ability", "55"};
  // A copy, so that flags can serve for the reference run without saving.
  std::vector<std::string> saving = flags;
  saving.insert(saving.end(), {"--save-preset", saved.string()});
  const TProcessResult result = Search(saving);
  ASSERT_EQ(result.Status, 0) << result.Err;
  EXPECT_EQ(result.Out, Search(flags).Out);
  // Only what differs from the defaults, keys in the table's order.
  EXPECT_EQ(
      ReadBytes(saved),
      "{\n  \"max-age\": 30,\n  \"based\": \"\xC3\x96sterland\",\n  \"min-ability\": 55\n}\n");
  // The saved file alone must stand for the preset's 30 and both flags together.
  EXPECT_EQ(Search({"--preset", saved.string()}).Out, result.Out);
}

// Each Message starts right behind the file's path, so the search for path plus message also
// proves that the two are adjacent. The cases cover broken syntax, an unknown key, a string where
// a number belongs, and 999 against an upper limit of 200.
TEST_F(SearchPreset, ABadPresetIsAUsageErrorNamingFileKeyAndFault) {
  const struct {
    std::string Json;
    std::string Message;
  } cases[] = {
      {"{nope", ": line 1, column 3: a key in double quotes was expected"},
      {R"({"max-agee": 3})", R"(: "max-agee": unknown key (not a search flag))"},
      {R"({"max-age": "3"})", R"(: "max-age": expected a whole number)"},
      {R"({"max-ability": 999})", R"(: "max-ability": 999 is not within 0..200)"},
  };
  for (const auto &c : cases) {
    const std::string path = Preset("bad.json", c.Json);
    const TProcessResult result = Search({"--preset", path});
    EXPECT_EQ(result.Status, 2) << c.Json;
    EXPECT_NE(result.Err.find("--preset " + path + c.Message), std::string::npos) << c.Json << "\n"
                                                                                  << result.Err;
    EXPECT_TRUE(result.Out.empty()) << result.Out;
  }
  const TProcessResult missing = Search({"--preset", (*Dir / "missing.json").string()});
  EXPECT_EQ(missing.Status, 2) << missing.Err;

  // This file is well-formed and its key is known; only the value names no nation, and that too
  // must give status 2.
  const TProcessResult unknown =
      Search({"--preset", Preset("u.json", R"({"nation": "Atlantis"})")});
  EXPECT_EQ(unknown.Status, 2);
  EXPECT_NE(unknown.Err.find("'Atlantis'"), std::string::npos) << unknown.Err;
}

TEST_F(SearchPreset, AnUnwritablePresetLeavesNoOutput) {
  const TProcessResult result =
      Search({"--save-preset", (*Dir / "no-such-folder" / "p.json").string()});
  // Status 1, not 2: the command line is well-formed, but its file cannot be created because the
  // parent folder does not exist.
  EXPECT_EQ(result.Status, 1) << result.Err;
  EXPECT_TRUE(result.Out.empty());
  EXPECT_NE(result.Err.find("p.json"), std::string::npos) << result.Err;
}

} // namespace
} // namespace talvoran::clitest
