// The built-in profile, kept as the weight table it was designed as: one row
// per input, one column per class.
#include <array>
#include <cstdint>

#include "rating_profile.h"

namespace talvoran {

namespace {

// The values index both the columns of WeightTable and the entries of Headings, so all three must
// keep the same order. DefaultClassCount has to stay last: its value, 7, sizes both arrays.
enum TDefaultClass { G, D, DM, M, AM, W, A, DefaultClassCount };

struct TWeightRow {
  TRatingInput Input;
  std::array<std::int32_t, DefaultClassCount> Weights; // G, D, DM, M, AM, W, A
};

using enum TRatingInput;

// The number of rows comes from the list itself, so a row can be added without a count to change.
// A changed weight moves its column's sum, though, and the build stops until the sums asserted
// below agree again.
constexpr auto WeightTable = std::to_array<TWeightRow>({
    {Adaptability, {3, 3, 3, 3, 3, 3, 3}},
    {Ambition, {5, 5, 5, 5, 5, 5, 5}},
    {Determination, {6, 6, 6, 6, 6, 6, 6}},
    {Loyality, {4, 4, 4, 4, 4, 4, 4}},
    {Pressure, {6, 6, 6, 6, 6, 6, 6}},
    {Professionalism, {3, 3, 3, 3, 3, 3, 3}},
    {Sportsmanship, {2, 2, 2, 2, 2, 2, 2}},
    {Temperament, {1, 5, 5, 5, 5, 5, 5}},
    {CurrentAbility, {25, 25, 25, 25, 25, 25, 25}},
    {Acceleration, {4, 9, 4, 7, 7, 12, 14}},
    {Aggression, {3, 5, 8, 3, 5, 7, 7}},
    {Agility, {12, 0, 0, 0, 0, 0, 0}},
    {Anticipation, {6, 10, 6, 8, 8, 6, 15}},
    {Balance, {8, 2, 2, 2, 2, 2, 2}},
    {Bravery, {6, 5, 7, 3, 3, 3, 3}},
    {Consistency, {7, 6, 6, 6, 6, 6, 5}},
    {Crossing, {0, 4, 2, 5, 7, 15, 0}},
    {Decisions, {6, 6, 9, 7, 9, 10, 5}},
    {Dirtiness, {0, 4, 4, 2, 1, 1, 0}},
    {Dribbling, {0, 0, 0, 6, 15, 20, 8}},
    {Finishing, {0, 0, 0, 2, 10, 7, 20}},
    {Flair, {0, 0, 0, 5, 7, 10, 9}},
    {Handling, {20, 0, 0, 0, 0, 0, 0}},
    {Heading, {1, 9, 8, 5, 5, 8, 5}},
    {ImportantMatches, {4, 6, 6, 6, 6, 6, 6}},
    {InjuryProneness, {3, 4, 4, 4, 4, 4, 4}},
    {Jumping, {6, 6, 5, 3, 3, 5, 3}},
    {Leadership, {8, 6, 6, 5, 5, 3, 1}},
    {LeftFoot, {3, 5, 5, 5, 5, 5, 5}},
    {LongShots, {0, 0, 0, 0, 11, 0, 7}},
    {Marking, {0, 20, 8, 7, 0, 0, 0}},
    {Movement, {0, 0, 0, 5, 10, 13, 10}},
    {NaturalFitness, {3, 5, 5, 5, 5, 6, 4}},
    {OneOnOnes, {8, 0, 0, 0, 0, 0, 0}},
    {PlayerPace, {0, 10, 6, 6, 9, 9, 13}},
    {Passing, {1, 7, 12, 18, 15, 10, 10}},
    {Positioning, {20, 20, 18, 6, 0, 0, 0}},
    {Reflexes, {20, 0, 0, 0, 0, 0, 0}},
    {RightFoot, {3, 5, 5, 5, 5, 5, 5}},
    {Stamina, {1, 7, 7, 7, 11, 11, 7}},
    {Strength, {4, 6, 6, 6, 6, 8, 6}},
    {Tackling, {6, 20, 13, 4, 0, 0, 0}},
    {Teamwork, {4, 6, 11, 10, 10, 7, 2}},
    {Technique, {0, 0, 0, 6, 7, 9, 4}},
    {Versatility, {0, 3, 4, 3, 3, 3, 3}},
    {Vision, {0, 0, 0, 12, 15, 15, 3}},
    {WorkRate, {0, 6, 15, 15, 2, 10, 2}},
});

// Being constexpr lets the static_assert below add up a column during compilation.
// DefaultClassCount is no valid argument, as it lies one past the last column.
constexpr std::int32_t WeightSum(TDefaultClass c) {
  std::int32_t sum = 0;
  for (const TWeightRow &row : WeightTable)
    sum += row.Weights[c];
  return sum;
}

// The divisors the ratings are known by; a slip in the table shows here.
static_assert(WeightSum(G) == 222 && WeightSum(D) == 261 && WeightSum(DM) == 251 &&
              WeightSum(M) == 258 && WeightSum(AM) == 276 && WeightSum(W) == 295 &&
              WeightSum(A) == 247);

struct TClassHeading {
  const char *Name;
  const char *Code;
  std::array<TPosition, 3> Positions;
  // Positions has three slots whatever the class needs, and the unfilled ones hold the enumerator
  // of value 0. This count keeps DefaultProfile from taking them for listed positions: Attacker
  // lists 1, so its other two slots are never read.
  int PositionsListed;
  bool OnASide; // LeftSide or RightSide
};

constexpr std::array<TClassHeading, DefaultClassCount> Headings = {{
    {"Goalkeeper", "G", {TPosition::Goalkeeper}, 1, false},
    {"Defender", "D", {TPosition::Sweeper, TPosition::Defender}, 2, false},
    {"Defensive Midfielder", "DM", {TPosition::DefensiveMidfielder}, 1, false},
    {"Midfielder", "M", {TPosition::Midfielder}, 1, false},
    {"Attacking Midfielder", "AM", {TPosition::AttackingMidfielder}, 1, false},
    {"Wing",
     "W",
     {TPosition::Midfielder, TPosition::AttackingMidfielder, TPosition::WingBack},
     3,
     true},
    {"Attacker", "A", {TPosition::Attacker}, 1, false},
}};

} // namespace

// Joins the two tables by class number: class c takes its texts and rule from Headings[c] and its
// weights from column c of WeightTable.
TRatingProfile DefaultProfile() {
  TRatingProfile profile;
  profile.Name = "Default";
  for (int c = 0; c < DefaultClassCount; ++c) {
    const TClassHeading &heading = Headings[c];
    // The reference holds for this pass only; the next emplace_back may move the classes already
    // stored.
    TRatingClass &cls = profile.Classes.emplace_back();
    cls.Name = heading.Name;
    cls.Code = heading.Code;
    for (int p = 0; p < heading.PositionsListed; ++p)
      cls.Plays.Positions[static_cast<std::size_t>(heading.Positions[p])] = true;
    if (heading.OnASide) {
      cls.Plays.Sides[static_cast<std::size_t>(TSide::LeftSide)] = true;
      cls.Plays.Sides[static_cast<std::size_t>(TSide::RightSide)] = true;
    }
    // For Wing c is 5, so the Crossing row stores 15 and the Handling row stores 0.
    for (const TWeightRow &row : WeightTable)
      cls.Weight(row.Input) = row.Weights[c];
  }
  return profile;
}

// Compares only the number of classes and their names, in order. A profile with altered weights,
// codes or positions still passes, while one with the same classes in another order does not. The
// size test comes first so that both lists can be indexed alike.
bool HasDefaultClasses(const TRatingProfile &profile) {
  if (profile.Classes.size() != Headings.size())
    return false;
  for (std::size_t c = 0; c < Headings.size(); ++c)
    if (profile.Classes[c].Name != Headings[c].Name)
      return false;
  return true;
}

} // namespace talvoran
