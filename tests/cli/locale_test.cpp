// Numbers follow the C library locale of the environment: the details'
// money is grouped with its thousands separator and ratings use its decimal
// separator, both turned into windows-1252 and shown as UTF-8. The test
// builds the locales it needs with localedef in a private folder (LOCPATH)
// and is skipped where that is not possible. On Windows, where the C runtime
// ignores LC_ALL and has no localedef, the tool reads LC_ALL itself.
#include <gtest/gtest.h>

#include <regex>

#include "cli_test_support.h"

namespace talvoran::clitest {
namespace {

class LocaleNumbers : public ::testing::Test {
protected:
  void SetUp() override { Save = WriteWorld(Dir, "hand.sav", HandWorld()); }

  // Compiles locale (e.g. "de_DE") with UTF-8 into the private folder.
  bool Build(const std::string &locale) {
#ifdef _WIN32
    return false; // no localedef; see WindowsLocaleName
#endif
    for (const char *localedef : {"/usr/bin/localedef", "/usr/sbin/localedef"}) {
      if (!std::filesystem::exists(localedef))
        continue;
      const TProcessResult result =
          RunProcess({localedef, "-i", locale, "-f", "UTF-8",
                      (Dir.Path() / "locales" / (locale + ".UTF-8")).string()});
      return std::filesystem::exists(Dir.Path() / "locales" / (locale + ".UTF-8")) &&
             (result.Status == 0 || result.Status == 1); // 1: warnings only
    }
    return false;
  }

  TProcessResult Run(const std::vector<std::string> &args, const std::string &locale) {
    return RunCli(args,
                  {{"LC_ALL", locale + ".UTF-8"}, {"LOCPATH", (Dir.Path() / "locales").string()}});
  }

  TTempDir Dir;
  std::string Save;
};

TEST_F(LocaleNumbers, GermanSeparators) {
  std::filesystem::create_directories(Dir.Path() / "locales");
  if (!Build("de_DE"))
    GTEST_SKIP() << "localedef cannot build de_DE.UTF-8 here";
  const TProcessResult player = Run({"player", Save, "--staff-index", "0", "--json"}, "de_DE");
  ASSERT_EQ(player.Status, 0) << player.Err;
  EXPECT_NE(player.Out.find("\\r\\n\u00A312.500 per week\\r\\n"), std::string::npos) << player.Out;
  EXPECT_NE(player.Out.find("(\u00A33.000.000)"), std::string::npos);
  EXPECT_TRUE(std::regex_match(ParseJson(player.Out)["ScoutRatingMidfielder"].get<std::string>(),
                               std::regex(R"(\d+,\d\d %)")));

  const TProcessResult list =
      Run({"search", Save, "--columns", "Scout Rating", "--format", "json"}, "de_DE");
  for (const std::string &rating : JsonValues(list.Out, "Scout Rating"))
    EXPECT_NE(rating.find(','), std::string::npos) << rating;
}

TEST_F(LocaleNumbers, NarrowNoBreakSpaceBecomesNoBreakSpace) {
  std::filesystem::create_directories(Dir.Path() / "locales");
  if (!Build("fr_FR"))
    GTEST_SKIP() << "localedef cannot build fr_FR.UTF-8 here";
  const TProcessResult player = Run({"player", Save, "--staff-index", "0", "--json"}, "fr_FR");
  ASSERT_EQ(player.Status, 0) << player.Err;
  // U+202F has no windows-1252 byte; the no-break space (U+00A0) stands in.
  EXPECT_NE(player.Out.find("\u00A312\u00A0"
                            "500 per week"),
            std::string::npos)
      << player.Out;
}

// Windows' C runtime does not read LC_ALL itself and names its locales its own
// way; the tool passes the variable on, in code page 1252 here.
TEST_F(LocaleNumbers, WindowsLocaleName) {
#ifndef _WIN32
  GTEST_SKIP() << "a Windows locale name";
#endif
  const TProcessResult player =
      RunCli({"player", Save, "--staff-index", "0", "--json"}, {{"LC_ALL", "German_Germany.1252"}});
  ASSERT_EQ(player.Status, 0) << player.Err;
  EXPECT_NE(player.Out.find("\\r\\n\u00A312.500 per week\\r\\n"), std::string::npos) << player.Out;
  EXPECT_TRUE(std::regex_match(ParseJson(player.Out)["ScoutRatingMidfielder"].get<std::string>(),
                               std::regex(R"(\d+,\d\d %)")));
}

TEST_F(LocaleNumbers, CLocaleHasNoGrouping) {
  const TProcessResult player = RunCli({"player", Save, "--staff-index", "0", "--json"});
  EXPECT_NE(player.Out.find("\u00A312500 per week"), std::string::npos);
}

} // namespace
} // namespace talvoran::clitest
