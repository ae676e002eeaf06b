// talvoran-cli on saves written by make-sample-save: every position and
// attribute flag gives the same list as the search engine with the matching
// criterion, and "info" on the full-size save prints exactly the counts the
// generator wrote, encoded and plain.
#include <gtest/gtest.h>

#include <regex>

#include "cli_test_support.h"
#include "export/output.h"
#include "export/scout_list.h"
#include "in_process.h"

namespace talvoran::clitest {
namespace {

// The flag names as the tool documents them, in the search engine's order.
const std::array<const char *, 12> PositionFlags = {"goalkeeper",
                                                    "defender",
                                                    "midfielder",
                                                    "attacker",
                                                    "sweeper",
                                                    "defensive-midfielder",
                                                    "attacking-midfielder",
                                                    "wing-back",
                                                    "free-role",
                                                    "left-side",
                                                    "central",
                                                    "right-side"};
// Position matters: entry i is paired with AttributeCriteria[i] and with Attributes[i] of the
// criteria, so a new attribute goes in at the engine's place, not at the end. The words are put on
// the command line as they stand, so spellings such as "loyality" must match the tool's flags
// exactly.
const std::array<const char *, 48> AttributeFlags = {
    "acceleration",      "adaptability",     "aggression",
    "agility",           "ambition",         "anticipation",
    "balance",           "bravery",          "consistency",
    "corners",           "vision",           "crossing",
    "decisions",         "determination",    "dirtiness",
    "dribbling",         "finishing",        "flair",
    "handling",          "heading",          "leadership",
    "important-matches", "injury-proneness", "jumping",
    "long-shots",        "loyality",         "marking",
    "natural-fitness",   "movement",         "one-on-ones",
    "player-pace",       "passing",          "penalties",
    "positioning",       "pressure",         "professionalism",
    "reflexes",          "free-kicks",       "sportsmanship",
    "stamina",           "strength",         "tackling",
    "teamwork",          "technique",        "temperament",
    "throw-ins",         "versatility",      "work-rate"};

// Generates one small save for the whole suite and asks the same question twice: through the
// tool's command line and through the search engine in the test's own process. Both read the same
// file, so a difference in the lists comes from how flags are turned into criteria or how the list
// is written.
class GeneratedSmallSave : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    Dir = std::make_unique<TTempDir>();
    Save = (Dir->Path() / "small.sav").string();
    const TProcessResult made = RunProcess({TALVORAN_MAKE_SAMPLE, Save, "--size", "small"});
    // A generator that fails is reported here with its own stderr, before the searches fail for
    // want of a file.
    ASSERT_EQ(made.Status, 0) << made.Err;
  }
  static void TearDownTestSuite() { Dir.reset(); }

  // The tool's scout list for flags equals the engine's list for criteria.
  static void ExpectSameList(const std::vector<std::string> &flags,
                             const TSearchCriteria &criteria) {
    // The flags go after the command, save and format. There must be at least one, because the
    // failure message below names the first.
    std::vector<std::string> args = {"search", Save, "--format", "pls"};
    args.insert(args.end(), flags.begin(), flags.end());
    const TProcessResult result = RunCli(args);
    // Leaves only this helper, so a loop in the caller goes on to its next flag and the failed one
    // adds no size.
    ASSERT_EQ(result.Status, 0) << result.Err;
    const TLoadedList list = SearchInProcess(Save, criteria);
    TStringOutput expected;
    TScoutList(*list.Contents).Write(expected, false);
    // The whole output is compared, so the order of the players counts as well as who is in the
    // list.
    EXPECT_EQ(result.Out, expected.Text()) << flags.front();
    Sizes.insert(list.Contents->Count());
  }

  static inline std::unique_ptr<TTempDir> Dir;
  static inline std::string Save;
  // Static, so it outlives a single test; a test that judges the number of sizes clears it first.
  static inline std::set<std::int32_t> Sizes; // result sizes seen, to know the filters bit
};

TEST_F(GeneratedSmallSave, EveryPositionFlag) {
  // Stops before the loop if the engine has gained or lost a position, which also keeps the index
  // within both arrays.
  ASSERT_EQ(PositionCriteria.size(), PositionFlags.size());
  Sizes.clear();
  for (std::size_t i = 0; i < PositionFlags.size(); ++i) {
    TSearchCriteria criteria;
    // Checked is a pointer to member, so each round sets a different flag in fresh criteria and
    // leaves the others at their defaults.
    criteria.*PositionCriteria[i].Checked = true;
    ExpectSameList({std::string("--") + PositionFlags[i]}, criteria);
  }
  // At least four different sizes among the twelve lists. Were the flags ignored on both sides,
  // each list would match and have the same length, giving just one size.
  EXPECT_GT(Sizes.size(), 3u);
}

TEST_F(GeneratedSmallSave, EveryAttributeFlagSetsItsOwnBounds) {
  ASSERT_EQ(AttributeCriteria.size(), AttributeFlags.size());
  Sizes.clear();
  for (std::size_t i = 0; i < AttributeFlags.size(); ++i) {
    const std::string name = AttributeFlags[i];
    TSearchCriteria criteria;
    // The two bounds differ, so a flag that set the wrong end, or another attribute's range, would
    // ask for other players than 8 to 13 does here.
    criteria.Attributes[i] = {8, 13};
    ExpectSameList({"--min-" + name, "8", "--max-" + name, "13"}, criteria);
  }
  // At least eleven different sizes over the 48 attributes, again to show that the bounds really
  // narrow the lists.
  EXPECT_GT(Sizes.size(), 10u);
}

TEST_F(GeneratedSmallSave, RangesAndChoices) {
  TSearchCriteria criteria;
  // Five bounds on different fields in one search, some lower and some upper, so the flags must
  // also work together.
  criteria.AbilityMin = 90;
  criteria.PotentialAbilityMax = 170;
  criteria.ScoutRatingMin = 40;
  criteria.CurrentReputationMax = 8000;
  criteria.WorldReputationMin = 100;
  ExpectSameList({"--min-ability", "90", "--max-potential-ability", "170", "--min-scout-rating",
                  "40", "--max-current-reputation", "8000", "--min-world-reputation", "100"},
                 criteria);
  // The engine takes a number and the tool a word; the word's place in the array is that number,
  // so 0 is free-transfer and 3 is unprotected.
  for (int item = 0; item < 4; ++item) {
    TSearchCriteria contract;
    contract.Contract = item;
    const char *words[] = {"free-transfer", "expired", "expiring", "unprotected"};
    ExpectSameList({"--contract", words[item]}, contract);
  }
  // Contract types are plain numbers on both sides, and each from 0 to 7 is tried.
  for (int index = 0; index < 8; ++index) {
    TSearchCriteria type;
    type.ContractType = index;
    ExpectSameList({"--contract-type", std::to_string(index)}, type);
  }
  TSearchCriteria clauses;
  clauses.NonPlaying = clauses.NonPlayingActive = clauses.MinimumFee = true;
  ExpectSameList({"--non-playing", "--non-playing-active", "--minimum-fee"}, clauses);
}

// make-sample-save reports "<path>: N nations, N divisions, ..." on stdout.
std::map<std::string, std::string> GeneratorCounts(const std::string &report) {
  std::map<std::string, std::string> counts;
  // A number, a space, then a name up to a comma or " (". From "12 first names, 7 non-players ("
  // it takes "first names" with 12 and "non-players" with 7. The space and the hyphen in the class
  // are what let such names through whole.
  const std::regex count(R"((\d+) ([a-z -]+?)(,| \())");
  for (auto it = std::sregex_iterator(report.begin(), report.end(), count);
       it != std::sregex_iterator(); ++it)
    counts[(*it)[2]] = (*it)[1];
  return counts;
}

TEST(GeneratedFullSave, InfoPrintsTheCountsTheGeneratorWrote) {
  TTempDir dir;
  // The same checks on the encoded and the plain form, under separate file names in one folder.
  for (const bool plain : {false, true}) {
    const std::string save = (dir.Path() / (plain ? "plain.sav" : "full.sav")).string();
    std::vector<std::string> make = {TALVORAN_MAKE_SAMPLE, save, "--size", "full"};
    if (plain)
      make.push_back("--plain");
    const TProcessResult made = RunProcess(make);
    ASSERT_EQ(made.Status, 0) << made.Err;
    const auto counts = GeneratorCounts(made.Out);
    // All ten counts must have been read from the report; otherwise the lookup by name below could
    // throw instead of failing with a clear message.
    ASSERT_EQ(counts.size(), 10u) << made.Out;

    const TProcessResult info = RunCli({"info", save});
    ASSERT_EQ(info.Status, 0) << info.Err;
    // The label info prints, then the generator's name for the same count, which is the key in the
    // map.
    const std::pair<const char *, const char *> lines[] = {{"Nations", "nations"},
                                                           {"Divisions", "divisions"},
                                                           {"Clubs", "clubs"},
                                                           {"First names", "first names"},
                                                           {"Second names", "second names"},
                                                           {"Common names", "common names"},
                                                           {"Players", "players"},
                                                           {"Non-players", "non-players"},
                                                           {"Staff", "staff"},
                                                           {"Contracts", "contracts"}};
    // The newlines on both sides tie the match to a whole line: "Staff: 12" would otherwise also
    // be found in "Staff: 120". The leading one can be relied on because two other lines come
    // first in the output.
    for (const auto &[line, generated] : lines)
      EXPECT_NE(info.Out.find(std::string("\n") + line + ": " + counts.at(generated) + "\n"),
                std::string::npos)
          << line << "\n"
          << info.Out << made.Out;
    EXPECT_TRUE(info.Out.starts_with(std::string("Compressed: ") + (plain ? "no" : "yes") +
                                     "\nCurrent date: 7.9.2004\n"))
        << info.Out;
  }
}

} // namespace
} // namespace talvoran::clitest
