// --my-club (the "Squad Fit" column of search, team and similar) and
// talvoran-cli depth, on the hand-made world rated by a profile that weighs
// CurrentAbility alone (a rating is CA / 2): "Keeper" (G, Goalkeeper 15+)
// first, then "Any" (X, Midfielder, Goalkeeper or Attacker 15+). Oley (CA 80)
// plays both at 40 and takes G, the earlier class; Jörg (CA 120) is X 60,
// Lars (CA 140) X 70; Kick and Rover play no class.
//   Varnholm's squad: G Oley 40; X Jörg 60, Oley 40.
//   Kølby's squad:    G nobody; X Lars 70.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "cli_test_support.h"

namespace talvoran::clitest {
namespace {

constexpr std::string_view AbilityProfile = R"({ "name": "Ability",
  "classes": [
    { "name": "Keeper", "code": "G", "plays": { "positions": ["Goalkeeper"] },
      "weights": { "CurrentAbility": 1 } },
    { "name": "Any", "code": "X",
      "plays": { "positions": ["Midfielder", "Goalkeeper", "Attacker"] },
      "weights": { "CurrentAbility": 1 } } ] })";

class SquadFitCommand : public THandSaveSuite<> {
protected:
  static void SetUpTestSuite() {
    THandSaveSuite::SetUpTestSuite();
    Profile = (*Dir / "ability.json").string();
    std::ofstream(Profile, std::ios::binary) << AbilityProfile;
  }
  static TProcessResult Run(std::vector<std::string> args) {
    args.insert(args.begin() + 2, {"--profile", Profile});
    return RunCli(args);
  }
  // Each row's "Squad Fit" in JSON by its name: a number, or null.
  static std::map<std::string, nlohmann::ordered_json> Fits(const std::string &out) {
    std::map<std::string, nlohmann::ordered_json> fits;
    for (const auto &row : ParseJson(out)) {
      EXPECT_EQ(std::prev(row.end()).key(), "Squad Fit");
      fits[row["Name"].get<std::string>()] = row["Squad Fit"];
    }
    return fits;
  }
  static inline std::string Profile;
};

TEST_F(SquadFitCommand, JsonHoldsTheFitAsANumberAndNullWithoutAClass) {
  const TProcessResult result =
      Run({"search", Save, "--my-club", "K\u00F8lby", "--columns", "Name", "--format", "json"});
  ASSERT_EQ(result.Status, 0) << result.Err;
  const auto fits = Fits(result.Out);
  ASSERT_EQ(fits.size(), 5u);
  EXPECT_EQ(fits.at(Jorg), -10.0);  // X 60 against Lars's 70
  EXPECT_EQ(fits.at("Oley"), 40.0); // Kølby has no keeper: 0 to beat
  EXPECT_EQ(fits.at(Lars), 0.0);    // the club's best is his own measure
  EXPECT_TRUE(fits.at("Kick, Free").is_null());
  EXPECT_TRUE(fits.at("One, Rover").is_null());

  // The players of a scout list, shown by search, have the column too.
  const std::string pls = (*Dir / "everyone.pls").string();
  const TProcessResult exported = Run({"search", Save, "--format", "pls", "--out", pls});
  ASSERT_EQ(exported.Status, 0) << exported.Err;
  const TProcessResult listed = Run({"search", Save, "--scout-list", pls, "--my-club", "K\u00F8lby",
                                     "--columns", "Name", "--format", "json"});
  ASSERT_EQ(listed.Status, 0) << listed.Err;
  EXPECT_EQ(Fits(listed.Out), fits);
}

TEST_F(SquadFitCommand, TableAndCsvShowTheTextAfterTheColumns) {
  const TProcessResult table = Run({"team", Save, "--club", "Varnholm", "--my-club", "K\u00F8lby",
                                    "--columns", "Name", "--sort", "Club"});
  ASSERT_EQ(table.Status, 0) << table.Err;
  EXPECT_EQ(table.Out, "Name          Squad Fit\n"
                       "-----------  ----------\n"
                       "Oley         +40.00 (G)\n"
                       "Man, Coach\n"
                       "\u00C5berg, J\u00F6rg  -10.00 (X)\n");

  const TProcessResult csv = Run({"team", Save, "--club", "Varnholm", "--my-club", "Varnholm",
                                  "--columns", "Name,Age", "--sort", "Club", "--format", "csv"});
  ASSERT_EQ(csv.Status, 0) << csv.Err;
  EXPECT_EQ(csv.Out, "Name;Age;Squad Fit\r\n"
                     "Oley;19;0.00 (G)\r\n"
                     "Man, Coach;49;\r\n"
                     "\xC5"
                     "berg, J\xF6rg;24;0.00 (X)\r\n");
}

TEST_F(SquadFitCommand, SimilarListsTheFitAfterTheSimilarity) {
  // Like Jörg: Lars and Oley; with Varnholm's X best at 60, Lars is +10.
  const TProcessResult result = Run({"similar", Save, "--staff-index", "0", "--my-club", "Varnholm",
                                     "--columns", "Name", "--format", "json"});
  ASSERT_EQ(result.Status, 0) << result.Err;
  const nlohmann::ordered_json rows = ParseJson(result.Out);
  ASSERT_FALSE(rows.empty());
  for (const auto &row : rows) {
    const std::vector<std::string> keys{std::next(row.begin(), 1).key(),
                                        std::next(row.begin(), 2).key()};
    EXPECT_EQ(keys, (std::vector<std::string>{"Similarity", "Squad Fit"}));
  }
  EXPECT_EQ(Fits(result.Out).at(Lars), 10.0);
}

TEST_F(SquadFitCommand, UnknownClubIsAUsageError) {
  for (const std::string command : {"search", "team", "similar", "depth"}) {
    std::vector<std::string> args{command, Save};
    if (command == "team")
      args.insert(args.end(), {"--club", "Varnholm"});
    if (command == "similar")
      args.insert(args.end(), {"--staff-index", "0"});
    args.insert(args.end(), {command == "depth" ? "--club" : "--my-club", "Nowhere"});
    const TProcessResult result = Run(args);
    EXPECT_EQ(result.Status, 2) << command;
    EXPECT_NE(result.Err.find("unknown club 'Nowhere'"), std::string::npos) << result.Err;
    EXPECT_EQ(result.Out, "") << command;
  }
}

TEST_F(SquadFitCommand, DepthTableRanksEachClassAndMarksAnEmptyOne) {
  const TProcessResult varnholm = Run({"depth", Save, "--club", "Varnholm"});
  ASSERT_EQ(varnholm.Status, 0) << varnholm.Err;
  EXPECT_EQ(varnholm.Out, "Class  #  Name         Rating\n"
                          "-----  -  -----------  ------\n"
                          "G      1  Oley          40.00\n"
                          "X      1  \u00C5berg, J\u00F6rg   60.00\n"
                          "       2  Oley          40.00\n");
  const TProcessResult kolby = Run({"depth", Save, "--club", "K\u00F8lby"});
  ASSERT_EQ(kolby.Status, 0) << kolby.Err;
  EXPECT_EQ(kolby.Out, "Class  #  Name         Rating\n"
                       "-----  -  -----------  ------\n"
                       "G         (none)\n"
                       "X      1  \u00D8lsen, Lars   70.00\n");
}

TEST_F(SquadFitCommand, DepthJson) {
  const TProcessResult result = Run({"depth", Save, "--club", "Varnholm", "--json"});
  ASSERT_EQ(result.Status, 0) << result.Err;
  const nlohmann::ordered_json depth = ParseJson(result.Out);
  EXPECT_EQ(depth["club"], "Varnholm");
  EXPECT_EQ(depth["profile"], "Ability");
  ASSERT_EQ(depth["classes"].size(), 2u);
  EXPECT_EQ(depth["classes"][0]["code"], "G");
  const nlohmann::ordered_json &any = depth["classes"][1];
  EXPECT_EQ(any["name"], "Any");
  ASSERT_EQ(any["players"].size(), 2u);
  EXPECT_EQ(any["players"][0]["StaffIndex"], 0);
  EXPECT_EQ(any["players"][0]["Name"], Jorg);
  EXPECT_EQ(any["players"][0]["Rating"], 60.0);
  EXPECT_EQ(any["players"][1]["StaffIndex"], 1);
  EXPECT_EQ(any["players"][1]["Rating"], 40.0);
}

TEST_F(SquadFitCommand, DepthNeedsAClub) {
  const TProcessResult result = Run({"depth", Save});
  EXPECT_EQ(result.Status, 2);
  EXPECT_NE(result.Err.find("--club is missing"), std::string::npos) << result.Err;
}

} // namespace
} // namespace talvoran::clitest
