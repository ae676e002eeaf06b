// The program's original scout rating, kept word for word as it was before
// rating profiles existed: one weight table, the seven class rules and the
// best played class. It is the oracle the built-in profile must reproduce
// bit for bit; nothing outside the tests rates this way.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/records.h"
#include "text/number_format.h"

namespace talvoran::original {

// The weight table's columns, in the built-in profile's class order.
enum TClass { G, D, DM, M, AM, W, A, ClassCount };

// Every term of a rating is scaled to an integer so that the rating is one
// exact division: an attribute term (v / 20) * w is 10 * v * w / 200 and the
// ability term (CA / 200) * w is CA * w / 200. A row's Points is the factor
// in front of its weight (10 * v, 10 * (21 - v) or CA).
using TPoints = std::int32_t (*)(const TStaffRecord &, const TPlayerRecord &);

template <auto Field> std::int32_t StaffPoints(const TStaffRecord &s, const TPlayerRecord &) {
  return 10 * static_cast<std::int32_t>(s.*Field);
}
template <auto Field> std::int32_t PlayerPoints(const TStaffRecord &, const TPlayerRecord &p) {
  return 10 * static_cast<std::int32_t>(p.*Field);
}
// Attributes where a low value is the good one.
template <auto Field> std::int32_t InvertedPoints(const TStaffRecord &, const TPlayerRecord &p) {
  return 10 * (21 - static_cast<std::int32_t>(p.*Field));
}
inline std::int32_t AbilityPoints(const TStaffRecord &, const TPlayerRecord &p) {
  return p.CurrentAbility;
}

struct TWeightRow {
  TPoints Points;
  std::array<std::int32_t, ClassCount> Weights; // G, D, DM, M, AM, W, A
};

using S = TStaffRecord;
using P = TPlayerRecord;

constexpr auto WeightTable = std::to_array<TWeightRow>({
    {StaffPoints<&S::Adaptability>, {3, 3, 3, 3, 3, 3, 3}},
    {StaffPoints<&S::Ambition>, {5, 5, 5, 5, 5, 5, 5}},
    {StaffPoints<&S::Determination>, {6, 6, 6, 6, 6, 6, 6}},
    {StaffPoints<&S::Loyality>, {4, 4, 4, 4, 4, 4, 4}},
    {StaffPoints<&S::Pressure>, {6, 6, 6, 6, 6, 6, 6}},
    {StaffPoints<&S::Professionalism>, {3, 3, 3, 3, 3, 3, 3}},
    {StaffPoints<&S::Sportsmanship>, {2, 2, 2, 2, 2, 2, 2}},
    {StaffPoints<&S::Temperament>, {1, 5, 5, 5, 5, 5, 5}},
    {AbilityPoints, {25, 25, 25, 25, 25, 25, 25}},
    {PlayerPoints<&P::Acceleration>, {4, 9, 4, 7, 7, 12, 14}},
    {PlayerPoints<&P::Aggression>, {3, 5, 8, 3, 5, 7, 7}},
    {PlayerPoints<&P::Agility>, {12, 0, 0, 0, 0, 0, 0}},
    {PlayerPoints<&P::Anticipation>, {6, 10, 6, 8, 8, 6, 15}},
    {PlayerPoints<&P::Balance>, {8, 2, 2, 2, 2, 2, 2}},
    {PlayerPoints<&P::Bravery>, {6, 5, 7, 3, 3, 3, 3}},
    {PlayerPoints<&P::Consistency>, {7, 6, 6, 6, 6, 6, 5}},
    {PlayerPoints<&P::Crossing>, {0, 4, 2, 5, 7, 15, 0}},
    {PlayerPoints<&P::Decisions>, {6, 6, 9, 7, 9, 10, 5}},
    {InvertedPoints<&P::Dirtiness>, {0, 4, 4, 2, 1, 1, 0}},
    {PlayerPoints<&P::Dribbling>, {0, 0, 0, 6, 15, 20, 8}},
    {PlayerPoints<&P::Finishing>, {0, 0, 0, 2, 10, 7, 20}},
    {PlayerPoints<&P::Flair>, {0, 0, 0, 5, 7, 10, 9}},
    {PlayerPoints<&P::Handling>, {20, 0, 0, 0, 0, 0, 0}},
    {PlayerPoints<&P::Heading>, {1, 9, 8, 5, 5, 8, 5}},
    {PlayerPoints<&P::ImportantMatches>, {4, 6, 6, 6, 6, 6, 6}},
    {InvertedPoints<&P::InjuryProneness>, {3, 4, 4, 4, 4, 4, 4}},
    {PlayerPoints<&P::Jumping>, {6, 6, 5, 3, 3, 5, 3}},
    {PlayerPoints<&P::Leadership>, {8, 6, 6, 5, 5, 3, 1}},
    {PlayerPoints<&P::LeftFoot>, {3, 5, 5, 5, 5, 5, 5}},
    {PlayerPoints<&P::LongShots>, {0, 0, 0, 0, 11, 0, 7}},
    {PlayerPoints<&P::Marking>, {0, 20, 8, 7, 0, 0, 0}},
    {PlayerPoints<&P::Movement>, {0, 0, 0, 5, 10, 13, 10}},
    {PlayerPoints<&P::NaturalFitness>, {3, 5, 5, 5, 5, 6, 4}},
    {PlayerPoints<&P::OneOnOnes>, {8, 0, 0, 0, 0, 0, 0}},
    {PlayerPoints<&P::PlayerPace>, {0, 10, 6, 6, 9, 9, 13}},
    {PlayerPoints<&P::Passing>, {1, 7, 12, 18, 15, 10, 10}},
    {PlayerPoints<&P::Positioning>, {20, 20, 18, 6, 0, 0, 0}},
    {PlayerPoints<&P::Reflexes>, {20, 0, 0, 0, 0, 0, 0}},
    {PlayerPoints<&P::RightFoot>, {3, 5, 5, 5, 5, 5, 5}},
    {PlayerPoints<&P::Stamina>, {1, 7, 7, 7, 11, 11, 7}},
    {PlayerPoints<&P::Strength>, {4, 6, 6, 6, 6, 8, 6}},
    {PlayerPoints<&P::Tackling>, {6, 20, 13, 4, 0, 0, 0}},
    {PlayerPoints<&P::Teamwork>, {4, 6, 11, 10, 10, 7, 2}},
    {PlayerPoints<&P::Technique>, {0, 0, 0, 6, 7, 9, 4}},
    {PlayerPoints<&P::Versatility>, {0, 3, 4, 3, 3, 3, 3}},
    {PlayerPoints<&P::Vision>, {0, 0, 0, 12, 15, 15, 3}},
    {PlayerPoints<&P::WorkRate>, {0, 6, 15, 15, 2, 10, 2}},
});

constexpr std::int32_t WeightSum(TClass c) {
  std::int32_t sum = 0;
  for (const auto &row : WeightTable)
    sum += row.Weights[c];
  return sum;
}

// The divisors the ratings are known by; a slip in the table shows here.
static_assert(WeightSum(G) == 222 && WeightSum(D) == 261 && WeightSum(DM) == 251 &&
              WeightSum(M) == 258 && WeightSum(AM) == 276 && WeightSum(W) == 295 &&
              WeightSum(A) == 247);

// Each class's divisor, worked out once at compile time: WeightSum with an
// argument known only at run time would sum the table again for every player.
constexpr auto Divisors = [] {
  std::array<double, ClassCount> divisors{};
  for (int c = 0; c < ClassCount; ++c)
    divisors[c] = static_cast<double>(2 * WeightSum(static_cast<TClass>(c)));
  return divisors;
}();

// All seven class ratings in one pass over the table. One rounding only: a
// player with every counted value 14 rates exactly 70.
inline std::array<double, ClassCount> RateAll(const TStaffRecord &person) {
  std::array<double, ClassCount> ratings{};
  if (!person.Player)
    return ratings;
  std::array<std::int64_t, ClassCount> points{};
  for (const auto &row : WeightTable) {
    const std::int64_t value = row.Points(person, *person.Player);
    for (int c = 0; c < ClassCount; ++c)
      points[c] += value * row.Weights[c];
  }
  for (int c = 0; c < ClassCount; ++c)
    ratings[c] = static_cast<double>(points[c]) / Divisors[c];
  return ratings;
}

inline bool Applies(const TPlayerRecord &p, TClass c) {
  switch (c) {
  case G:
    return Plays(p.Goalkeeper);
  case D:
    return Plays(p.Defender) || Plays(p.Sweeper);
  case DM:
    return Plays(p.DefensiveMidfielder);
  case M:
    return Plays(p.Midfielder);
  case AM:
    return Plays(p.AttackingMidfielder);
  case W:
    return (Plays(p.Midfielder) || Plays(p.AttackingMidfielder) || Plays(p.WingBack)) &&
           (Plays(p.LeftSide) || Plays(p.RightSide));
  case A:
    return Plays(p.Attacker);
  default:
    return false;
  }
}

constexpr std::array<std::string_view, ClassCount> ClassSuffix = {
    " % (G)", " % (D)", " % (DM)", " % (M)", " % (AM)", " % (W)", " % (A)"};

struct TBest {
  double Rating = 0;
  std::string_view Suffix = " % (?)";
};

// The best rating among the classes the player plays; on a tie the earlier
// class keeps it.
inline TBest BestClass(const TStaffRecord &person) {
  TBest best;
  if (!person.Player)
    return best;
  const std::array<double, ClassCount> ratings = RateAll(person);
  for (int c = G; c < ClassCount; ++c)
    if (Applies(*person.Player, static_cast<TClass>(c)) && ratings[c] > best.Rating)
      best = {ratings[c], ClassSuffix[c]};
  return best;
}

// Class c's rating (0 goalkeeper .. 6 attacker).
inline double RateClass(const TStaffRecord &person, int c) {
  return RateAll(person)[static_cast<std::size_t>(c)];
}
inline double GetScoutRating(const TStaffRecord &person) {
  return BestClass(person).Rating;
}
// "87.45 % (M)"; "0.00 % (?)" when no class applies.
inline std::string ScoutRatingToStr(const TStaffRecord &person, const TNumberFormat &format) {
  const TBest best = BestClass(person);
  return FormatRating(best.Rating, format) + std::string(best.Suffix);
}

} // namespace talvoran::original
