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

} // namespace
} // namespace talvoran::clitest
