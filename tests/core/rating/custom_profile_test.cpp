// A profile of the user's own, worked out by hand: a target man weighed on
// heading, strength and potential, and a left-sided runner with a lower
// threshold and a low-is-good input.
#include <gtest/gtest.h>

#include <string>

#include "rating/profile_file.h"
#include "rating/rating_explanation.h"
#include "rating/rating_store.h"
#include "rating_world.h"

namespace talvoran {
namespace {

// Checks a two-class profile from its JSON text through to the scores and their explanation. The
// text is parsed afresh before each test and must equal the same profile built field by field in
// code. The fixture also puts one person into an empty database object and sets the attributes
// that the classes weigh, so the tests can rate him through the scheme and the store and break his
// ratings into terms. The expected numbers all rest on those attribute values, so a change to one
// of them shifts the results of several tests.
constexpr const char *CustomFile = R"({
  "name": "Scouting trip",
  "classes": [
    { "name": "Target Man", "code": "TM",
      "plays": { "positions": ["Attacker"] },
      "weights": { "Heading": 3, "Strength": 2, "PotentialAbility": 5 } },
    { "name": "Wide Runner", "code": "WR",
      "plays": { "positions": ["Midfielder", "WingBack"], "sides": ["LeftSide"], "threshold": 12 },
      "weights": { "PlayerPace": 4, "Crossing": 1, "Dirtiness": 1, "Corners": 0 } }
  ]
})";

// Sets only what differs from a fresh class. The file's "Corners": 0 has no counterpart here, so a
// weight written as 0 must compare equal to one never set, and the target man's missing threshold
// and sides must read as the defaults.
TRatingProfile HandBuiltProfile() {
  TRatingProfile profile;
  profile.Name = "Scouting trip";
  TRatingClass &target = profile.Classes.emplace_back();
  target.Name = "Target Man";
  target.Code = "TM";
  target.Plays.Positions[static_cast<std::size_t>(TPosition::Attacker)] = true;
  target.Weight(TRatingInput::Heading) = 3;
  target.Weight(TRatingInput::Strength) = 2;
  target.Weight(TRatingInput::PotentialAbility) = 5;
  TRatingClass &runner = profile.Classes.emplace_back();
  runner.Name = "Wide Runner";
  runner.Code = "WR";
  runner.Plays.Positions[static_cast<std::size_t>(TPosition::Midfielder)] = true;
  runner.Plays.Positions[static_cast<std::size_t>(TPosition::WingBack)] = true;
  runner.Plays.Sides[static_cast<std::size_t>(TSide::LeftSide)] = true;
  runner.Plays.Threshold = 12;
  runner.Weight(TRatingInput::PlayerPace) = 4;
  runner.Weight(TRatingInput::Crossing) = 1;
  runner.Weight(TRatingInput::Dirtiness) = 1;
  return profile;
}

class CustomProfile : public testing::Test {
protected:
  void SetUp() override {
    TProfileReadResult read = ParseProfile(CustomFile, "custom.json");
    // A fatal failure in SetUp keeps the test body from running, so no test rates with a profile
    // that failed to parse.
    ASSERT_TRUE(read.Ok()) << read.Error().Text();
    Profile = std::move(read).Value();

    const auto added = rating_world::AddPerson(World);
    // The pointers are kept beyond SetUp, which works because they point at the records that
    // AddPerson refers to and not at the local result.
    Person = &added.Person;
    Player = &added.Player;
    Player->Heading = 16;
    Player->Strength = 12;
    Player->PotentialAbility = 150;
    Player->CurrentAbility = 90; // weighed by neither class
    Player->PlayerPace = 18;
    Player->Crossing = 9;
    Player->Dirtiness = 5;
    // Exactly the default threshold of 15, so he only just plays the target man; one point less
    // rules him out.
    Player->Attacker = 15;
    Player->Midfielder = 13;
    Player->LeftSide = 12;
  }

  TRatingProfile Profile;
  TXelDatabase Db;
  // Built from Db, so it must stay declared after it: members are initialised in the order of
  // declaration.
  TDatabaseTestAccess World{Db};
  TPlayerRecord *Player = nullptr;
  TStaffRecord *Person = nullptr;
};

TEST_F(CustomProfile, FileHoldsWhatWasMeant) {
  EXPECT_EQ(Profile, HandBuiltProfile());
}

TEST_F(CustomProfile, RatesTheHandMadePlayerAsWorkedOutByHand) {
  const TRatingScheme scheme(Profile);
  // Target man: (16/20 x 3 + 12/20 x 2 + 150/200 x 5) / 10 x 100
  //           = (2.4 + 1.2 + 3.75) / 10 x 100 = 73.5
  // Wide runner: (18/20 x 4 + 9/20 x 1 + (21 - 5)/20 x 1) / 6 x 100
  //           = (3.6 + 0.45 + 0.8) / 6 x 100 = 80.8333...
  EXPECT_EQ(scheme.RateClass(*Person, 0), 73.5);
  // Kept as a fraction because EXPECT_EQ compares doubles exactly; a rounded 80.83 would fail.
  EXPECT_EQ(scheme.RateClass(*Person, 1), 485.0 / 6.0);
  EXPECT_EQ(scheme.RateClasses(*Person), (std::vector<double>{73.5, 485.0 / 6.0}));

  const TRatingStore store(Db, Profile);
  // He plays both classes, and the higher rating wins: 80.83 beats 73.5, so the result carries
  // class index 1.
  EXPECT_EQ(store.ScoutRating(*Person), (TScoutRating{485.0 / 6.0, 1}));
  EXPECT_EQ(store.ScoutRatingToStr(*Person, {",", "."}), "80,83 % (WR)");
}

TEST_F(CustomProfile, SideRuleAndThresholdDecideWhoPlaysTheRunner) {
  const struct {
    const char *Label;
    std::int8_t Midfielder, WingBack, LeftSide, RightSide;
    const char *Text;
  } cases[] = {
      {"midfielder on the left at the threshold", 12, 1, 12, 1, "80.83 % (WR)"},
      {"wing back on the left", 1, 20, 20, 1, "80.83 % (WR)"},
      {"below the threshold on the left", 12, 1, 11, 1, "73.50 % (TM)"},
      {"a side that is not listed", 20, 20, 1, 20, "73.50 % (TM)"},
      {"on the left but in no listed position", 11, 11, 20, 1, "73.50 % (TM)"},
  };
  const TRatingScheme scheme(Profile);
  // Each case sets all four fields, so nothing leaks from the case before. Attacker stays at 15,
  // which is why a failed runner falls back to the target man's 73.50. None of the four carries a
  // weight, so they decide who plays but leave both scores alone.
  for (const auto &c : cases) {
    Player->Midfielder = c.Midfielder;
    Player->WingBack = c.WingBack;
    Player->LeftSide = c.LeftSide;
    Player->RightSide = c.RightSide;
    EXPECT_EQ(scheme.ScoutRatingText(scheme.ScoutRating(*Person), {".", ","}), c.Text) << c.Label;
  }
  // The last case left both runner positions at 11, below 12, so losing the target man as well
  // leaves no class to report.
  Player->Attacker = 14; // and now he plays nothing
  EXPECT_EQ(scheme.ScoutRatingText(scheme.ScoutRating(*Person), {".", ","}), "0.00 % (?)");
}

TEST_F(CustomProfile, ExplainsTheTargetManByHand) {
  const TClassExplanation target = ExplainClass(TRatingScheme(Profile), *Person, 0);
  EXPECT_TRUE(target.Plays);
  EXPECT_EQ(target.Rating, 73.5);
  ASSERT_EQ(target.Terms.size(), 3u);
  // 150/200 x 5 / 10 x 100 = 37.5; 16/20 x 3 / 10 x 100 = 24; 12/20 x 2 / 10 x 100 = 12.
  const struct {
    TRatingInput Input;
    std::int32_t Value, Weight;
    double Points;
  } expected[] = {{TRatingInput::PotentialAbility, 150, 5, 37.5},
                  {TRatingInput::Heading, 16, 3, 24},
                  {TRatingInput::Strength, 12, 2, 12}};
  // The order is part of the check: terms come by falling points (37.5, 24, 12), not in the order
  // of the file.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(target.Terms[i].Input, expected[i].Input) << i;
    EXPECT_EQ(target.Terms[i].Value, expected[i].Value) << i;
    EXPECT_EQ(target.Terms[i].Weight, expected[i].Weight) << i;
    EXPECT_EQ(target.Terms[i].Points, expected[i].Points) << i;
  }
  // Dirtiness shows its stored value; its points count 21 - 5.
  const TClassExplanation runner = ExplainClass(TRatingScheme(Profile), *Person, 1);
  // Four weights are listed in the file, but Corners has weight 0 and gives no term.
  ASSERT_EQ(runner.Terms.size(), 3u);
  // Pace brings 60 points, Dirtiness 13.33 and Crossing 7.5, so Crossing comes last although the
  // file lists it before Dirtiness.
  EXPECT_EQ(runner.Terms[2].Input, TRatingInput::Crossing);
  EXPECT_EQ(runner.Terms[1].Input, TRatingInput::Dirtiness);
  EXPECT_EQ(runner.Terms[1].Value, 5);
  // The share 13.33... has no exact double, and another order of the same operations may round
  // differently, hence the small tolerance.
  EXPECT_NEAR(runner.Terms[1].Points, 16.0 / 20 / 6 * 100, 1e-12);
}

} // namespace
} // namespace talvoran
