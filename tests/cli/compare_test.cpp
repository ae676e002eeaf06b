// talvoran-cli compare: players side by side, as a table with the best value
// marked and as JSON whose players are exactly what "player --json" prints.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "cli_test_support.h"

namespace talvoran::clitest {
namespace {

class CompareCommand : public THandSaveSuite<> {
protected:
  static std::vector<std::string> Args(const std::vector<int> &indices) {
    std::vector<std::string> args{"compare", Save};
    for (const int index : indices) {
      args.push_back("--staff-index");
      args.push_back(std::to_string(index));
    }
    return args;
  }
};

TEST_F(CompareCommand, JsonPlayersAreThePlayerObjectsAndBestListsPositions) {
  std::vector<std::string> args = Args({4, 0, 3});
  args.push_back("--json");
  const TProcessResult result = RunCli(args);
  ASSERT_EQ(result.Status, 0) << result.Err;
  const nlohmann::ordered_json json = ParseJson(result.Out);
  ASSERT_EQ(json["players"].size(), 3u);
  // One player a line, as the lists are written.
  EXPECT_TRUE(result.Out.starts_with("{\"players\":[\n" + json["players"][0].dump() + ",\n" +
                                     json["players"][1].dump() + ",\n" + json["players"][2].dump() +
                                     "\n],\"best\":{"))
      << result.Out;
  const int indices[] = {4, 0, 3};
  for (std::size_t p = 0; p < 3; ++p) {
    const TProcessResult player =
        RunCli({"player", Save, "--staff-index", std::to_string(indices[p]), "--json"});
    ASSERT_EQ(player.Status, 0) << player.Err;
    EXPECT_EQ(json["players"][p], ParseJson(player.Out)) << indices[p];
  }
  // Lars (CA 140) leads Jörg (120) and Free Kick (60).
  EXPECT_EQ(json["best"]["Ability"], nlohmann::ordered_json::array({0}));
  std::vector<std::string> keys;
  for (const auto &[key, value] : json["best"].items())
    keys.push_back(key);
  EXPECT_EQ(keys.front(), "Acceleration");
  EXPECT_EQ(keys.back(), "ScoutRatingAttacker");
  EXPECT_EQ(keys.size(), 56u + 7u); // every attribute and every class rating
  for (const std::string fact : {"Name", "Age", "Value", "Wage", "Expires"})
    EXPECT_FALSE(json["best"].contains(fact)) << fact;
}

TEST_F(CompareCommand, TableHasAColumnPerPlayerAndMarksTheBest) {
  const TProcessResult result = RunCli(Args({0, 1, 3, 4, 5, 0}));
  ASSERT_EQ(result.Status, 0) << result.Err;
  EXPECT_TRUE(
      std::regex_search(result.Out, std::regex("\n  Ability +120 +80 +60 +140\\* +50 +120\n")))
      << result.Out;
  EXPECT_TRUE(std::regex_search(result.Out, std::regex("\n  Name +Jörg Åberg +Oley +")))
      << result.Out;
  for (const std::string group : {"Profile\n", "\nHidden\n", "\nRatings\n", "\nContract\n"})
    EXPECT_NE(result.Out.find(group), std::string::npos) << group;
}

TEST_F(CompareCommand, UsageErrorsExitTwo) {
  const std::vector<std::vector<int>> cases = {
      {0},                   // fewer than two
      {0, 1, 3, 4, 5, 0, 1}, // more than six
      {0, 6},                // outside the staff
      {-1, 0},               // negative
      {0, 2},                // the coach has no playing data
  };
  for (const std::vector<int> &indices : cases) {
    const TProcessResult result = RunCli(Args(indices));
    EXPECT_EQ(result.Status, 2) << result.Out;
    EXPECT_NE(result.Err.find("Try 'talvoran-cli compare --help'"), std::string::npos)
        << result.Err;
    EXPECT_TRUE(result.Out.empty());
  }
}

} // namespace
} // namespace talvoran::clitest
