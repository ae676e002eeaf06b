// The comparison of a hand-made trio: best values with ties and the two
// attributes where less is better, a person without a contract, and texts
// that are the details texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "../details/details_fixture.h"
#include "compare/player_comparison.h"
#include "original_scout_rating.h"

namespace talvoran {
namespace {

using namespace testing_details;
using F = TDetailsField;

// Compares three hand-made players and checks which positions each row marks as best, what the
// rows say, how they are ordered and which requests are refused. The constructor links and fills
// the three worlds, a test may then change a world or the Scheme, and Compare reads them as they
// stand at that moment. Row picks out one row by its key. Positions 0, 1 and 2 in the expected
// values are A, B and C throughout.
class PlayerComparisonTrio : public ::testing::Test {
protected:
  // Each person points at parts of its own world, and the comparison keeps pointers to the
  // persons, so the worlds must outlive the comparison.
  TDetailsWorld A, B, C; // C has no contract
  // Left as constructed, this rates by the seven built-in classes; a test that wants others
  // assigns it before calling Compare.
  TRatingScheme Scheme;

  PlayerComparisonTrio() {
    A.Person.Contract = &A.Contract;
    B.Person.Contract = &B.Contract;
    B.Person.CommonName = &B.Common;
    B.Contract.WeeklyWage = 900;
    // The first number is a day of the year counted from 0, so 10 means 11 January, which the
    // Expires row shows as 11.1.2003.
    B.Contract.EndDate = Date(10, 2003);
    B.Person.Value = 40000;
    C.Person.Club = nullptr;
    C.Person.Nation = &C.Wales;
    C.Person.DateOfBirth = Date(5, 1990);

    // Gives the four attributes under test a common 10 first; the lines below then change single
    // values, so they must come after this loop.
    for (TPlayerRecord *player : {&A.Player, &B.Player, &C.Player})
      player->Passing = player->Finishing = player->Dirtiness = player->InjuryProneness = 10;
    A.Player.Passing = 15, B.Player.Passing = 12, C.Player.Passing = 15; // tie at the top
    // A's 3 is the lowest value, so a rule that took the lowest here would mark A instead of B and
    // C.
    A.Player.Finishing = 3;                                              // B and C tie at 10
    A.Player.InjuryProneness = 5, B.Player.InjuryProneness = 3, C.Player.InjuryProneness = 8;
    A.Player.Dirtiness = 2, B.Player.Dirtiness = 2, C.Player.Dirtiness = 20;
    A.Player.Midfielder = B.Player.Attacker = C.Player.Goalkeeper = 20;
    A.Player.Vision = 18, B.Player.Technique = 18, C.Player.Handling = 19;
  }

  // The order of this list fixes the positions, and A's date and format serve all three players.
  TPlayerComparison Compare() const {
    const std::vector<const TStaffRecord *> persons{&A.Person, &B.Person, &C.Person};
    return ComparePlayers(persons, A.Now, Scheme, A.Format);
  }

  // The reference points into the comparison passed in, so that must be a named variable and not a
  // temporary. An unknown key throws instead of giving an end iterator, which also lets a test
  // check that a row is absent.
  static const TComparisonRow &Row(const TPlayerComparison &comparison, std::string_view key) {
    const auto row = std::find_if(comparison.Rows.begin(), comparison.Rows.end(),
                                  [key](const TComparisonRow &r) { return r.Key == key; });
    if (row == comparison.Rows.end())
      throw std::out_of_range(std::string(key));
    return *row;
  }
};

TEST_F(PlayerComparisonTrio, MarksTheBestWithTiesAndLowestForTheTwoReversedAttributes) {
  const TPlayerComparison comparison = Compare();
  // Best holds the expected positions in ascending order, since the vectors are compared element
  // by element.
  const struct {
    std::string_view Key;
    std::vector<int> Best;
  } cases[] = {
      {"Passing", {0, 2}},         // tie at the top marks both
      {"Finishing", {1, 2}},       // the lowest is not best here
      {"InjuryProneness", {1}},    // lowest wins
      {"Dirtiness", {0, 1}},       // lowest wins, tied
      {"Acceleration", {0, 1, 2}}, // all equal: all marked
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Key);
    const TComparisonRow &row = Row(comparison, c.Key);
    EXPECT_EQ(row.BestPositions(), c.Best);
  }
  EXPECT_EQ(Row(comparison, "InjuryProneness").Best, TBestValue::Lowest);
  EXPECT_EQ(Row(comparison, "Dirtiness").Best, TBestValue::Lowest);
  // Facts have no best even where the players differ, as with the wages of 12,500 and 900.
  for (const std::string_view fact :
       {"Name", "Age", "Club", "Nation", "Position", "Value", "Wage", "Expires"})
    EXPECT_TRUE(Row(comparison, fact).BestPositions().empty()) << fact;
}

TEST_F(PlayerComparisonTrio, ClassRatingsAreTheBuiltInOnesWithTheBestMarked) {
  const TPlayerComparison comparison = Compare();
  // Must stop the test on failure, as the loops below index seven ratings for each player.
  ASSERT_EQ(comparison.ClassNames.size(), 7u);
  for (std::size_t p = 0; p < 3; ++p)
    for (int c = 0; c < 7; ++c)
      EXPECT_EQ(comparison.ClassRatings(p)[static_cast<std::size_t>(c)],
                original::RateClass(*comparison.Persons[p], c))
          << p << " " << c;
  // The goalkeeper's handling gives C the best goalkeeper rating alone.
  EXPECT_EQ(Row(comparison, "ScoutRatingGoalkeeper").BestPositions(), std::vector<int>{2});
  EXPECT_EQ(Row(comparison, "ScoutRatingDefensiveMidfielder").Caption, "Defensive Midfielder");
}

TEST_F(PlayerComparisonTrio, ClassRatingsFollowTheProfileGiven) {
  // Two classes: passing alone (5 x Passing) and handling alone.
  TRatingProfile pair{"Pair", {}};
  for (const auto &[name, code, input] : {std::tuple{"Play Maker", "PM", TRatingInput::Passing},
                                          std::tuple{"Keeper", "K", TRatingInput::Handling}}) {
    TRatingClass &cls = pair.Classes.emplace_back();
    cls.Name = name;
    cls.Code = code;
    cls.Plays.Positions[static_cast<std::size_t>(TPosition::Goalkeeper)] = true;
    // With a single weight the rating is five times the attribute: Passing 15 gives 75, Handling
    // 19 gives 95.
    cls.Weight(input) = 1;
  }
  Scheme = TRatingScheme(pair);
  const TPlayerComparison comparison = Compare();
  EXPECT_EQ(comparison.ClassNames, (std::vector<std::string>{"Play Maker", "Keeper"}));
  EXPECT_EQ(comparison.ClassCodes, (std::vector<std::string>{"PM", "K"}));
  // Passing 15, 12, 15; handling 0, 0, 19.
  EXPECT_EQ(comparison.ClassRatings(0), (std::vector<double>{75, 0}));
  EXPECT_EQ(comparison.ClassRatings(1), (std::vector<double>{60, 0}));
  EXPECT_EQ(comparison.ClassRatings(2), (std::vector<double>{75, 95}));
  // The row key is "ScoutRating" followed by the class name without its space, while the caption
  // keeps the space.
  const TComparisonRow &playMaker = Row(comparison, "ScoutRatingPlayMaker");
  EXPECT_EQ(playMaker.Caption, "Play Maker");
  EXPECT_EQ(playMaker.Texts, (std::vector<std::string>{"75.00 %", "60.00 %", "75.00 %"}));
  EXPECT_EQ(playMaker.BestPositions(), (std::vector<int>{0, 2}));
  EXPECT_EQ(Row(comparison, "ScoutRatingKeeper").BestPositions(), std::vector<int>{2});
  // The profile replaces the built-in classes instead of adding to them, so their rows are gone.
  EXPECT_THROW(Row(comparison, "ScoutRatingGoalkeeper"), std::out_of_range);
  // The details of each player rate with the same profile.
  EXPECT_EQ(comparison.Details[2].Text(F::ScoutRatingDefender), "95.00 %");
}

TEST_F(PlayerComparisonTrio, TextsAreTheDetailsTexts) {
  const TPlayerComparison comparison = Compare();
  for (std::size_t p = 0; p < 3; ++p) {
    const TPlayerDetails details =
        BuildPlayerDetails(*comparison.Persons[p], A.Now, A.Format, Scheme);
    for (const TComparisonRow &row : comparison.Rows) {
      // The index of a key among the field names is also the index of its text in the details,
      // hence the subtraction below. A row whose key is no details field is passed over here.
      const auto field = std::find(DetailsFieldNames.begin(), DetailsFieldNames.end(), row.Key);
      if (field != DetailsFieldNames.end()) {
        EXPECT_EQ(row.Texts[p],
                  details.Texts[static_cast<std::size_t>(field - DetailsFieldNames.begin())])
            << row.Key;
      }
    }
  }
  const auto texts = [&](std::string_view key) { return Row(comparison, key).Texts; };
  using V = std::vector<std::string>;
  // A and C share their name: only their clubs tell them apart.
  EXPECT_EQ(texts("Name"),
            (V{"Adam Smith (Kelford Rovers Football Club)", "Smithy", "Adam Smith (no club)"}));
  EXPECT_EQ(texts("Age"), (V{"21", "21", "11"}));
  EXPECT_EQ(texts("Club"), (V{"Kelford Rovers Football Club", "Kelford Rovers Football Club", ""}));
  EXPECT_EQ(texts("Nation"), (V{"English", "English", "Welsh"}));
  // Without a contract the value stays hidden as the transfer page hides it.
  EXPECT_EQ(texts("Value"), (V{"\xA3"
                               "1,250,000",
                               "\xA3"
                               "40,000",
                               "\xA3"
                               "0"}));
  // The literals are split after the pound sign because a hex escape takes in every hex digit that
  // follows: joined, \xA3 and 12 would be read as one number.
  EXPECT_EQ(texts("Wage"), (V{"\xA3"
                              "12,500 per week",
                              "\xA3"
                              "900 per week",
                              "-"}));
  EXPECT_EQ(texts("Expires"), (V{"29.6.2004", "11.1.2003", "-"}));
}

// Players known by one nickname: the full name tells them apart, and the club
// where the full name is shared too; a player of his own name stays as he is.
TEST(PlayerComparisonNames, NicknameTwinsGetTheirFullNameThenTheirClub) {
  // The fourth world gets no nickname and so shows that an unshared name gains no suffix.
  TDetailsWorld w[4];
  for (TDetailsWorld *twin : {&w[0], &w[1], &w[2]})
    twin->Person.CommonName = &twin->Common;
  // Bob Smith is now unique by full name, so his text needs no club.
  w[1].First = Name("Bob");
  // The first and third still share nickname and full name, so both show the club part, here "no
  // club".
  w[2].Person.Club = nullptr;
  const std::vector<const TStaffRecord *> persons{&w[0].Person, &w[1].Person, &w[2].Person,
                                                  &w[3].Person};
  const TPlayerComparison comparison =
      ComparePlayers(persons, w[0].Now, TRatingScheme(), w[0].Format);
  EXPECT_EQ(comparison.Rows.front().Key, "Name");
  EXPECT_EQ(comparison.Rows.front().Texts,
            (std::vector<std::string>{"Smithy (Adam Smith, Kelford Rovers Football Club)",
                                      "Smithy (Bob Smith)", "Smithy (Adam Smith, no club)",
                                      "Adam Smith"}));
}

TEST_F(PlayerComparisonTrio, RowsComeInGroupOrder) {
  const TPlayerComparison comparison = Compare();
  // Neighbours of the same group are allowed; only a step back to an earlier group fails, with the
  // order taken from the enumerators.
  EXPECT_TRUE(std::is_sorted(
      comparison.Rows.begin(), comparison.Rows.end(),
      [](const TComparisonRow &a, const TComparisonRow &b) { return a.Group < b.Group; }));
  EXPECT_EQ(Row(comparison, "Passing").Group, TComparisonGroup::Profile);
  EXPECT_EQ(Row(comparison, "Dirtiness").Group, TComparisonGroup::Hidden);
  EXPECT_EQ(Row(comparison, "Expires").Group, TComparisonGroup::Contract);
}

TEST_F(PlayerComparisonTrio, RefusesTooFewTooManyAndPersonsWithoutPlayingData) {
  const std::vector<const TStaffRecord *> one{&A.Person};
  EXPECT_THROW(ComparePlayers(one, A.Now, Scheme, A.Format), std::invalid_argument);
  const std::vector<const TStaffRecord *> seven(7, &A.Person);
  EXPECT_THROW(ComparePlayers(seven, A.Now, Scheme, A.Format), std::invalid_argument);
  // Six is the largest number accepted, and the same person may appear more than once.
  const std::vector<const TStaffRecord *> six(6, &A.Person);
  EXPECT_EQ(ComparePlayers(six, A.Now, Scheme, A.Format).Persons.size(), 6u);
  // One person without playing data is enough to refuse the whole comparison, though A and B are
  // still complete.
  C.Person.Player = nullptr;
  EXPECT_THROW(Compare(), std::invalid_argument);
}

} // namespace
} // namespace talvoran
