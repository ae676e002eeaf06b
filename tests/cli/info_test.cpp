// talvoran-cli info: the counts and date of a hand-made save, compressed and
// plain, as lines and as JSON.
#include <gtest/gtest.h>

#include "cli_test_support.h"

namespace talvoran::clitest {
namespace {

// Runs each test twice, with the parameter deciding whether the hand-made save is written encoded.
// The counts expected are the same both ways; only the compressed field follows the parameter.
class InfoCommand : public ::testing::TestWithParam<bool> {
protected:
  TTempDir Dir;
  std::string Save() {
    sample::TSaveOptions options;
    options.Encoded = GetParam();
    return WriteWorld(Dir, "hand.sav", HandWorld(), options);
  }
  std::string Compressed() const { return GetParam() ? "yes" : "no"; }
};

// The output is compared as one text, so a change in wording, order or spacing of a line fails
// here, and so does an added line.
TEST_P(InfoCommand, PrintsEveryCountInOrder) {
  const TProcessResult result = RunCli({"info", Save()});
  EXPECT_EQ(result.Status, 0);
  EXPECT_EQ(result.Err, "");
  // general.dat and the ten blocks the loader reads
  EXPECT_EQ(result.Out, "Compressed: " + Compressed() +
                            "\n"
                            "Current date: 7.9.2004\n"
                            "Blocks: 11\n"
                            "Nations: 3\n"
                            "Divisions: 2\n"
                            "Clubs: 3\n"
                            "First names: 6\n"
                            "Second names: 6\n"
                            "Common names: 1\n"
                            "Players: 5\n"
                            "Non-players: 0\n"
                            "Staff: 6\n"
                            "Contracts: 3\n");
}

TEST_P(InfoCommand, JsonObject) {
  const TProcessResult result = RunCli({"info", "--json", Save()});
  EXPECT_EQ(result.Status, 0);
  // ordered_json keeps its keys in the order written and compares them in that order, so a moved
  // field fails like a wrong count. Counts are numbers and compressed is a boolean, where the
  // plain lines say yes or no.
  const nlohmann::ordered_json expected = {{"compressed", GetParam()},
                                           {"current_date", "7.9.2004"},
                                           {"blocks", 11},
                                           {"nations", 3},
                                           {"divisions", 2},
                                           {"clubs", 3},
                                           {"first_names", 6},
                                           {"second_names", 6},
                                           {"common_names", 1},
                                           {"players", 5},
                                           {"non_players", 0},
                                           {"staff", 6},
                                           {"contracts", 3}};
  // The raw output is appended because a failed comparison would otherwise show only the parsed
  // form.
  EXPECT_EQ(ParseJson(result.Out), expected) << result.Out;
  // Parsing ignores trailing white space, so the closing line break needs a check of its own.
  EXPECT_TRUE(result.Out.ends_with("}\n"));
}

INSTANTIATE_TEST_SUITE_P(EncodedAndPlain, InfoCommand, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "Encoded" : "Plain"; });

} // namespace
} // namespace talvoran::clitest
