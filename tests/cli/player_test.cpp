// talvoran-cli player: the details window's texts for one person, as JSON
// (stable field names as keys, line breaks escaped) and as a readable layout.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "cli_test_support.h"

namespace talvoran::clitest {
namespace {

// Save is used from a static function, so it is shared by the suite's tests, which must only read
// it.
class PlayerCommand : public THandSaveSuite<> {
protected:
  // Runs player for one staff index and returns the parsed object. The key order survives because
  // ordered_json keeps it, and the test of the field names depends on that.
  static nlohmann::ordered_json Json(int index) {
    const TProcessResult result =
        RunCli({"player", Save, "--staff-index", std::to_string(index), "--json"});
    EXPECT_EQ(result.Status, 0) << result.Err;
    return ParseJson(result.Out);
  }
};

// Checks only the listed keys; others may be present. A missing key ends this function but not the
// calling test. The contains check must come first, because reading an absent key from a const
// json object is undefined.
void ExpectEntries(const nlohmann::ordered_json &json,
                   const std::vector<std::pair<std::string, std::string>> &entries) {
  for (const auto &[key, text] : entries) {
    ASSERT_TRUE(json.contains(key)) << key;
    EXPECT_EQ(json[key], text) << key;
  }
}

// Scripts read these keys: every one of them, in this order, and no other.
TEST_F(PlayerCommand, JsonKeysAreTheStableFieldNames) {
  const std::vector<std::string> expected = {
      "Title", "Caption", "Born", "Position",
      // Profile
      "Acceleration", "Aggression", "Agility", "Anticipation", "Balance", "Bravery", "Creativity",
      "Crossing", "Decisions", "Determination", "Dribbling", "Finishing", "Flair", "Handling",
      "Heading", "Influence", "Jumping", "LongShots", "Marking", "OffTheBall", "Pace", "Passing",
      "Positioning", "Reflexes", "SetPieces", "Stamina", "Strength", "Tackling", "Teamwork",
      "Technique", "WorkRate", "LeftFoot", "RightFoot", "Morale",
      // Hidden
      "Adaptability", "Ambition", "Consistency", "Corners", "Dirtiness", "ImportantMatches",
      "InjuryProneness", "Loyality", "NaturalFitness", "OneOnOnes", "Penalties", "Pressure",
      "Professionalism", "Sportsmanship", "Temperament", "ThrowIns", "Versatility", "Ability",
      "PotentialAbility", "HomeReputation", "CurrentReputation", "WorldReputation",
      "ScoutRatingGoalkeeper", "ScoutRatingDefender", "ScoutRatingDefensiveMidfielder",
      "ScoutRatingMidfielder", "ScoutRatingAttackingMidfielder", "ScoutRatingWing",
      "ScoutRatingAttacker",
      // Contract and Transfer
      "ContractLabels", "ContractInformation", "TransferLabels", "TransferInformation"};
  // Both people must give the same keys, so a script finds each field even when its text is empty.
  for (const int index : {0, 2}) { // with and without playing data
    const nlohmann::ordered_json json = Json(index);
    std::vector<std::string> keys;
    for (const auto &[key, value] : json.items()) {
      keys.push_back(key);
      EXPECT_TRUE(value.is_string()) << key;
    }
    // Comparing the vectors checks names, order and number of keys at once.
    EXPECT_EQ(keys, expected);
  }
}

TEST_F(PlayerCommand, JsonTextsOfAPlayerWithContract) {
  const nlohmann::ordered_json json = Json(0);
  ExpectEntries(
      json,
      {{"Title", "J\u00F6rg \u00C5berg (Varnholm Athletic)"},
       {"Caption", "J\u00F6rg \u00C5berg (Varnholm)"},
       {"Born", "Born 10.4.1980 (Age 24). \u00D6sterish (5 caps/1 goal)."},
       {"Position", "Midfielder (Central)"},
       {"Ability", "120"},
       {"PotentialAbility", "150"},
       {"Determination", "18"},
       {"ContractLabels", "Type\r\nWages\r\nStarted\r\nProtected\r\nExpires\r\nSquad Status\r\n"
                          "Bonuses\r\nClauses"},
       // LC_ALL=C groups no thousands.
       {"ContractInformation",
        "Full Time Contract\r\n\u00A312500 per week\r\n20.7.2002\r\nYes\r\n30.6.2006\r\n"
        "This player is important first team player\r\n\u00A31000 Goal Bonus\r\n"
        "Relegation Release Clause (\u00A33000000)"},
       {"TransferLabels", "Availability\r\nValue\r\nFuture"},
       {"TransferInformation", "Transfer listed by request\r\n\u00A31500000\r\n-"}});
  // One to three digits, a point, two digits, a space and a percent sign. The point relies on the
  // C locale.
  const std::regex rating(R"(\d{1,3}\.\d\d %)");
  int ratings = 0;
  for (const auto &[key, value] : json.items())
    if (key.starts_with("ScoutRating")) {
      ++ratings;
      EXPECT_TRUE(std::regex_match(value.get<std::string>(), rating)) << key << ": " << value;
    }
  // Without this count the loop would pass even if no key began with ScoutRating.
  EXPECT_EQ(ratings, 7);
}

TEST_F(PlayerCommand, JsonBonusesClausesBosmanAndNoContract) {
  // Title has the full name and the club's long name, Caption the common name and the short one.
  // The two empty lines after Bonuses leave room for three lines of bonuses, so that Clauses stays
  // level with its own text.
  ExpectEntries(Json(1), {{"Caption", "Oley (Varnholm)"},
                          {"Title", "Ole Berg (Varnholm Athletic)"},
                          {"ContractLabels", "Type\r\nWages\r\nStarted\r\nProtected\r\nExpires\r\n"
                                             "Squad Status\r\nBonuses\r\n\r\n\r\nClauses"}});
  // For a player leaving on a Bosman transfer, the last line, a dash for staff 0, tells when he
  // goes.
  ExpectEntries(Json(4),
                {{"TransferInformation", "Transfer listed by club\r\n\u00A3900000\r\n"
                                         "Leaving the club under the Bosman ruling on 11.4.2005"}});
  // Without a contract, Started, Protected and Squad Status are dropped from the labels. The five
  // that remain still match the five lines of information.
  ExpectEntries(Json(3), {{"Title", "Free Kick"},
                          {"ContractLabels", "Type\r\nWages\r\nExpires\r\nBonuses\r\nClauses"},
                          {"ContractInformation", "N/A\r\n-\r\n-\r\nNone\r\nNone"},
                          {"TransferInformation", "Unknown\r\n\u00A30\r\n\u00D6sterish\r\n-"}});
}

TEST_F(PlayerCommand, PersonWithoutPlayingData) {
  // Playing fields are present but empty, not zero. Determination still has a value, and Born ends
  // without the caps and goals shown for staff 0.
  ExpectEntries(Json(2), {{"Position", ""},
                          {"Acceleration", ""},
                          {"ScoutRatingGoalkeeper", ""},
                          {"Determination", "10"},
                          {"Born", "Born 11.1.1955 (Age 49). Norlandish."}});
}

// Line breaks inside a text travel as JSON escapes, so each value is one
// line of the printed document.
TEST_F(PlayerCommand, JsonEscapesLineBreaks) {
  // The raw output is searched, because parsing would turn the escapes back into line breaks and
  // hide the difference.
  const TProcessResult result = RunCli({"player", Save, "--staff-index", "0", "--json"});
  EXPECT_EQ(result.Out.find('\r'), std::string::npos);
  EXPECT_NE(result.Out.find(R"("TransferLabels": "Availability\r\nValue\r\nFuture")"),
            std::string::npos)
      << result.Out;
}

TEST_F(PlayerCommand, ReadableLayout) {
  const TProcessResult result = RunCli({"player", Save, "--staff-index", "0"});
  ASSERT_EQ(result.Status, 0);
  const std::string &text = result.Out;
  EXPECT_EQ(text.substr(0, text.find('\n')), "J\u00F6rg \u00C5berg (Varnholm Athletic)");
  // Each text starts and ends with a line break, so it must match a complete line. Labels are
  // padded to 14 characters: "Availability" gets two spaces and "Wages" nine.
  for (const char *line :
       {"\nJ\u00F6rg \u00C5berg (Varnholm)\n",
        "\nBorn 10.4.1980 (Age 24). \u00D6sterish (5 caps/1 goal).\n",
        "\n  Wages         \u00A312500 per week\n", "\n  Bonuses       \u00A31000 Goal Bonus\n",
        "\n  Availability  Transfer listed by request\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  // The texts' CR LF pairs must be laid out as plain line breaks here, unlike in the JSON.
  EXPECT_EQ(text.find('\r'), std::string::npos);
  // Three attributes share a line, twelve fields apart in the key order above: Acceleration, Flair
  // and Set Pieces. The columns are thus filled downwards. Only Acceleration's value is fixed, at
  // 10.
  const std::regex ability(R"(\n +Acceleration: +10 +Flair: +\d+ +Set Pieces: +\d+\n)");
  EXPECT_TRUE(std::regex_search(text, ability)) << text;
}

} // namespace
} // namespace talvoran::clitest
