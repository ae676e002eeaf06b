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
  EXPECT_EQ(details.Text(TDetailsField::Caption), "Smithy (Kelford)");
  EXPECT_EQ(details.Title, "Adam Smith (Kelford Rovers Football Club)");
}

TEST_F(DetailsPanels, EmptyOrMissingCommonNameFallsBackToTheFullName) {
  TNameRecord empty = Name("");
  for (const TNameRecord *common : std::initializer_list<const TNameRecord *>{nullptr, &empty}) {
    W.Person.CommonName = common;
    EXPECT_EQ(Build().Text(TDetailsField::Caption), "Adam Smith (Kelford)");
  }
}

TEST_F(DetailsPanels, WithoutClubNoBracketIsAppended) {
  W.Person.Club = nullptr;
  const TPlayerDetails details = Build();
  EXPECT_EQ(details.Text(TDetailsField::Caption), "Adam Smith");
  EXPECT_EQ(details.Title, "Adam Smith");
}

// A person known by one name alone: no blank before or after it.
TEST_F(DetailsPanels, AMissingOrEmptyNamePartLeavesNoBlank) {
  TNameRecord empty = Name("");
  W.Person.FirstName = &empty;
  EXPECT_EQ(Build().Title, "Smith (Kelford Rovers Football Club)");
  EXPECT_EQ(Build().Text(TDetailsField::Caption), "Smith (Kelford)");
  W.Person.FirstName = &W.First;
  W.Person.SecondName = nullptr;
  EXPECT_EQ(Build().Title, "Adam (Kelford Rovers Football Club)");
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
  EXPECT_EQ(BuildPlayerDetails(w.Person, w.Now, w.Format).Text(TDetailsField::Born),
            GetParam().Born);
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
  EXPECT_EQ(details.Title, "Smith");
  EXPECT_EQ(details.Text(TDetailsField::Caption), "Smith");
  EXPECT_EQ(details.Text(TDetailsField::Born), "Born 12.3.1980 (Age 21). .");

  W.Person.SecondName = nullptr;
  EXPECT_EQ(Build().Title, "");
}

TEST_F(DetailsPanels, PositionPanelShowsTheLongPositionText) {
  W.Player.Defender = 15;
  W.Player.DefensiveMidfielder = 20;
  W.Player.RightSide = 15;
  W.Player.Central = 16;
  W.Player.LeftSide = 14;
  EXPECT_EQ(Build().Text(TDetailsField::Position), "Defender/Defensive Midfielder (Right/Central)");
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
  const std::pair<TDetailsField, const char *> expected[] = {
      {TDetailsField::Creativity, "11"},        {TDetailsField::Influence, "12"},
      {TDetailsField::OffTheBall, "13"},        {TDetailsField::Pace, "14"},
      {TDetailsField::SetPieces, "16"},         {TDetailsField::Ability, "187"},
      {TDetailsField::PotentialAbility, "199"}, {TDetailsField::WorldReputation, "9876"},
      {TDetailsField::LongShots, "-3"},         {TDetailsField::Morale, "200"},
      {TDetailsField::Determination, "17"},     {TDetailsField::Loyality, "2"},
      {TDetailsField::Acceleration, "0"}};
  for (const auto &[field, text] : expected)
    EXPECT_EQ(details.Text(field), text) << DetailsFieldName(field);
}

TEST_F(DetailsPanels, ScoutRatingsShowTheCacheWithTwoDecimalsAndTheDecimalSeparator) {
  W.Player.ScoutRatingsValid = true;
  W.Player.ScoutRatings = {87.454, 0, 0, 0, 0, 5, 100}; // goalkeeper .. attacker
  W.Format = {",", "."};
  const TPlayerDetails details = Build();
  EXPECT_EQ(details.Text(TDetailsField::ScoutRatingGoalkeeper), "87,45 %");
  EXPECT_EQ(details.Text(TDetailsField::ScoutRatingWing), "5,00 %");
  EXPECT_EQ(details.Text(TDetailsField::ScoutRatingAttacker), "100,00 %");
  EXPECT_EQ(details.Text(TDetailsField::ScoutRatingDefender), "0,00 %");
}

TEST_F(DetailsPanels, ScoutRatingsAreComputedWhenNotCachedYet) {
  W.Player.CurrentAbility = 200;
  ASSERT_FALSE(W.Player.ScoutRatingsValid);
  const TPlayerDetails details = Build();
  EXPECT_TRUE(W.Player.ScoutRatingsValid);
  EXPECT_GT(W.Player.ScoutRating(TScoutClass::Midfielder), 0.0);
  EXPECT_NE(details.Text(TDetailsField::ScoutRatingMidfielder), "0.00 %");
}

TEST_F(DetailsPanels, PersonWithoutPlayingDataShowsOnlyHisOwnFields) {
  W.Person.Player = nullptr;
  W.Person.Ambition = 9;
  const TPlayerDetails details = Build();
  EXPECT_EQ(details.Text(TDetailsField::Ambition), "9");
  EXPECT_EQ(details.Text(TDetailsField::Acceleration), "");
  EXPECT_EQ(details.Text(TDetailsField::Ability), "");
  EXPECT_EQ(details.Text(TDetailsField::ScoutRatingGoalkeeper), "");
  EXPECT_EQ(details.Text(TDetailsField::Position), "");
  EXPECT_EQ(details.Text(TDetailsField::Caption), "Adam Smith (Kelford)");
}

// A player with a contract has a text in every field; a grid cell whose
// field were left out would show nothing.
TEST_F(DetailsPanels, EveryFieldOfAPlayerHasAText) {
  const TPlayerDetails details = Build();
  for (const TDetailsField field : DetailsFields())
    EXPECT_FALSE(details.Text(field).empty()) << DetailsFieldName(field);
}

} // namespace
} // namespace talvoran
