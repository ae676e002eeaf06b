// The built-in profile against its weight table, written out here on its own
// with worked values: the divisors, an independent weighted average, exact
// uniform players, and which played class gives the scout rating.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <numeric>
#include <string>

#include "database_test_access.h"
#include "rating/rating_store.h"

namespace talvoran {
namespace {

using Weights = std::array<int, 7>; // G, D, DM, M, AM, W, A

// The weight table, kept here on its own so that the ratings are checked
// against values worked out without the code under test.
struct StaffRow {
  // A pointer to member, so one loop can set the field of a person (person.*row.Field) and read
  // the same row's value and weights. These fields are unsigned bytes; the player ones are signed,
  // which is why there are two row types.
  std::uint8_t TStaffRecord::*Field;
  // Stored value for the weighted average test only; the uniform and class choice tests use just
  // Field and, for players, LowIsGood.
  int Value;
  // Indexed by class in the order of the Weights comment, the same index that Rate takes.
  Weights W;
};
// The fields are signed bytes, so a row can hold a value below the 1-20 scale, as Bravery does
// with -4.
struct PlayerRow {
  std::int8_t TPlayerRecord::*Field;
  int Value;
  // With this set, Dirtiness 15 counts as 6, so 6 / 20 * 4 = 1.2 goes into the sum of class D.
  bool LowIsGood; // enters as 21 - value
  Weights W;
};

// The eight values differ from one another, so reading one field in place of another shifts the
// sum. All weights are the same in every class but those of Temperament, which counts 1 for G and
// 5 elsewhere.
const StaffRow StaffRows[] = {
    {&TStaffRecord::Adaptability, 12, {3, 3, 3, 3, 3, 3, 3}},
    {&TStaffRecord::Ambition, 17, {5, 5, 5, 5, 5, 5, 5}},
    {&TStaffRecord::Determination, 9, {6, 6, 6, 6, 6, 6, 6}},
    {&TStaffRecord::Loyality, 3, {4, 4, 4, 4, 4, 4, 4}},
    {&TStaffRecord::Pressure, 20, {6, 6, 6, 6, 6, 6, 6}},
    {&TStaffRecord::Professionalism, 14, {3, 3, 3, 3, 3, 3, 3}},
    {&TStaffRecord::Sportsmanship, 1, {2, 2, 2, 2, 2, 2, 2}},
    {&TStaffRecord::Temperament, 11, {1, 5, 5, 5, 5, 5, 5}},
};
// Kept out of the rows because ability runs to 200 instead of 20: 137 / 200 * 25 adds 17.125 to
// the sum of each class.
const int Ability = 137;
const Weights AbilityWeights = {25, 25, 25, 25, 25, 25, 25};
// A weight of 0 leaves the field out of that class: Handling counts 20 for G and nothing
// elsewhere. Bravery at -4 and Movement at 0 check that values off the scale are neither clamped
// nor skipped: Bravery takes 1.2 off the sum of G, and Movement adds nothing to W while its 13
// still counts in the divisor.
const PlayerRow PlayerRows[] = {
    {&TPlayerRecord::Acceleration, 16, false, {4, 9, 4, 7, 7, 12, 14}},
    {&TPlayerRecord::Aggression, 5, false, {3, 5, 8, 3, 5, 7, 7}},
    {&TPlayerRecord::Agility, 19, false, {12, 0, 0, 0, 0, 0, 0}},
    {&TPlayerRecord::Anticipation, 8, false, {6, 10, 6, 8, 8, 6, 15}},
    {&TPlayerRecord::Balance, 13, false, {8, 2, 2, 2, 2, 2, 2}},
    {&TPlayerRecord::Bravery, -4, false, {6, 5, 7, 3, 3, 3, 3}},
    {&TPlayerRecord::Consistency, 10, false, {7, 6, 6, 6, 6, 6, 5}},
    {&TPlayerRecord::Crossing, 18, false, {0, 4, 2, 5, 7, 15, 0}},
    {&TPlayerRecord::Decisions, 7, false, {6, 6, 9, 7, 9, 10, 5}},
    {&TPlayerRecord::Dirtiness, 15, true, {0, 4, 4, 2, 1, 1, 0}},
    {&TPlayerRecord::Dribbling, 2, false, {0, 0, 0, 6, 15, 20, 8}},
    {&TPlayerRecord::Finishing, 20, false, {0, 0, 0, 2, 10, 7, 20}},
    {&TPlayerRecord::Flair, 6, false, {0, 0, 0, 5, 7, 10, 9}},
    {&TPlayerRecord::Handling, 11, false, {20, 0, 0, 0, 0, 0, 0}},
    {&TPlayerRecord::Heading, 14, false, {1, 9, 8, 5, 5, 8, 5}},
    {&TPlayerRecord::ImportantMatches, 3, false, {4, 6, 6, 6, 6, 6, 6}},
    {&TPlayerRecord::InjuryProneness, 4, true, {3, 4, 4, 4, 4, 4, 4}},
    {&TPlayerRecord::Jumping, 17, false, {6, 6, 5, 3, 3, 5, 3}},
    {&TPlayerRecord::Leadership, 9, false, {8, 6, 6, 5, 5, 3, 1}},
    {&TPlayerRecord::LeftFoot, 1, false, {3, 5, 5, 5, 5, 5, 5}},
    {&TPlayerRecord::LongShots, 12, false, {0, 0, 0, 0, 11, 0, 7}},
    {&TPlayerRecord::Marking, 19, false, {0, 20, 8, 7, 0, 0, 0}},
    {&TPlayerRecord::Movement, 0, false, {0, 0, 0, 5, 10, 13, 10}},
    {&TPlayerRecord::NaturalFitness, 15, false, {3, 5, 5, 5, 5, 6, 4}},
    {&TPlayerRecord::OneOnOnes, 8, false, {8, 0, 0, 0, 0, 0, 0}},
    {&TPlayerRecord::PlayerPace, 13, false, {0, 10, 6, 6, 9, 9, 13}},
    {&TPlayerRecord::Passing, 6, false, {1, 7, 12, 18, 15, 10, 10}},
    {&TPlayerRecord::Positioning, 16, false, {20, 20, 18, 6, 0, 0, 0}},
    {&TPlayerRecord::Reflexes, 5, false, {20, 0, 0, 0, 0, 0, 0}},
    {&TPlayerRecord::RightFoot, 20, false, {3, 5, 5, 5, 5, 5, 5}},
    {&TPlayerRecord::Stamina, 11, false, {1, 7, 7, 7, 11, 11, 7}},
    {&TPlayerRecord::Strength, 7, false, {4, 6, 6, 6, 6, 8, 6}},
    {&TPlayerRecord::Tackling, 18, false, {6, 20, 13, 4, 0, 0, 0}},
    {&TPlayerRecord::Teamwork, 2, false, {4, 6, 11, 10, 10, 7, 2}},
    {&TPlayerRecord::Technique, 14, false, {0, 0, 0, 6, 7, 9, 4}},
    {&TPlayerRecord::Versatility, 10, false, {0, 3, 4, 3, 3, 3, 3}},
    {&TPlayerRecord::Vision, 3, false, {0, 0, 0, 12, 15, 15, 3}},
    {&TPlayerRecord::WorkRate, 12, false, {0, 6, 15, 15, 2, 10, 2}},
};

// The built-in profile's rating of class c (0 goalkeeper .. 6 attacker).
double Rate(const TStaffRecord &person, std::size_t c) {
  // Rates the class whether or not the person plays it, as no position field has to be set for it.
  // A default constructed scheme is the built-in profile.
  return TRatingScheme().RateClass(person, static_cast<int>(c));
}

// Each test gets its own empty database, adds persons to it and rates them either by class through
// Rate or by best played class through Ratings.
class ScoutRatingTest : public testing::Test {
protected:
  // Must stay declared before World and Ratings: members are built in this order and destroyed in
  // reverse, and both of those are constructed from Db.
  TXelDatabase Db;
  TDatabaseTestAccess World{Db};
  // Built while the database is still empty, so the tests also rely on the store rating persons
  // who are added and filled in afterwards.
  const TRatingStore Ratings{Db};

  // A fresh person with playing data.
  TStaffRecord &NewPerson(TPlayerRecord *&player) {
    // Hands the record back through the reference parameter, so that a test can fill in the
    // playing data directly.
    player = &World.AddPlayer();
    TStaffRecord &person = World.AddStaff();
    // Person and caller now share one record: what a test later writes through player is what the
    // rating reads through the person.
    person.Player = player;
    return person;
  }

  // Every attribute at v (the two low-is-good ones at 21 - v) and the
  // ability at ability.
  static void SetUniform(TStaffRecord &s, TPlayerRecord &p, int v, int ability) {
    // Sets only the fields with a row in the tables. Positions stay untouched, so a person filled
    // in here is rated by class and not by scout rating.
    for (const auto &row : StaffRows)
      s.*row.Field = static_cast<std::uint8_t>(v);
    // At v = 20 the low-is-good fields become 1 and at v = 1 they become 20, so every field enters
    // the average as exactly v.
    for (const auto &row : PlayerRows)
      p.*row.Field = static_cast<std::int8_t>(row.LowIsGood ? 21 - v : v);
    // For a uniform player the ability has to be ten times v, since v / 20 and ability / 200 must
    // be the same share.
    p.CurrentAbility = static_cast<std::uint16_t>(ability);
  }
};

TEST_F(ScoutRatingTest, TestTableHasTheKnownDivisors) {
  // Guards the copied table against a slip in typing. For G the ability gives 25, the staff rows
  // 30 and the player rows 167, together 222.
  const Weights divisors = {222, 261, 251, 258, 276, 295, 247};
  for (int c = 0; c < 7; ++c) {
    int sum = AbilityWeights[c];
    for (const auto &row : StaffRows)
      sum += row.W[c];
    for (const auto &row : PlayerRows)
      sum += row.W[c];
    EXPECT_EQ(sum, divisors[c]) << "class " << c;
  }
}

// Works out the plain formula step by step: each input as a share of its maximum, times its
// weight, divided by the sum of weights, in percent.
TEST_F(ScoutRatingTest, MatchesAnIndependentWeightedAverage) {
  TPlayerRecord *player = nullptr;
  TStaffRecord &person = NewPerson(player);
  for (const auto &row : StaffRows)
    person.*row.Field = static_cast<std::uint8_t>(row.Value);
  for (const auto &row : PlayerRows)
    player->*row.Field = static_cast<std::int8_t>(row.Value);
  player->CurrentAbility = Ability;
  // Fields no class counts must not move any rating.
  player->Corners = player->FreeKicks = player->Penalties = player->ThrowIns = 20;
  // Far from the current ability of 137, so that mixing up the two would show: it would add 7.875
  // to the sum of G, about 3.5 points after dividing by 222.
  player->PotentialAbility = 200;

  for (int c = 0; c < 7; ++c) {
    long double sum = Ability / 200.0L * AbilityWeights[c];
    // Summed up again from the rows instead of taken from the known divisors, so this test stands
    // without the one above.
    long double weights = AbilityWeights[c];
    for (const auto &row : StaffRows) {
      sum += row.Value / 20.0L * row.W[c];
      weights += row.W[c];
    }
    for (const auto &row : PlayerRows) {
      sum += (row.LowIsGood ? 21 - row.Value : row.Value) / 20.0L * row.W[c];
      weights += row.W[c];
    }
    const double expected = static_cast<double>(sum / weights * 100);
    // A tolerance is needed here because the shares are rounded one by one before they are added,
    // even in long double.
    EXPECT_NEAR(Rate(person, c), expected, 1e-9) << "class " << c;
  }
}

TEST_F(ScoutRatingTest, UniformPlayersRateExactly) {
  // A perfect player is exactly 100 and an all-14 one exactly 70 in every
  // class: the rating is computed with a single rounding.
  const struct {
    int Value;
    int Ability;
    double Rating;
  } cases[] = {{20, 200, 100.0}, {14, 140, 70.0}, {1, 10, 5.0}};
  // Each round takes a new person, so nothing is left over from the round before.
  for (const auto &c : cases) {
    TPlayerRecord *player = nullptr;
    TStaffRecord &person = NewPerson(player);
    SetUniform(person, *player, c.Value, c.Ability);
    for (int cls = 0; cls < 7; ++cls)
      EXPECT_EQ(Rate(person, cls), c.Rating) << "value " << c.Value << " class " << cls;
  }
}

// The order is fixed: the values 0 to 6 serve as class index for Rate and as index into the
// suffixes. None is 7, past the end of both, and must be handled before either use.
enum Class { G, D, DM, M, AM, W, A, None };

struct ChoiceCase {
  // Becomes part of the test name, so it must be unique among the cases and hold only letters,
  // digits and underscores, as GoogleTest demands.
  const char *Label;
  // Fills in a fresh person and his playing data, positions included; it runs inside the test,
  // once the fixture exists.
  std::function<void(TStaffRecord &, TPlayerRecord &)> Set;
  Class Expected;
};

// Takes the parameter interface alone instead of TestWithParam, because the fixture already
// derives from testing::Test and a second such base would be ambiguous.
class BestClass : public ScoutRatingTest, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(BestClass, IsTheHighestPlayedClassEarliestOnATie) {
  TPlayerRecord *player = nullptr;
  TStaffRecord &person = NewPerson(player);
  GetParam().Set(person, *player);

  const TNumberFormat point{".", ","};
  // Returns before the suffixes are indexed. Without a class the rating is 0 and the text ends in
  // a question mark.
  if (GetParam().Expected == None) {
    EXPECT_EQ(Ratings.GetScoutRating(person), 0.0);
    EXPECT_EQ(Ratings.ScoutRatingToStr(person, point), "0.00 % (?)");
    return;
  }
  const char *suffix[] = {" % (G)", " % (D)", " % (DM)", " % (M)", " % (AM)", " % (W)", " % (A)"};
  // The expected number comes from the same scheme, so this test is about which class is chosen;
  // the numbers themselves are checked by the tests above.
  const double expected = Rate(person, GetParam().Expected);
  EXPECT_EQ(Ratings.GetScoutRating(person), expected);
  // On a tie the number is the same for all tied classes, and only the suffix tells which one was
  // taken.
  EXPECT_EQ(Ratings.ScoutRatingToStr(person, point),
            FormatRating(expected, point) + suffix[GetParam().Expected]);
}

// Gives 70 in every class, so that the positions a case sets decide alone. It repeats SetUniform
// for 14 because that is a protected member of the fixture, out of reach for the lambdas below.
void Uniform14(TStaffRecord &s, TPlayerRecord &p) {
  for (const auto &row : StaffRows)
    s.*row.Field = 14;
  for (const auto &row : PlayerRows)
    p.*row.Field = static_cast<std::int8_t>(row.LowIsGood ? 7 : 14);
  p.CurrentAbility = 140;
}
// Strong where a wide player is weighed more than a central midfielder.
void WideProfile(TStaffRecord &s, TPlayerRecord &p) {
  // Must come first, as it would overwrite the fields raised and lowered next.
  Uniform14(s, p);
  // Together with the next line this brings W to about 73.1 and M to about 65.7: these four fields
  // weigh 60 in W but 23 in M, the three lowered ones 20 against 40.
  p.Crossing = p.Dribbling = p.Movement = p.Acceleration = 20;
  p.Marking = p.Passing = p.WorkRate = 5;
}
void CentralProfile(TStaffRecord &s, TPlayerRecord &p) {
  Uniform14(s, p);
  // The reverse of the wide profile: M comes to about 70.6 and W falls to about 62.9.
  p.Crossing = p.Dribbling = p.Movement = p.Acceleration = 5;
  p.Marking = p.Passing = p.WorkRate = 20;
}

INSTANTIATE_TEST_SUITE_P(Classes, BestClass,
                         testing::Values(ChoiceCase{"NoClassFromFreeRoleAndCentral",
                                                    [](TStaffRecord &s, TPlayerRecord &p) {
                                                      Uniform14(s, p);
                                                      p.FreeRole = p.Central = 20;
                                                    },
                                                    None},
                                         ChoiceCase{"WingBackWithoutSideIsNoClass",
                                                    [](TStaffRecord &s, TPlayerRecord &p) {
                                                      Uniform14(s, p);
                                                      // The same position does give a class once a side is
                                                      // set, as in WingBackOnASideIsWing.
                                                      p.WingBack = 15;
                                                    },
                                                    None},
                                         ChoiceCase{"Goalkeeper",
                                                    [](TStaffRecord &s, TPlayerRecord &p) {
                                                      Uniform14(s, p);
                                                      p.Goalkeeper = 15;
                                                      p.Defender = 14;
                                                    },
                                                    G},
                                         ChoiceCase{"SweeperRatesAsDefender",
                                                    [](TStaffRecord &s, TPlayerRecord &p) {
                                                      Uniform14(s, p);
                                                      p.Sweeper = 15;
                                                    },
                                                    D},
                                         ChoiceCase{"TieKeepsTheEarlierClass",
                                                    [](TStaffRecord &s, TPlayerRecord &p) {
                                                      Uniform14(s, p);
                                                      // D, DM and A are all played and all rate 70, so the
                                                      // earliest in the enum has to win.
                                                      p.Attacker = p.DefensiveMidfielder =
                                                          p.Defender = 16;
                                                    },
                                                    D},
                                         ChoiceCase{"MidfielderOnTheWingTiesToMidfielder",
                                                    [](TStaffRecord &s, TPlayerRecord &p) {
                                                      Uniform14(s, p);
                                                      // A midfielder with a side plays both M and W. Both
                                                      // rate 70 here, and M comes first.
                                                      p.Midfielder = p.RightSide = 15;
                                                    },
                                                    M},
                                         ChoiceCase{"WingWinsWhenStrictlyHigher",
                                                    [](TStaffRecord &s, TPlayerRecord &p) {
                                                      WideProfile(s, p);
                                                      // The same positions as in the tie above, but now W
                                                      // leads with about 73.1 to 65.7, so coming later
                                                      // does not hold it back.
                                                      p.Midfielder = p.RightSide = 15;
                                                    },
                                                    W},
                                         ChoiceCase{"MidfieldWinsOverAWeakerWing",
                                                    [](TStaffRecord &s, TPlayerRecord &p) {
                                                      CentralProfile(s, p);
                                                      p.Midfielder = p.LeftSide = 15;
                                                    },
                                                    M},
                                         ChoiceCase{"WingBackOnASideIsWing",
                                                    [](TStaffRecord &s, TPlayerRecord &p) {
                                                      // M would rate higher with this profile, about 70.6
                                                      // to 62.9, but it is not played, so W is expected.
                                                      CentralProfile(s, p);
                                                      p.WingBack = p.LeftSide = 15;
                                                    },
                                                    W},
                                         ChoiceCase{"AttackingMidfielderAndAttacker",
                                                    [](TStaffRecord &s, TPlayerRecord &p) {
                                                      WideProfile(s, p);
                                                      // Finishing weighs 20 in A and 10 in AM, which
                                                      // widens the lead of A to about 74.1 against 72.6,
                                                      // enough to beat the earlier class.
                                                      p.Finishing = 20;
                                                      p.AttackingMidfielder = p.Attacker = 15;
                                                    },
                                                    A},
                                         ChoiceCase{"NegativeRatingsNeverBeatZero",
                                                    [](TStaffRecord &s, TPlayerRecord &p) {
                                                      // The low-is-good fields get 121, which enters as 21
                                                      // - 121 = -100 like the rest; both numbers still fit
                                                      // a signed byte. Class D is played but its rating is
                                                      // below zero, so the result is the same as for no
                                                      // class.
                                                      for (const auto &row : PlayerRows)
                                                        p.*row.Field = static_cast<std::int8_t>(
                                                            row.LowIsGood ? 21 + 100 : -100);
                                                      s.Ambition = 0;
                                                      p.Defender = 15;
                                                    },
                                                    None}),
                         [](const auto &info) { return std::string(info.param.Label); });

// Positions matter only for choosing the scout rating; RateClasses ignores them and returns one
// value per class.
TEST_F(ScoutRatingTest, APlayerOfNoClassStillHasSevenRatings) {
  TPlayerRecord *player = nullptr;
  TStaffRecord &person = NewPerson(player);
  Uniform14(person, *player);
  player->FreeRole = 20; // no class applies: the seven values are still there

  EXPECT_EQ(Ratings.ScoutRatingToStr(person, {",", "."}), "0,00 % (?)");
  EXPECT_EQ(TRatingScheme().RateClasses(person), std::vector<double>(7, 70.0));
}

TEST_F(ScoutRatingTest, PersonWithoutPlayingDataRatesZero) {
  // Player is never linked here, unlike in NewPerson.
  TStaffRecord &person = World.AddStaff();
  EXPECT_EQ(Ratings.GetScoutRating(person), 0.0);
  // Still seven entries, not an empty vector, so the result can be indexed by class for a person
  // who is no player too.
  EXPECT_EQ(TRatingScheme().RateClasses(person), std::vector<double>(7, 0.0));
}

} // namespace
} // namespace talvoran
