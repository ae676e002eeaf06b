// Saved games and exports named with letters beyond ASCII. Arguments are
// UTF-8 on every system: on Windows the tool must take its command line as
// UTF-16 and open files by their wide names, or "ä" and "Ž" are lost on the
// way through the ANSI code page.
#include <gtest/gtest.h>

#include <algorithm>

#include "cli_test_support.h"

namespace talvoran::clitest {
namespace {

namespace fs = std::filesystem;

std::string Utf8(const fs::path &path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

std::vector<std::string> Names(const fs::path &folder) {
  std::vector<std::string> names;
  for (const auto &entry : fs::directory_iterator(folder))
    names.push_back(Utf8(entry.path().filename()));
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FileNames, LettersBeyondAsciiInTheSaveAndTheExport) {
  const TTempDir dir;
  const fs::path folder = dir.Path() / u8"M\u00E4kel\u00E4 \u017Dilina";
  fs::create_directory(folder);
  const fs::path save = folder / u8"P\u00E4rnu \u017D.sav";
  sample::WriteSaveFile(save, HandWorld());
  const fs::path list = folder / u8"list \u00E4 \u017D.csv";

  const TProcessResult info = RunCli({"info", Utf8(save)});
  EXPECT_EQ(info.Status, 0) << info.Err;
  EXPECT_NE(info.Out.find("Players: 5\n"), std::string::npos) << info.Out;

  // The second export replaces the first.
  for (const char *columns : {"Name,Club,Age", "Name"}) {
    const TProcessResult toStdout =
        RunCli({"search", Utf8(save), "--format", "csv", "--columns", columns});
    const TProcessResult toFile = RunCli(
        {"search", Utf8(save), "--format", "csv", "--columns", columns, "--out", Utf8(list)});
    EXPECT_EQ(toFile.Status, 0) << toFile.Err;
    EXPECT_EQ(ReadBytes(list), toStdout.Out) << columns;
  }
  EXPECT_EQ(Names(folder),
            (std::vector<std::string>{"P\u00E4rnu \u017D.sav", "list \u00E4 \u017D.csv"}));

  // Messages name the file in UTF-8.
  const fs::path missing = folder / u8"\u017Dadna.sav";
  const TProcessResult failed = RunCli({"info", Utf8(missing)});
  EXPECT_EQ(failed.Status, 1);
  EXPECT_NE(failed.Err.find("\"" + Utf8(missing) + "\""), std::string::npos) << failed.Err;
}

// Every flag that names a file takes a name beyond ASCII: --out of a list,
// of progress and of profile, --profile, --preset and --save-preset.
TEST(FileNames, LettersBeyondAsciiInEveryFlagThatNamesAFile) {
  const TTempDir dir;
  const fs::path folder = dir.Path() / u8"M\u00E4kel\u00E4";
  fs::create_directory(folder);
  const fs::path save = folder / u8"P\u00E4rnu.sav";
  sample::WriteSaveFile(save, HandWorld());
  const auto file = [&folder](const char *stem) {
    return folder / (std::u8string(u8"M\u00E4kel\u00E4 \u017D ") +
                     std::u8string(reinterpret_cast<const char8_t *>(stem)) + u8".json");
  };

  // profile --out, then --profile: the built-in profile read back rates as
  // the built-in one.
  const TProcessResult profile = RunCli({"profile", "--out", Utf8(file("profile"))});
  ASSERT_EQ(profile.Status, 0) << profile.Err;
  const TProcessResult builtIn = RunCli({"search", Utf8(save), "--columns", "Name,Scout Rating"});
  const TProcessResult rated = RunCli(
      {"search", Utf8(save), "--columns", "Name,Scout Rating", "--profile", Utf8(file("profile"))});
  EXPECT_EQ(rated.Status, 0) << rated.Err;
  EXPECT_EQ(rated.Out, builtIn.Out);

  // --save-preset, then --preset gives the same search.
  const TProcessResult saved =
      RunCli({"search", Utf8(save), "--max-age", "20", "--save-preset", Utf8(file("preset"))});
  ASSERT_EQ(saved.Status, 0) << saved.Err;
  EXPECT_EQ(ReadBytes(file("preset")), "{\n  \"max-age\": 20\n}\n");
  const TProcessResult preset = RunCli({"search", Utf8(save), "--preset", Utf8(file("preset"))});
  EXPECT_EQ(preset.Status, 0) << preset.Err;
  EXPECT_EQ(preset.Out, saved.Out);

  // --out of a list and of progress.
  const TProcessResult list = RunCli(
      {"team", Utf8(save), "--club-index", "0", "--format", "json", "--out", Utf8(file("team"))});
  EXPECT_EQ(list.Status, 0) << list.Err;
  EXPECT_EQ(ReadBytes(file("team")),
            RunCli({"team", Utf8(save), "--club-index", "0", "--format", "json"}).Out);
  const TProcessResult progress = RunCli(
      {"progress", Utf8(save), Utf8(save), "--format", "json", "--out", Utf8(file("progress"))});
  EXPECT_EQ(progress.Status, 0) << progress.Err;
  EXPECT_EQ(ReadBytes(file("progress")),
            RunCli({"progress", Utf8(save), Utf8(save), "--format", "json"}).Out);

  EXPECT_EQ(Names(folder),
            (std::vector<std::string>{"M\u00E4kel\u00E4 \u017D preset.json",
                                      "M\u00E4kel\u00E4 \u017D profile.json",
                                      "M\u00E4kel\u00E4 \u017D progress.json",
                                      "M\u00E4kel\u00E4 \u017D team.json", "P\u00E4rnu.sav"}));

  // A file that is not there is named in UTF-8 in the message.
  const TProcessResult missing = RunCli({"search", Utf8(save), "--profile", Utf8(file("missing"))});
  EXPECT_EQ(missing.Status, 1);
  EXPECT_NE(missing.Err.find(Utf8(file("missing")) + ": cannot be read"), std::string::npos)
      << missing.Err;
}

} // namespace
} // namespace talvoran::clitest
