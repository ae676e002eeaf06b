// talvoran-cli player: the details window's texts for one person, as JSON
// (the control names as keys, line breaks escaped) and as a readable layout.
#include <gtest/gtest.h>

#include <regex>

#include "cli_test_support.h"
#include "details/details_grid.h"

namespace talvoran::clitest {
namespace {

class PlayerCommand : public THandSaveSuite<> {
protected:
  static std::string Json(int index) {
    const TProcessResult result =
        RunCli({"player", Save, "--staff-index", std::to_string(index), "--json"});
    EXPECT_EQ(result.Status, 0) << result.Err;
    return result.Out;
  }
};

// The escaped JSON form of a text with "\r\n" line breaks.
std::string Escaped(const std::string &text) {
  std::string json;
  for (const char c : text)
    json += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
  return json;
}

void ExpectEntry(const std::string &json, const std::string &key, const std::string &text) {
  const std::string entry = "\"" + key + "\": \"" + Escaped(text) + "\"";
  EXPECT_NE(json.find(entry), std::string::npos) << entry << "\nin\n" << json;
}

TEST_F(PlayerCommand, JsonHasCaptionAndEveryControl) {
  const std::string json = Json(0);
  std::size_t keys = 0;
  for (std::size_t at = 0; (at = json.find("\": ", at)) != std::string::npos; ++at)
    ++keys;
  std::size_t valueLabels = 0;
  for (const TDetailsGridCell &cell : DetailsGrid()) {
    valueLabels += !cell.ValueLabel.empty();
    if (!cell.ValueLabel.empty()) {
      EXPECT_NE(json.find("\"" + std::string(cell.ValueLabel) + "\": "), std::string::npos)
          << cell.ValueLabel;
    }
  }
  // "Caption", three panels, the grid's value labels and four page labels.
  EXPECT_EQ(keys, 1 + 3 + valueLabels + 4);
  EXPECT_EQ(json.front(), '{');
  EXPECT_EQ(json.substr(json.size() - 2), "}\n");
}

TEST_F(PlayerCommand, JsonTextsOfAPlayerWithContract) {
  const std::string json = Json(0);
  ExpectEntry(json, "Caption", "J\u00F6rg \u00C5berg (Varnholm Athletic)");
  ExpectEntry(json, "FpnlCaption", "J\u00F6rg \u00C5berg (Varnholm)");
  ExpectEntry(json, "FpnlBorn", "Born 10.4.1980 (Age 24). \u00D6sterish (5 caps/1 goal).");
  ExpectEntry(json, "FpnlPosition", "Midfielder (Central)");
  ExpectEntry(json, "FlblAbility", "120");
  ExpectEntry(json, "FlblPotentialAbility", "150");
  ExpectEntry(json, "FlblDetermination", "18");
  ExpectEntry(json, "FlblContractLabels",
              "Type\r\nWages\r\nStarted\r\nProtected\r\nExpires\r\nSquad Status\r\nBonuses\r\n"
              "Clauses");
  // LC_ALL=C groups no thousands.
  ExpectEntry(json, "FlblContractInformation",
              "Full Time Contract\r\n\u00A312500 per week\r\n20.7.2002\r\nYes\r\n30.6.2006\r\n"
              "This player is important first team player\r\n\u00A31000 Goal Bonus\r\n"
              "Relegation Release Clause (\u00A33000000)");
  ExpectEntry(json, "FlblTransferLabels", "Availability\r\nValue\r\nFuture");
  ExpectEntry(json, "FlblTransferInformation", "Transfer listed by request\r\n\u00A31500000\r\n-");
  const std::regex rating(R"("FlblScoutRating[A-Za-z]+": "\d{1,3}\.\d\d %")");
  EXPECT_EQ(
      std::distance(std::sregex_iterator(json.begin(), json.end(), rating), std::sregex_iterator()),
      7);
}

TEST_F(PlayerCommand, JsonBonusesClausesBosmanAndNoContract) {
  const std::string ole = Json(1);
  ExpectEntry(ole, "FpnlCaption", "Oley (Varnholm)");
  ExpectEntry(ole, "Caption", "Ole Berg (Varnholm Athletic)");
  ExpectEntry(ole, "FlblContractLabels",
              "Type\r\nWages\r\nStarted\r\nProtected\r\nExpires\r\nSquad Status\r\nBonuses\r\n"
              "\r\n\r\nClauses");

  const std::string lars = Json(4);
  ExpectEntry(lars, "FlblTransferInformation",
              "Transfer listed by club\r\n\u00A3900000\r\n"
              "Leaving the club under the Bosman ruling on 11.4.2005");

  const std::string kick = Json(3);
  ExpectEntry(kick, "Caption", "Free Kick");
  ExpectEntry(kick, "FlblContractLabels", "Type\r\nWages\r\nExpires\r\nBonuses\r\nClauses");
  ExpectEntry(kick, "FlblContractInformation", "N/A\r\n-\r\n-\r\nNone\r\nNone");
  ExpectEntry(kick, "FlblTransferInformation", "Unknown\r\n\u00A30\r\n\u00D6sterish\r\n-");
}

TEST_F(PlayerCommand, PersonWithoutPlayingData) {
  const std::string coach = Json(2);
  ExpectEntry(coach, "FpnlPosition", "");
  ExpectEntry(coach, "FlblAcceleration", "");
  ExpectEntry(coach, "FlblScoutRatingGoalkeeper", "");
  ExpectEntry(coach, "FlblDetermination", "10");
  ExpectEntry(coach, "FpnlBorn", "Born 11.1.1955 (Age 49). Norlandish.");
}

TEST_F(PlayerCommand, ReadableLayout) {
  const TProcessResult result = RunCli({"player", Save, "--staff-index", "0"});
  ASSERT_EQ(result.Status, 0);
  const std::string &text = result.Out;
  EXPECT_EQ(text.substr(0, text.find('\n')), "J\u00F6rg \u00C5berg (Varnholm Athletic)");
  for (const char *line :
       {"\nJ\u00F6rg \u00C5berg (Varnholm)\n",
        "\nBorn 10.4.1980 (Age 24). \u00D6sterish (5 caps/1 goal).\n",
        "\n  Wages         \u00A312500 per week\n", "\n  Bonuses       \u00A31000 Goal Bonus\n",
        "\n  Availability  Transfer listed by request\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  EXPECT_EQ(text.find('\r'), std::string::npos);
  const std::regex ability(R"(\n +Acceleration: +10 +Flair: +\d+ +Set Pieces: +\d+\n)");
  EXPECT_TRUE(std::regex_search(text, ability)) << text;
}

} // namespace
} // namespace talvoran::clitest
