// talvoran-cli similar: the players most like one, on the hand-made world
// rated by a profile whose one class weighs Acceleration and
// PotentialAbility once each. Against Jörg (Acceleration 10, potential 150):
//   Oley  10, 190: 0 + 4 steps  of 2 x 19 -> 1 - 4/38  = 89.47 %
//   Kick  10,  70: 0 + 8 steps           -> 1 - 8/38  = 78.95 %
//   Lars   3, 160: 7 + 1 steps           -> 1 - 8/38  = 78.95 % (after Kick)
//   Rover 10,  55: 0 + 9.5 steps         -> 1 - 9.5/38 = 75.00 %
// Coach Man has no playing data and is never listed.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "cli_test_support.h"

namespace talvoran::clitest {
namespace {

constexpr std::string_view PaceProfile = R"({ "name": "Pace",
  "classes": [
    { "name": "Runner", "code": "R",
      "plays": { "positions": ["Midfielder", "Goalkeeper", "Attacker"] },
      "weights": { "Acceleration": 1, "PotentialAbility": 1 } } ] })";

class SimilarCommand : public THandSaveSuite<> {
protected:
  static void SetUpTestSuite() {
    THandSaveSuite::SetUpTestSuite();
    Profile = (*Dir / "pace.json").string();
    std::ofstream(Profile, std::ios::binary) << PaceProfile;
  }
  static TProcessResult Similar(std::vector<std::string> extra) {
    std::vector<std::string> args{"similar", Save, "--profile", Profile};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunCli(args);
  }
  static inline std::string Profile;
};

TEST_F(SimilarCommand, JsonRanksMostSimilarFirstWithSimilarityAsNumber) {
  const TProcessResult result = Similar({"--staff-index", "0", "--format", "json"});
  ASSERT_EQ(result.Status, 0) << result.Err;
  EXPECT_EQ(JsonValues(result.Out, "Name"),
            (std::vector<std::string>{"Oley", "Kick, Free", Lars, "One, Rover"}));
  const nlohmann::ordered_json json = ParseJson(result.Out);
  ASSERT_EQ(json.size(), 4u);
  const double expected[] = {100.0 * (1 - 4.0 / 38), 100.0 * (1 - 8.0 / 38), 100.0 * (1 - 8.0 / 38),
                             75.0};
  for (std::size_t row = 0; row < 4; ++row) {
    ASSERT_TRUE(json[row]["Similarity"].is_number()) << row;
    EXPECT_NEAR(json[row]["Similarity"].get<double>(), expected[row], 1e-9) << row;
    // The key comes after the list's own columns.
    EXPECT_EQ(std::prev(json[row].end()).key(), "Similarity");
  }
}

// The list's own columns follow the output flags as search's do.
TEST_F(SimilarCommand, ShortMoneyShortensTheValues) {
  const auto values = [](std::vector<std::string> extra) {
    std::vector<std::string> args{"--staff-index", "0",        "--columns",
                                  "Name,Value",    "--format", "json"};
    args.insert(args.end(), extra.begin(), extra.end());
    const TProcessResult result = Similar(args);
    EXPECT_EQ(result.Status, 0) << result.Err;
    return JsonValues(result.Out, "Value");
  };
  const std::vector<std::string> plain = values({});
  const std::vector<std::string> shortened = values({"--short-money"});
  ASSERT_EQ(shortened.size(), 4u);
  for (std::size_t row = 0; row < shortened.size(); ++row) {
    EXPECT_TRUE(shortened[row].starts_with("\u00A3")) << shortened[row];
    EXPECT_NE(shortened[row], plain[row]);
  }
}

TEST_F(SimilarCommand, TableShowsSimilarityAndCountAndCriteriaNarrow) {
  const TProcessResult table = Similar({"--staff-index", "0", "--columns", "Name", "--count", "2"});
  ASSERT_EQ(table.Status, 0) << table.Err;
  EXPECT_EQ(table.Out, "Name        Similarity\n"
                       "----------  ----------\n"
                       "Oley           89.47 %\n"
                       "Kick, Free     78.95 %\n");
  // Ability 100 or more leaves Lars of the others (Jörg himself is never
  // listed); a sort column reorders the listed rows.
  EXPECT_EQ(
      JsonValues(Similar({"--staff-index", "0", "--min-ability", "100", "--format", "json"}).Out,
                 "Name"),
      std::vector<std::string>{Lars});
  EXPECT_EQ(JsonValues(Similar({"--staff-index", "0", "--count", "3", "--sort", "Name:desc",
                                "--format", "json"})
                           .Out,
                       "Name"),
            (std::vector<std::string>{Lars, "Oley", "Kick, Free"}));
}

TEST_F(SimilarCommand, BadRequestsExitWithUsageError) {
  const std::vector<std::vector<std::string>> cases = {
      {"--staff-index", "2"},                 // Coach Man: no playing data
      {"--staff-index", "0", "--count", "0"}, // fewer than one
      {"--staff-index", "99"},                // no such person
      {},                                     // no player at all
  };
  for (const auto &args : cases) {
    const TProcessResult result = Similar(args);
    EXPECT_EQ(result.Status, 2) << testing::PrintToString(args);
    EXPECT_TRUE(result.Out.empty()) << result.Out;
    EXPECT_FALSE(result.Err.empty());
  }
}

} // namespace
} // namespace talvoran::clitest
