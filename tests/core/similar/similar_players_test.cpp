// Similar players on a hand-made world rated by a small profile: "Playmaker"
// (Midfielder 15+) weighs Passing 3, Tackling 1 and CurrentAbility 1;
// "Stopper" (Defender 15+) weighs Marking alone. Every person gets his staff
// index as ID, so results read as lists of IDs.
#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "data/database.h"
#include "hand_made_profile.h"
#include "hand_made_world.h"
#include "rating/rating_store.h"
#include "similar/similar_players.h"

namespace talvoran {
namespace {

TRatingProfile TestProfile() {
  return {.Name = "Test",
          .Classes = {
              OnePositionClass("Playmaker", "P", TPosition::Midfielder,
                               {{TRatingInput::Passing, 3},
                                {TRatingInput::Tackling, 1},
                                {TRatingInput::CurrentAbility, 1}}),
              OnePositionClass("Stopper", "S", TPosition::Defender, {{TRatingInput::Marking, 1}})}};
}

class SimilarPlayers : public ::testing::Test, protected THandMadeWorld {
protected:
  SimilarPlayers()
      : THandMadeWorld(TestProfile(), {.Passing = 10,
                                       .Tackling = 10,
                                       .Ability = 100,
                                       .Marking = 10,
                                       .Midfielder = 20,
                                       .Defender = 1}) {}
};

TEST_F(SimilarPlayers, CloneIsCompleteAndFirstAndThePlayerHimselfIsNeverListed) {
  const TStaffRecord &subject = Add({.Passing = 15, .Tackling = 10, .Ability = 150});
  Add({.Passing = 14, .Tackling = 10, .Ability = 150}); // 1, one step off
  AddNonPlayer();                                       // 2
  Add({.Passing = 15, .Tackling = 10, .Ability = 150}); // 3, the clone
  const auto ranked = RankSimilarPlayers(Ratings, subject, Everyone(), 10);
  EXPECT_EQ(Ids(ranked), (std::vector<std::int32_t>{3, 1}));
  EXPECT_DOUBLE_EQ(ranked[0].Similarity, 100);
  // 1 - 3 x 1 / (19 x 5)
  EXPECT_DOUBLE_EQ(ranked[1].Similarity, 100.0 * (1 - 3.0 / 95));
}

TEST_F(SimilarPlayers, OnlyWhatTheBestClassWeighsCounts) {
  // A playmaker: Marking, which only the other class weighs, plays no part.
  const TStaffRecord &playmaker = Add({.Marking = 1});
  Add({.Marking = 20}); // 1
  Add({.Passing = 11}); // 2
  const auto ranked = RankSimilarPlayers(Ratings, playmaker, Everyone(), 10);
  EXPECT_EQ(Ids(ranked), (std::vector<std::int32_t>{1, 2}));
  EXPECT_DOUBLE_EQ(ranked[0].Similarity, 100);

  // A stopper is compared by Marking alone, whatever his passing.
  const TStaffRecord &stopper = Add({.Passing = 1, .Marking = 5, .Midfielder = 1, .Defender = 20});
  const auto byMarking = RankSimilarPlayers(Ratings, stopper, Everyone(), 10);
  // Marking 1, 10 and 20 against his 5: 4, 5 and 15 steps of 19.
  EXPECT_EQ(Ids(byMarking), (std::vector<std::int32_t>{0, 2, 1}));
  EXPECT_DOUBLE_EQ(byMarking[0].Similarity, 100.0 * (1 - 4.0 / 19));
  EXPECT_DOUBLE_EQ(byMarking[2].Similarity, 100.0 * (1 - 15.0 / 19));
}

TEST_F(SimilarPlayers, WorkedSimilarities) {
  struct TCase {
    TValues Subject;
    TValues Other;
    double Expected;
  };
  const TCase cases[] = {
      // 3 x 2 + 1 x 10 + 1 x 3 (ability 150 against 120 is 3 steps) = 19 of 95
      {{.Passing = 15, .Tackling = 10, .Ability = 150},
       {.Passing = 13, .Tackling = 20, .Ability = 120},
       80},
      // every weighed value as far apart as the scale allows; ability 0
      // against 200 is 20 steps and counts as 19
      {{.Passing = 20, .Tackling = 1, .Ability = 200},
       {.Passing = 1, .Tackling = 20, .Ability = 0},
       0},
      // Passing 11 against 10 and ability 110 against 100: 3 + 1 = 4 of 95
      {{.Passing = 11, .Tackling = 7, .Ability = 110}, {.Tackling = 7}, 100.0 * (1 - 4.0 / 95)},
  };
  for (const TCase &c : cases) {
    const TStaffRecord &subject = Add(c.Subject);
    const TStaffRecord &other = Add(c.Other);
    const std::vector<const TStaffRecord *> candidates{&other};
    const auto ranked = RankSimilarPlayers(Ratings, subject, candidates, 1);
    ASSERT_EQ(ranked.size(), 1u);
    EXPECT_NEAR(ranked[0].Similarity, c.Expected, 1e-9) << "subject " << subject.ID;
  }
}

TEST_F(SimilarPlayers, EqualSimilaritiesKeepTheCandidatesOrderAndCountLimits) {
  const TStaffRecord &subject = Add({.Passing = 12});
  Add({.Passing = 11}); // 1
  Add({.Passing = 13}); // 2, as close as 1
  Add({.Passing = 12}); // 3
  Add({.Passing = 2});  // 4
  EXPECT_EQ(Ids(RankSimilarPlayers(Ratings, subject, Everyone(), 10)),
            (std::vector<std::int32_t>{3, 1, 2, 4}));
  std::vector<const TStaffRecord *> reversed = Everyone();
  std::reverse(reversed.begin(), reversed.end());
  EXPECT_EQ(Ids(RankSimilarPlayers(Ratings, subject, reversed, 2)),
            (std::vector<std::int32_t>{3, 2}));
  EXPECT_TRUE(RankSimilarPlayers(Ratings, subject, Everyone(), 0).empty());
}

TEST_F(SimilarPlayers, CriteriaNarrowTheCandidates) {
  const TStaffRecord &subject = Add({.Ability = 150});
  Add({.Ability = 150}); // 1, the clone, below the bound
  Add({.Ability = 170}); // 2
  Add({.Ability = 180}); // 3
  TSearchCriteria criteria;
  criteria.AbilityMin = 160;
  EXPECT_EQ(Ids(FindSimilarPlayers(Ratings, subject, criteria, 10)),
            (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(Ids(FindSimilarPlayers(Ratings, subject, TSearchCriteria{}, 10)),
            (std::vector<std::int32_t>{1, 2, 3}));
}

TEST_F(SimilarPlayers, PlayerWhoPlaysNoClassIsComparedByHisHighestRatedOne) {
  // Neither Midfielder nor Defender reaches 15: Marking 20 makes "Stopper"
  // his highest rating (100 against Playmaker's).
  const TStaffRecord &subject = Add({.Marking = 20, .Midfielder = 1});
  Add({.Passing = 1, .Marking = 20}); // 1: same marking
  Add({.Marking = 19});               // 2
  EXPECT_EQ(SimilarityClass(Ratings, subject), 1);
  EXPECT_EQ(Ids(RankSimilarPlayers(Ratings, subject, Everyone(), 10)),
            (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(SimilarityClass(Ratings, AddNonPlayer()), -1);
  EXPECT_TRUE(RankSimilarPlayers(Ratings, Db.Staffs().Items(3), Everyone(), 10).empty());
}

} // namespace
} // namespace talvoran
