// Explanations: one term per weighted input, the highest points first, each
// point within a hair of its exact value, and all of them adding up to the
// class rating exactly, in any order.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "rating/rating_explanation.h"
#include "rating_world.h"

namespace talvoran {
namespace {

double SumInOrder(const std::vector<TExplanationTerm> &terms) {
  double sum = 0;
  for (const TExplanationTerm &term : terms)
    sum += term.Points;
  return sum;
}

// A profile whose classes weigh every input with odd weights, so that the
// points of one rating have many different remainders. A heavy one has a
// class weighed beyond what a valid profile allows, which the ratings sum in
// 64 bits.
TRatingProfile EveryInputProfile(bool heavy) {
  TRatingProfile profile = DefaultProfile();
  std::mt19937 random(5);
  for (int i = 0; i < 3; ++i) {
    TRatingClass &cls = profile.Classes.emplace_back();
    cls.Name = "All " + std::to_string(i);
    cls.Code = "X" + std::to_string(i);
    cls.Plays.Positions.fill(true);
    for (std::int32_t &weight : cls.Weights)
      weight = std::uniform_int_distribution<std::int32_t>(1, 1000)(random);
  }
  if (heavy)
    profile.Classes.back().Weight(TRatingInput::Acceleration) = 40000;
  return profile;
}

void ExpectExactExplanations(const TXelDatabase &database, bool heavy) {
  const TRatingScheme scheme(EveryInputProfile(heavy));
  std::mt19937 random(17);
  int explained = 0;
  int cancelling = 0;
  for (const TStaffRecord &person : database.Staffs()) {
    if (!person.Player)
      continue;
    for (const TClassExplanation &explanation : ExplainClasses(scheme, person)) {
      const int cls = explanation.Class;
      const std::string where =
          "player " + std::to_string(explained) + " class " + std::to_string(cls);
      ASSERT_EQ(explanation.Rating, scheme.RateClass(person, cls)) << where;
      ASSERT_EQ(explanation.Plays, scheme.Plays(*person.Player, cls)) << where;
      ASSERT_EQ(explanation.Terms.size(), scheme.Inputs(cls).size()) << where;

      std::vector<TExplanationTerm> terms = explanation.Terms;
      ASSERT_TRUE(std::is_sorted(terms.begin(), terms.end(), [](const auto &a, const auto &b) {
        return a.Points > b.Points;
      })) << where;
      const double weightSum = static_cast<double>(scheme.WeightSum(cls));
      for (const TExplanationTerm &term : terms) {
        const TInputInfo &info = Info(term.Input);
        ASSERT_EQ(term.Value, info.Value(person, *person.Player)) << where;
        ASSERT_EQ(term.Weight,
                  scheme.Profile().Classes[static_cast<std::size_t>(cls)].Weight(term.Input))
            << where;
        const long double exact =
            static_cast<long double>(ScaledTwoHundredths(info.Scale, term.Value)) * term.Weight /
            200 / weightSum * 100;
        ASSERT_NEAR(term.Points, static_cast<double>(exact), 1e-12) << where << " " << info.Name;
      }
      // Exact in any order when no term is negative, as for every value a
      // saved game of the game holds; close when values beyond them cancel.
      if (std::any_of(terms.begin(), terms.end(), [](const auto &t) { return t.Points < 0; })) {
        ASSERT_NEAR(SumInOrder(terms), explanation.Rating, 1e-12) << where;
        ++cancelling;
      } else {
        ASSERT_EQ(SumInOrder(terms), explanation.Rating) << where;
        std::reverse(terms.begin(), terms.end());
        ASSERT_EQ(SumInOrder(terms), explanation.Rating) << where;
        std::shuffle(terms.begin(), terms.end(), random);
        ASSERT_EQ(SumInOrder(terms), explanation.Rating) << where;
      }
      ++explained;
    }
  }
  EXPECT_GT(explained - cancelling, 1000); // most of them exactly
}

class PointsAddUpToTheRating : public ::testing::TestWithParam<bool> {};

TEST_P(PointsAddUpToTheRating, InGeneratedAndRandomWorlds) {
  rating_world::CheckWorlds(2, 2000, [&](const TXelDatabase &database) {
    ExpectExactExplanations(database, GetParam());
  });
}

INSTANTIATE_TEST_SUITE_P(Weights, PointsAddUpToTheRating, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "Heavy" : "Valid"; });

TEST(RatingExplanation, PersonWithoutPlayingDataHasNoTerms) {
  TXelDatabase database;
  TDatabaseTestAccess world(database);
  const TClassExplanation explanation = ExplainClass(TRatingScheme(), world.AddStaff(), 3);
  EXPECT_EQ(explanation.Class, 3);
  EXPECT_FALSE(explanation.Plays);
  EXPECT_EQ(explanation.Rating, 0.0);
  EXPECT_TRUE(explanation.Terms.empty());
}

} // namespace
} // namespace talvoran
