// The caption, the birth line, the position panel and the attribute values.
#include <gtest/gtest.h>

#include "details/details_grid.h"
#include "details/player_details.h"
#include "details_fixture.h"

namespace talvoran {
namespace {

using namespace testing_details;

class DetailsPanels : public ::testing::Test {
protected:
  TDetailsWorld W;
  TPlayerDetails Build() { return BuildPlayerDetails(W.Person, W.Now, W.Format); }
};

TEST_F(DetailsPanels, CommonNameShowsInThePanelButNotInTheCaption) {
  W.Person.CommonName = &W.Common;
  const TPlayerDetails details = Build();
  EXPECT_EQ(details.Text("FpnlCaption"), "Smithy (Kelford)");
  EXPECT_EQ(details.Caption, "Adam Smith (Kelford Rovers Football Club)");
}

TEST_F(DetailsPanels, EmptyOrMissingCommonNameFallsBackToTheFullName) {
  TNameRecord empty = Name("");
  for (const TNameRecord *common : std::initializer_list<const TNameRecord *>{nullptr, &empty}) {
    W.Person.CommonName = common;
    EXPECT_EQ(Build().Text("FpnlCaption"), "Adam Smith (Kelford)");
  }
}

TEST_F(DetailsPanels, WithoutClubNoBracketIsAppended) {
  W.Person.Club = nullptr;
  const TPlayerDetails details = Build();
  EXPECT_EQ(details.Text("FpnlCaption"), "Adam Smith");
  EXPECT_EQ(details.Caption, "Adam Smith");
}

struct TCapsCase {
  int Caps;
  int Goals;
  const char *Born;
};

class DetailsBornLine : public ::testing::TestWithParam<TCapsCase> {};

TEST_P(DetailsBornLine, CapsAndGoalsBracket) {
  TDetailsWorld w;
  w.Person.InternationalApps = static_cast<std::uint8_t>(GetParam().Caps);
  w.Person.InternationalGoals = static_cast<std::uint8_t>(GetParam().Goals);
  EXPECT_EQ(BuildPlayerDetails(w.Person, w.Now, w.Format).Text("FpnlBorn"), GetParam().Born);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, DetailsBornLine,
    ::testing::Values(TCapsCase{5, 1, "Born 12.3.1980 (Age 21). English (5 caps/1 goal)."},
                      TCapsCase{1, 1, "Born 12.3.1980 (Age 21). English (1 cap/1 goal)."},
                      TCapsCase{3, 0, "Born 12.3.1980 (Age 21). English (3 caps)."},
                      TCapsCase{2, 7, "Born 12.3.1980 (Age 21). English (2 caps/7 goals)."},
                      TCapsCase{0, 4, "Born 12.3.1980 (Age 21). English."},
                      TCapsCase{0, 0, "Born 12.3.1980 (Age 21). English."}));

TEST_F(DetailsPanels, MissingNamesAndNationShowEmptyTexts) {
  W.Person.FirstName = nullptr;
  W.Person.Nation = nullptr;
  W.Person.Club = nullptr;
  const TPlayerDetails details = Build();
  EXPECT_EQ(details.Caption, " Smith");
  EXPECT_EQ(details.Text("FpnlCaption"), " Smith");
  EXPECT_EQ(details.Text("FpnlBorn"), "Born 12.3.1980 (Age 21). .");

  W.Person.SecondName = nullptr;
  EXPECT_EQ(Build().Caption, " ");
}

TEST_F(DetailsPanels, PositionPanelShowsTheLongPositionText) {
  W.Player.Defender = 15;
  W.Player.DefensiveMidfielder = 20;
  W.Player.RightSide = 15;
  W.Player.Central = 16;
  W.Player.LeftSide = 14;
  EXPECT_EQ(Build().Text("FpnlPosition"), "Defender/Defensive Midfielder (Right/Central)");
}

TEST_F(DetailsPanels, ValueLabelsShowTheirFieldsIncludingTheRenamedOnes) {
  W.Player.Vision = 11;
  W.Player.Leadership = 12;
  W.Player.Movement = 13;
  W.Player.PlayerPace = 14;
  W.Player.FreeKicks = 16;
  W.Player.CurrentAbility = 187;
  W.Player.PotentialAbility = 199;
  W.Player.WorldReputation = 9876;
  W.Player.LongShots = -3; // a stored byte can be negative
  W.Player.Morale = 200;
  W.Person.Determination = 17;
  W.Person.Loyality = 2;
  const TPlayerDetails details = Build();
  const std::pair<const char *, const char *> expected[] = {
      {"FlblCreativity", "11"},        {"FlblInfluence", "12"},
      {"FlblOffTheBall", "13"},        {"FlblPace", "14"},
      {"FlblSetPieces", "16"},         {"FlblAbility", "187"},
      {"FlblPotentialAbility", "199"}, {"FlblWorldReputation", "9876"},
      {"FlblLongShots", "-3"},         {"FlblMorale", "200"},
      {"FlblDetermination", "17"},     {"FlblLoyality", "2"},
      {"FlblAcceleration", "0"}};
  for (const auto &[control, text] : expected)
    EXPECT_EQ(details.Text(control), text) << control;
}

TEST_F(DetailsPanels, ScoutRatingsShowTheCacheWithTwoDecimalsAndTheDecimalSeparator) {
  W.Player.ScoutRatingsValid = true;
  W.Player.ScoutRatingGoalkeeper = 87.454;
  W.Player.ScoutRatingWing = 5;
  W.Player.ScoutRatingAttacker = 100;
  W.Format = {",", "."};
  const TPlayerDetails details = Build();
  EXPECT_EQ(details.Text("FlblScoutRatingGoalkeeper"), "87,45 %");
  EXPECT_EQ(details.Text("FlblScoutRatingWing"), "5,00 %");
  EXPECT_EQ(details.Text("FlblScoutRatingAttacker"), "100,00 %");
  EXPECT_EQ(details.Text("FlblScoutRatingDefender"), "0,00 %");
}

TEST_F(DetailsPanels, ScoutRatingsAreComputedWhenNotCachedYet) {
  W.Player.CurrentAbility = 200;
  ASSERT_FALSE(W.Player.ScoutRatingsValid);
  const TPlayerDetails details = Build();
  EXPECT_TRUE(W.Player.ScoutRatingsValid);
  EXPECT_GT(W.Player.ScoutRatingMidfielder, 0.0);
  EXPECT_NE(details.Text("FlblScoutRatingMidfielder"), "0.00 %");
}

TEST_F(DetailsPanels, PersonWithoutPlayingDataShowsOnlyHisOwnFields) {
  W.Person.Player = nullptr;
  W.Person.Ambition = 9;
  const TPlayerDetails details = Build();
  EXPECT_EQ(details.Text("FlblAmbition"), "9");
  EXPECT_EQ(details.Text("FlblAcceleration"), "");
  EXPECT_EQ(details.Text("FlblAbility"), "");
  EXPECT_EQ(details.Text("FlblScoutRatingGoalkeeper"), "");
  EXPECT_EQ(details.Text("FpnlPosition"), "");
  EXPECT_EQ(details.Text("FpnlCaption"), "Adam Smith (Kelford)");
}

TEST_F(DetailsPanels, EveryValueLabelOfTheGridHasExactlyOneText) {
  const TPlayerDetails details = Build();
  for (const TDetailsGridCell &cell : DetailsGrid()) {
    if (cell.ValueLabel.empty())
      continue;
    int found = 0;
    for (const TDetailsText &text : details.Texts)
      found += text.Control == cell.ValueLabel;
    EXPECT_EQ(found, 1) << cell.ValueLabel;
  }
  EXPECT_EQ(details.Texts.front().Control, "FpnlCaption");
  EXPECT_EQ(details.Texts.back().Control, "FlblTransferInformation");
}

} // namespace
} // namespace talvoran
