// Profiles beyond what a valid one holds still rate exactly or harmlessly:
// sums that outgrow 32 bits, a class without weight, a class nobody plays.
#include <gtest/gtest.h>

#include "rating/rating_scheme.h"
#include "rating_world.h"

namespace talvoran {
namespace {

// Builds a class that allows every position and has a threshold of 1, so one position rating is
// enough to play it and the weights alone decide the result. An input listed twice would keep its
// last weight.
TRatingClass ClassOf(std::initializer_list<std::pair<TRatingInput, std::int32_t>> weights) {
  TRatingClass cls;
  cls.Name = "Any";
  cls.Code = "X";
  cls.Plays.Positions.fill(true);
  cls.Plays.Threshold = 1;
  for (const auto &[input, weight] : weights)
    cls.Weight(input) = weight;
  return cls;
}

// Both sides divide whole numbers below 2^53, which a double holds exactly, so plain equality is
// right. The first case gives 35,317,000 / 4,000 = 8829.25.
TEST(RatingScheme, SumsThatOutgrow32BitsStayExact) {
  TXelDatabase database;
  TDatabaseTestAccess world(database);
  auto [person, player] = rating_world::AddPerson(world);
  player.CurrentAbility = player.PotentialAbility = 32767; // a damaged file's abilities
  person.Adaptability = 255;
  player.Goalkeeper = 20;

  using enum TRatingInput;
  const struct {
    const char *Label;
    TRatingClass Class;
    // Abilities count as they are and attributes times ten, hence 2550 for 255. In the second case
    // the abilities reach 2,147,352,578, and adaptability's 83,555,850 pushes the sum past a
    // signed 32 bits.
    std::int64_t Sum; // of scaled value x weight
    std::int64_t Weights;
  } cases[] = {
      {"weights of a valid profile", ClassOf({{CurrentAbility, 1000}, {Adaptability, 1000}}),
       32767 * 1000 + 2550 * 1000, 2000},
      {"16-bit weights adding up past 65535",
       ClassOf({{CurrentAbility, 32767}, {PotentialAbility, 32767}, {Adaptability, 32767}}),
       2LL * 32767 * 32767 + 2550LL * 32767, 3 * 32767},
      {"a weight beyond 16 bits", ClassOf({{CurrentAbility, 5'000'000}, {Adaptability, 1}}),
       32767LL * 5'000'000 + 2550, 5'000'001},
      {"negative weights", ClassOf({{CurrentAbility, -40000}, {Adaptability, 3}}),
       -32767LL * 40000 + 2550 * 3, -39997},
  };
  for (const auto &c : cases) {
    TRatingProfile profile;
    profile.Classes = {c.Class};
    const TRatingScheme scheme(profile);
    const double expected = static_cast<double>(c.Sum) / static_cast<double>(2 * c.Weights);
    EXPECT_EQ(scheme.RateClass(person, 0), expected) << c.Label;
    EXPECT_EQ(scheme.ScoutRating(person).Rating, expected > 0 ? expected : 0) << c.Label;
  }
}

// The zero weight sum must give 0, not a division by zero. Finishing 20 scales to 200 of 200, so
// the second class rates 100 though it has no position; only Plays and the scout rating turn it
// down.
TEST(RatingScheme, ClassesNobodyCanEarnRateNothing) {
  TXelDatabase database;
  TDatabaseTestAccess world(database);
  auto [person, player] = rating_world::AddPerson(world);
  player.Finishing = 20;
  player.Attacker = 20;

  TRatingProfile profile;
  profile.Classes.push_back(ClassOf({})); // no weight
  TRatingClass nobody = ClassOf({{TRatingInput::Finishing, 1}});
  nobody.Plays.Positions = {}; // no position
  profile.Classes.push_back(nobody);
  const TRatingScheme scheme(profile);
  EXPECT_EQ(scheme.RateClasses(person), (std::vector<double>{0, 100}));
  EXPECT_FALSE(scheme.Plays(player, 1));
  EXPECT_EQ(scheme.ScoutRating(person), TScoutRating{});
}

} // namespace
} // namespace talvoran
