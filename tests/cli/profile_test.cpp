// Rating profiles from the command line: "profile" prints the built-in one,
// --profile makes search, team and player rate with a file (the column, the
// scout-rating bounds, the sort and --explain), the built-in profile read
// from its file changes no byte of any output, and a bad file ends the
// command with status 1 and the reader's one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "cli_test_support.h"
#include "rating/profile_file.h"

namespace talvoran::clitest {
namespace {

// Everyone who plays midfield, goal or attack rates his potential ability in
// "Prospect"; attackers are also rated in "Now", 3 parts ability to 1 part
// potential. In the hand-made world: Jörg 75 (P), Ole 95 (P), Lars P 80 and
// N (140 x 3 + 160) / 800 = 72.5, so 80 (P); Free Kick and Rover play
// nothing.
constexpr std::string_view CustomProfile = R"({ "name": "Ability",
  "classes": [
    { "name": "Prospect", "code": "P",
      "plays": { "positions": ["Midfielder", "Goalkeeper", "Attacker"] },
      "weights": { "PotentialAbility": 1 } },
    { "name": "Now", "code": "N", "plays": { "positions": ["Attacker"] },
      "weights": { "CurrentAbility": 3, "PotentialAbility": 1 } } ] })";

void WriteText(const std::filesystem::path &path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

class ProfileOption : public THandSaveSuite<> {
protected:
  static void SetUpTestSuite() {
    THandSaveSuite::SetUpTestSuite();
    Custom = (*Dir / "custom.json").string();
    WriteText(Custom, CustomProfile);
    const TProcessResult printed = RunCli({"profile", "--out", (*Dir / "default.json").string()});
    ASSERT_EQ(printed.Status, 0) << printed.Err;
    Default = (*Dir / "default.json").string();
  }

  static TProcessResult Ok(const std::vector<std::string> &args) {
    TProcessResult result = RunCli(args);
    EXPECT_EQ(result.Status, 0) << result.Err;
    return result;
  }
  static std::vector<std::string> Ratings(std::vector<std::string> args) {
    args.insert(args.end(), {"--columns", "Scout Rating", "--format", "json"});
    return JsonValues(Ok(args).Out, "Scout Rating");
  }

  static inline std::string Custom;
  static inline std::string Default;
};

TEST_F(ProfileOption, ProfilePrintsTheBuiltInProfileAndWritesTheSameBytes) {
  const TProcessResult printed = Ok({"profile"});
  const TProfileReadResult read = ParseProfile(printed.Out, "stdout");
  ASSERT_TRUE(read.Ok()) << read.Error().Text();
  EXPECT_EQ(read.Value(), DefaultProfile());
  EXPECT_EQ(ReadBytes(Default), printed.Out);
  EXPECT_EQ(RunCli({"profile", "extra"}).Status, 2);
  EXPECT_TRUE(Ok({"profile", "--help"}).Out.starts_with("Usage: talvoran-cli profile"));
  for (const char *command : {"search", "team", "player", "compare", "progress"})
    EXPECT_NE(Ok({command, "--help"}).Out.find("--profile FILE"), std::string::npos) << command;
}

TEST_F(ProfileOption, TheColumnTheBoundsAndTheSortFollowTheProfile) {
  const std::vector<std::string> sorted = {"95.00 % (P)", "80.00 % (P)", "75.00 % (P)",
                                           "0.00 % (?)", "0.00 % (?)"};
  EXPECT_EQ(Ratings({"search", Save, "--profile", Custom, "--sort", "Scout Rating"}), sorted);
  // Without the profile the order is another one: the test shows the sort's source.
  EXPECT_NE(Ratings({"search", Save, "--sort", "Scout Rating"}), sorted);
  EXPECT_EQ(Ratings({"search", Save, "--profile", Custom, "--sort", "Scout Rating",
                     "--min-scout-rating", "76"}),
            (std::vector<std::string>{"95.00 % (P)", "80.00 % (P)"}));
  // Bounds compare the unrounded rating: 75 is within 75..75, 80 is not.
  EXPECT_EQ(Ratings({"search", Save, "--profile", Custom, "--min-scout-rating", "75",
                     "--max-scout-rating", "75"}),
            (std::vector<std::string>{"75.00 % (P)"}));
  // The squad of Varnholm Athletic by name: Coach (no playing data), Ole, Jörg.
  EXPECT_EQ(Ratings({"team", Save, "--club-index", "0", "--profile", Custom}),
            (std::vector<std::string>{"", "95.00 % (P)", "75.00 % (P)"}));
  // The comparison rates the profile's classes.
  const std::string compared =
      Ok({"compare", Save, "--staff-index", "0", "--staff-index", "4", "--profile", Custom}).Out;
  EXPECT_NE(compared.find("Prospect"), std::string::npos) << compared;
}

// player --profile: the Hidden page's rows are the profile's classes under
// their names and a heading naming the profile; the JSON's seven built-in
// keys stay empty and "ratings" has every class. Lars: Prospect 80, Now
// 72.5, he plays both.
TEST_F(ProfileOption, PlayerShowsTheProfilesClassesAndSaysWhose) {
  const std::string text = Ok({"player", Save, "--staff-index", "4", "--profile", Custom}).Out;
  // The line of the Hidden page's rows that holds caption, up to its end.
  const auto row = [&text](const std::string &caption) {
    const std::size_t at = text.find("  " + caption + " ");
    return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
  };
  EXPECT_NE(text.find("  Scout Ratings (Ability):\n"), std::string::npos) << text;
  EXPECT_TRUE(row("Prospect:").ends_with(" 80.00 %")) << text;
  EXPECT_TRUE(row("Now:").ends_with(" 72.50 %")) << text;
  EXPECT_EQ(text.find("Goalkeeper:"), std::string::npos) << text;

  const nlohmann::ordered_json json =
      ParseJson(Ok({"player", Save, "--staff-index", "4", "--json", "--profile", Custom}).Out);
  for (const char *key : {"ScoutRatingGoalkeeper", "ScoutRatingDefender", "ScoutRatingAttacker"})
    EXPECT_EQ(json[key], "") << key;
  EXPECT_EQ(json["ratings"], nlohmann::ordered_json::parse(R"({"profile": "Ability", "classes": [
      {"name": "Prospect", "code": "P", "plays": true, "rating": 80.0, "text": "80.00 %"},
      {"name": "Now", "code": "N", "plays": true, "rating": 72.5, "text": "72.50 %"}]})"));
  EXPECT_EQ(std::prev(json.end()).key(), "ratings");

  // Without --profile neither the heading nor "ratings" changes.
  const nlohmann::ordered_json builtIn =
      ParseJson(Ok({"player", Save, "--staff-index", "4", "--json"}).Out);
  EXPECT_FALSE(builtIn.contains("ratings"));
  EXPECT_NE(builtIn["ScoutRatingAttacker"], "");
}

// The built-in profile read from its own file rates every player exactly as
// the built-in ratings do, on the hand-made world and a generated one: every
// output is the same, but for the "ratings" that --profile adds to the
// details' JSON, which holds the seven ratings the JSON already has.
TEST_F(ProfileOption, TheDefaultProfileFileChangesNoByte) {
  const std::string generated = (*Dir / "small.sav").string();
  ASSERT_EQ(RunProcess({TALVORAN_MAKE_SAMPLE, generated, "--size", "small"}).Status, 0);
  const std::vector<std::vector<std::string>> commands = {
      {"search", generated, "--columns", "all", "--sort", "Scout Rating"},
      {"search", generated, "--sort", "Scout Rating:desc", "--min-scout-rating", "40",
       "--max-scout-rating", "70", "--format", "csv"},
      {"search", generated, "--midfielder", "--columns", "Name,Scout Rating", "--format", "json",
       "--sort", "Scout Rating"},
      {"search", Save, "--columns", "all", "--format", "txt"},
      {"team", generated, "--club-index", "1", "--columns", "all", "--sort", "Scout Rating"},
      {"team", Save, "--club-index", "0", "--format", "pls"},
      {"player", generated, "--staff-index", "3", "--json", "--explain"},
      {"player", Save, "--staff-index", "0", "--explain"},
      {"compare", Save, "--staff-index", "0", "--staff-index", "4", "--json"},
  };
  const auto withoutRatings = [](nlohmann::ordered_json player) {
    const nlohmann::ordered_json ratings = player["ratings"];
    EXPECT_EQ(ratings["profile"], "Default");
    const char *keys[] = {"ScoutRatingGoalkeeper",
                          "ScoutRatingDefender",
                          "ScoutRatingDefensiveMidfielder",
                          "ScoutRatingMidfielder",
                          "ScoutRatingAttackingMidfielder",
                          "ScoutRatingWing",
                          "ScoutRatingAttacker"};
    for (std::size_t c = 0; c < 7; ++c)
      EXPECT_EQ(ratings["classes"][c]["text"], player[keys[c]]) << keys[c];
    player.erase("ratings");
    return player;
  };
  for (std::vector<std::string> args : commands) {
    const TProcessResult builtIn = Ok(args);
    args.insert(args.end(), {"--profile", Default});
    const TProcessResult fromFile = Ok(args);
    EXPECT_FALSE(builtIn.Out.empty());
    const bool json = std::find(args.begin(), args.end(), "--json") != args.end();
    if (!json) {
      EXPECT_EQ(fromFile.Out, builtIn.Out) << args[0] << " " << args[2];
    } else if (args[0] == "player") {
      EXPECT_EQ(withoutRatings(ParseJson(fromFile.Out)), ParseJson(builtIn.Out)) << args[2];
    } else {
      nlohmann::ordered_json compared = ParseJson(fromFile.Out);
      for (auto &player : compared["players"])
        player = withoutRatings(player);
      EXPECT_EQ(compared, ParseJson(builtIn.Out));
    }
  }
}

TEST_F(ProfileOption, ExplainJsonTakesEveryClassApart) {
  const TProcessResult result =
      Ok({"player", Save, "--staff-index", "4", "--json", "--explain", "--profile", Custom});
  const nlohmann::ordered_json json = ParseJson(result.Out);
  // The details' stable keys come first, "explain" last.
  EXPECT_EQ(json.begin().key(), "Title");
  EXPECT_EQ(std::prev(json.end()).key(), "explain");
  const nlohmann::ordered_json expected = nlohmann::ordered_json::parse(R"([
    { "code": "P", "name": "Prospect", "plays": true, "rating": 80.0, "text": "80.00",
      "terms": [ { "attribute": "PotentialAbility", "value": 160, "weight": 1, "points": 80.0 } ] },
    { "code": "N", "name": "Now", "plays": true, "rating": 72.5, "text": "72.50",
      "terms": [ { "attribute": "CurrentAbility", "value": 140, "weight": 3, "points": 52.5 },
                 { "attribute": "PotentialAbility", "value": 160, "weight": 1, "points": 20.0 } ] }
  ])");
  EXPECT_EQ(json["explain"], expected);

  const nlohmann::ordered_json jorg = ParseJson(
      Ok({"player", Save, "--staff-index", "0", "--json", "--explain", "--profile", Custom}).Out);
  EXPECT_EQ(jorg["explain"][1]["plays"], false);
}

// With the built-in profile: seven classes, the terms highest first, and
// their points adding up to the rating exactly.
TEST_F(ProfileOption, ExplainedPointsAddUpToTheRating) {
  for (const char *index : {"0", "1", "4"}) {
    const nlohmann::ordered_json json =
        ParseJson(Ok({"player", Save, "--staff-index", index, "--json", "--explain"}).Out);
    ASSERT_EQ(json["explain"].size(), 7u);
    for (const auto &cls : json["explain"]) {
      double sum = 0;
      double previous = 1e9;
      for (const auto &term : cls["terms"]) {
        EXPECT_GT(term["weight"].get<int>(), 0);
        EXPECT_LE(term["points"].get<double>(), previous);
        previous = term["points"].get<double>();
        sum += previous;
      }
      EXPECT_EQ(sum, cls["rating"].get<double>()) << cls["code"];
    }
  }
}

TEST_F(ProfileOption, ExplainTextShowsEachClassAndItsTerms) {
  const std::string text =
      Ok({"player", Save, "--staff-index", "0", "--explain", "--profile", Custom}).Out;
  EXPECT_NE(text.find("Rating profile: Ability\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nProspect (P): 75.00 %\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nNow (N): 63.75 % (does not play it)\n"), std::string::npos) << text;
  // The attribute in words, in a column as wide as the longest words
  // ("Important Matches", "Potential Ability").
  EXPECT_NE(text.find("  Ability              120       3   45.00\n"), std::string::npos) << text;
}

struct TBadProfile {
  const char *Name;
  std::string_view Text; // nullptr-like empty view: no file at all
  const char *Fault;
};

class BadProfiles : public THandSaveSuite<::testing::TestWithParam<TBadProfile>> {};

// Refused before the saved game is read (the save given here does not
// exist), with status 1 and one line naming the file.
TEST_P(BadProfiles, EndTheCommandWithTheReadersLine) {
  const TBadProfile &bad = GetParam();
  const std::filesystem::path path = *Dir / (std::string(bad.Name) + ".json");
  if (!bad.Text.empty())
    WriteText(path, bad.Text);
  for (const std::vector<std::string> &args :
       {std::vector<std::string>{"search", "missing.sav"},
        {"team", "missing.sav", "--club-index", "0"},
        {"player", "missing.sav", "--staff-index", "0", "--explain"}}) {
    std::vector<std::string> line = args;
    line.insert(line.end(), {"--profile", path.string()});
    const TProcessResult result = RunCli(line);
    EXPECT_EQ(result.Status, 1) << args[0];
    EXPECT_TRUE(result.Err.starts_with("talvoran-cli: " + path.string() + ": ")) << result.Err;
    EXPECT_NE(result.Err.find(bad.Fault), std::string::npos) << result.Err;
    EXPECT_EQ(std::count(result.Err.begin(), result.Err.end(), '\n'), 1) << result.Err;
    EXPECT_EQ(result.Out, "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadProfiles,
    ::testing::Values(TBadProfile{"Missing", "", "cannot be read"},
                      TBadProfile{"NotJson", "{ name: ",
                                  "line 1, column 4: a key in double quotes was expected"},
                      TBadProfile{"UnknownAttribute",
                                  R"({"name": "X", "classes": [{"name": "A", "code": "A",
                        "plays": {"positions": ["Attacker"]}, "weights": {"Speed": 3}}]})",
                                  "/weights/Speed (class \"A\"): unknown attribute"},
                      TBadProfile{"NoClasses", R"({"name": "X", "classes": []})", "class"}),
    [](const auto &info) { return std::string(info.param.Name); });

} // namespace
} // namespace talvoran::clitest
