// The caption, the birth line, the position panel and the attribute values.
#include <gtest/gtest.h>

#include "details/details_grid.h"
#include "details/player_details.h"
#include "details_fixture.h"
#include "original_scout_rating.h"

namespace talvoran {
namespace {

using namespace testing_details;

// Checks the texts outside the contract and transfer pages: title, caption, birth line, position,
// attribute values and scout ratings. Each test adjusts the records, the number format or the
// rating scheme in W, then calls Build and reads fields of the result. Ratings appear twice in
// that result: Ratings has one entry for each class of the profile, while the ScoutRating fields
// and RatingCaptions are a fixed set of seven rows filled from the front.
class DetailsPanels : public ::testing::Test {
protected:
  TDetailsWorld W;
  TPlayerDetails Build() { return BuildPlayerDetails(W.Person, W.Now, W.Format, W.Ratings); }
};

TEST_F(DetailsPanels, CommonNameShowsInThePanelButNotInTheCaption) {
  W.Person.CommonName = &W.Common;
  const TPlayerDetails details = Build();
  EXPECT_EQ(details.Text(TDetailsField::Caption), "Smithy (Kelford)");
  // The title ignores the common name and takes the club's full Name, where the caption takes its
  // ShortName.
  EXPECT_EQ(details.Title, "Adam Smith (Kelford Rovers Football Club)");
}

TEST_F(DetailsPanels, EmptyOrMissingCommonNameFallsBackToTheFullName) {
  TNameRecord empty = Name("");
  // The list type is spelled out because nullptr and &empty have different types, from which a
  // braced list cannot deduce one.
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
  // The first name is put back so that the missing second name is tested alone.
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
  // The records hold these counts in one byte, so a case must stay within 0 to 255.
  w.Person.InternationalApps = static_cast<std::uint8_t>(GetParam().Caps);
  w.Person.InternationalGoals = static_cast<std::uint8_t>(GetParam().Goals);
  EXPECT_EQ(BuildPlayerDetails(w.Person, w.Now, w.Format, w.Ratings).Text(TDetailsField::Born),
            GetParam().Born);
}

// The caps decide whether there is a bracket at all: with 0 caps even 4 goals are left out. Goals
// of 0 drop only their own half, and a count of 1 takes the singular. The age is 21 because Now,
// day 100 of 2001, is 11 April, after the birthday on 12 March.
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
  // The full stop after the age and the one after the nationality both stay, with an empty text
  // between them.
  EXPECT_EQ(details.Text(TDetailsField::Born), "Born 12.3.1980 (Age 21). .");

  W.Person.SecondName = nullptr;
  EXPECT_EQ(Build().Title, "");
}

TEST_F(DetailsPanels, PositionPanelShowsTheLongPositionText) {
  // The limit lies between 14 and 15: Defender and RightSide at 15 are named, LeftSide at 14 is
  // not.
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
  // Read as a signed byte, 200 would show as -56, so Morale must not be treated like LongShots
  // above.
  W.Player.Morale = 200;
  // Determination and Loyality are stored with the person, not with the playing data, yet are read
  // through the same Text call.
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

// A profile of count classes named "C1", "C2"..., each class i weighing
// the ability and, from the second on, Finishing twice: C1 rates CA / 2,
// the others (CA + 20 Finishing) / 6.
TRatingProfile NumberedProfile(const std::string &name, int count) {
  TRatingProfile profile{name, {}};
  for (int i = 1; i <= count; ++i) {
    // The reference holds only until the next emplace_back, which may move the classes, so each
    // one is finished within its own pass.
    TRatingClass &cls = profile.Classes.emplace_back();
    cls.Name = "C" + std::to_string(i);
    cls.Code = cls.Name;
    cls.Plays
        .Positions[static_cast<std::size_t>(i == 2 ? TPosition::Attacker : TPosition::Midfielder)] =
        true;
    cls.Weight(TRatingInput::CurrentAbility) = 1;
    // Finishing counts ten times its stored value, which puts it on the scale of the ability, and
    // the divisor is twice the sum of the weights: 2 * 1 for C1 and 2 * (1 + 2) = 6 for the
    // others.
    cls.Weight(TRatingInput::Finishing) = i == 1 ? 0 : 2;
  }
  return profile;
}

TEST_F(DetailsPanels, BuiltInRatingsFillTheSevenRowsAsTheyAlwaysDid) {
  W.Format = {",", "."};
  const TPlayerDetails details = Build();
  EXPECT_EQ(details.RatingsHeading, "Scout Ratings:");
  EXPECT_EQ(details.RatingCaptions,
            (std::array<std::string, DetailsRatingRows>{
                "Goalkeeper:", "Defender:", "Defensive Midfielder:", "Midfielder:",
                "Attacking Midfielder:", "Wing:", "Attacker:"}));
  EXPECT_TRUE(details.BuiltInRatingRows);
  // The order must match the class numbers 0 to 6 passed to original::RateClass below, since row
  // and class are paired by index alone.
  const TDetailsField rows[] = {TDetailsField::ScoutRatingGoalkeeper,
                                TDetailsField::ScoutRatingDefender,
                                TDetailsField::ScoutRatingDefensiveMidfielder,
                                TDetailsField::ScoutRatingMidfielder,
                                TDetailsField::ScoutRatingAttackingMidfielder,
                                TDetailsField::ScoutRatingWing,
                                TDetailsField::ScoutRatingAttacker};
  for (int c = 0; c < 7; ++c)
    EXPECT_EQ(details.Text(rows[c]),
              FormatRating(original::RateClass(W.Person, c), W.Format) + " %")
        << c;
}

TEST_F(DetailsPanels, ARatingProfileOfItsOwnNamesItselfAndItsClasses) {
  W.Ratings = TRatingScheme(NumberedProfile("Trio", 3));
  W.Player.CurrentAbility = 175;
  W.Player.Finishing = 16;
  // With 15 he counts as a midfielder, which decides the Plays flags below; it has no weight in
  // these classes and leaves the ratings alone.
  W.Player.Midfielder = 15;
  W.Format = {",", "."};
  const TPlayerDetails details = Build();
  EXPECT_EQ(details.RatingsHeading, "Scout Ratings (Trio):");
  EXPECT_EQ(details.RatingCaptions,
            (std::array<std::string, DetailsRatingRows>{"C1:", "C2:", "C3:", "", "", "", ""}));
  EXPECT_FALSE(details.BuiltInRatingRows);
  // 175 / 2; (175 + 320) / 6 = 82.5; rows without a class stay empty.
  EXPECT_EQ(details.Text(TDetailsField::ScoutRatingGoalkeeper), "87,50 %");
  EXPECT_EQ(details.Text(TDetailsField::ScoutRatingDefender), "82,50 %");
  EXPECT_EQ(details.Text(TDetailsField::ScoutRatingDefensiveMidfielder), "82,50 %");
  EXPECT_EQ(details.Text(TDetailsField::ScoutRatingMidfielder), "");
  EXPECT_EQ(details.Text(TDetailsField::ScoutRatingAttacker), "");
  // Only three entries, although there are seven captions, so the size is asserted before
  // indexing.
  ASSERT_EQ(details.Ratings.size(), 3u);
  // 87.5 has an exact binary form, so comparing for equality is sound.
  EXPECT_EQ(details.Ratings[0].Value, 87.5);
  // He plays C1 and C3 (midfield), not C2 (attack).
  EXPECT_TRUE(details.Ratings[0].Plays);
  EXPECT_FALSE(details.Ratings[1].Plays);
  EXPECT_TRUE(details.Ratings[2].Plays);
  // The grid's captions follow.
  for (const TDetailsGridCell &cell : DetailsGrid()) {
    if (cell.Kind == TDetailsCellKind::Heading) {
      EXPECT_EQ(details.Caption(cell), "Scout Ratings (Trio):");
    } else if (cell.RatingRow == 1) {
      // RatingRow counts from 0, so row 1 is the second class.
      EXPECT_EQ(details.Caption(cell), "C2:");
    }
  }
}

TEST_F(DetailsPanels, MoreClassesThanRowsAreCountedInTheHeading) {
  W.Ratings = TRatingScheme(NumberedProfile("Nine", 9));
  W.Player.CurrentAbility = 100;
  W.Player.Finishing = 1;
  const TPlayerDetails details = Build();
  EXPECT_EQ(details.RatingsHeading, "Scout Ratings (Nine, 7 of 9):");
  EXPECT_EQ(details.RatingCaptions[6], "C7:");
  ASSERT_EQ(details.Ratings.size(), 9u);
  // (100 + 20) / 6
  EXPECT_EQ(details.Ratings[8].Text, "20.00 %");
  EXPECT_EQ(details.Text(TDetailsField::ScoutRatingAttacker), "20.00 %");
}

TEST_F(DetailsPanels, TheBuiltInClassesWithOtherWeightsKeepTheirRowsNamed) {
  TRatingProfile mine = DefaultProfile();
  mine.Name = "Mine";
  // Changing a weight is enough for the heading to name the profile, while BuiltInRatingRows stays
  // true because the classes themselves are the same.
  mine.Classes[0].Weight(TRatingInput::Handling) = 999;
  W.Ratings = TRatingScheme(mine);
  const TPlayerDetails details = Build();
  EXPECT_EQ(details.RatingsHeading, "Scout Ratings (Mine):");
  EXPECT_TRUE(details.BuiltInRatingRows);
  EXPECT_EQ(details.RatingCaptions[0], "Goalkeeper:");
}

TEST_F(DetailsPanels, PersonWithoutPlayingDataShowsOnlyHisOwnFields) {
  W.Person.Player = nullptr;
  W.Person.Ambition = 9;
  const TPlayerDetails details = Build();
  EXPECT_EQ(details.Text(TDetailsField::Ambition), "9");
  // Empty, not "0": a zero would look like a stored value. The ratings and the position depend on
  // the playing data too and go empty with it.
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
