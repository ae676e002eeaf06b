/*
 * Builds a player in layers from one seeded random stream: Make fixes ability, potential and
 * reputations, Positions, Feet and Attributes fill in the ratings, and PlayerValue and WeeklyWage
 * price the result. The role picks a bonus table, and an attribute's kind picks the formula that
 * turns ability, bonus and chance into a shown value, which is then inverted to the stored byte.
 * The member functions share the stream, so adding, dropping or reordering a draw changes later
 * results for the same seed. The slope table mirrors the attribute formulas and has to change with
 * them.
 */
#include "sample/player_generator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace talvoran::sample {

namespace {

using P = TWorldPlayer;
using Field = std::int8_t P::*;

// Points count on the shown 1..20 scale, not on the stored byte. With ability 100 the quality is
// 10.5, so a centre back aims Tackling at 14.5 and Finishing at 5.5 before the random spread.
struct TBonus {
  Field Attribute;
  int Points;
};

constexpr TBonus CentreBackBonus[] = {
    {&P::Tackling, 4},   {&P::Marking, 4},    {&P::Heading, 4},   {&P::Positioning, 3},
    {&P::Jumping, 3},    {&P::Strength, 3},   {&P::Bravery, 2},   {&P::Dribbling, -4},
    {&P::Finishing, -5}, {&P::Flair, -3},     {&P::Crossing, -3}, {&P::Vision, -2},
    {&P::LongShots, -3}, {&P::Technique, -2}, {&P::Movement, -3}};
constexpr TBonus SweeperBonus[] = {{&P::Tackling, 3},    {&P::Marking, 3},      {&P::Heading, 2},
                                   {&P::Positioning, 4}, {&P::Anticipation, 3}, {&P::Decisions, 2},
                                   {&P::Passing, 2},     {&P::Finishing, -5},   {&P::Dribbling, -2},
                                   {&P::Crossing, -3},   {&P::Movement, -3}};
constexpr TBonus FullBackBonus[] = {{&P::Tackling, 2},    {&P::Marking, 2},      {&P::Crossing, 2},
                                    {&P::PlayerPace, 2},  {&P::Acceleration, 2}, {&P::Stamina, 2},
                                    {&P::Positioning, 1}, {&P::Finishing, -4},   {&P::Heading, -1},
                                    {&P::LongShots, -2}};
constexpr TBonus DefensiveMidfieldBonus[] = {
    {&P::Tackling, 3}, {&P::Positioning, 2}, {&P::Passing, 2},    {&P::Teamwork, 2},
    {&P::WorkRate, 2}, {&P::Stamina, 2},     {&P::Finishing, -3}, {&P::Flair, -2}};
constexpr TBonus CentralMidfieldBonus[] = {
    {&P::Passing, 3},  {&P::Vision, 2},    {&P::Stamina, 2},  {&P::Decisions, 2},
    {&P::Teamwork, 2}, {&P::Technique, 1}, {&P::Heading, -1}, {&P::Marking, -1}};
constexpr TBonus WideMidfieldBonus[] = {
    {&P::Crossing, 4}, {&P::Dribbling, 2}, {&P::PlayerPace, 3}, {&P::Acceleration, 3},
    {&P::Stamina, 2},  {&P::Tackling, -2}, {&P::Heading, -2},   {&P::Marking, -3}};
constexpr TBonus AttackingMidfieldBonus[] = {
    {&P::Vision, 4},    {&P::Passing, 3},   {&P::Dribbling, 3},
    {&P::Flair, 3},     {&P::Technique, 3}, {&P::LongShots, 2},
    {&P::Tackling, -4}, {&P::Marking, -4},  {&P::Heading, -2}};
constexpr TBonus WingerBonus[] = {{&P::Dribbling, 4}, {&P::PlayerPace, 4}, {&P::Acceleration, 4},
                                  {&P::Crossing, 3},  {&P::Flair, 3},      {&P::Agility, 2},
                                  {&P::Tackling, -4}, {&P::Marking, -5},   {&P::Heading, -2},
                                  {&P::Strength, -2}};
constexpr TBonus StrikerBonus[] = {{&P::Finishing, 5},    {&P::Movement, 4}, {&P::Heading, 2},
                                   {&P::Anticipation, 2}, {&P::Strength, 1}, {&P::Tackling, -5},
                                   {&P::Marking, -5},     {&P::Passing, -1}, {&P::Positioning, -3}};
// Teamwork and WorkRate are averaged with quality after the bonus is added, so 2 points here move
// the aim by only 1; the point on Decisions counts in full.
constexpr TBonus UtilityBonus[] = {{&P::Teamwork, 2}, {&P::WorkRate, 2}, {&P::Decisions, 1}};
// An attribute of kind OutfieldForKeeper would have no effect in this table, as a goalkeeper gets
// a plain draw for it that ignores the bonus.
constexpr TBonus GoalkeeperBonus[] = {
    {&P::Handling, 3},   {&P::Reflexes, 3}, {&P::OneOnOnes, 2},  {&P::Positioning, 1},
    {&P::Jumping, 2},    {&P::Agility, 2},  {&P::Tackling, -6},  {&P::Heading, -5},
    {&P::LongShots, -6}, {&P::Passing, -4}, {&P::Penalties, -4}, {&P::ThrowIns, -1}};

// The spans view tables with static lifetime, so nothing is copied and a result stays valid for
// the whole run.
std::span<const TBonus> BonusesOf(TRole role) {
  switch (role) {
  case TRole::Goalkeeper:
    return GoalkeeperBonus;
  case TRole::CentreBack:
    return CentreBackBonus;
  case TRole::Sweeper:
    return SweeperBonus;
  case TRole::FullBack:
    return FullBackBonus;
  case TRole::DefensiveMidfielder:
    return DefensiveMidfieldBonus;
  case TRole::CentralMidfielder:
    return CentralMidfieldBonus;
  case TRole::WideMidfielder:
    return WideMidfieldBonus;
  case TRole::AttackingMidfielder:
    return AttackingMidfieldBonus;
  case TRole::Winger:
    return WingerBonus;
  case TRole::Striker:
    return StrikerBonus;
  case TRole::Utility:
    return UtilityBonus;
  }
  // A value outside the enumerators yields an empty span, which Attributes treats as no bonus.
  return {};
}

// The kind selects both the aiming formula in Attributes and the factor in Slope, so a new kind
// needs a case in each.
enum class TKind { Skill, Physical, Character, SetPiece, KeeperSkill, OutfieldForKeeper };

struct TAttribute {
  Field Attribute;
  TKind Kind;
};

// Every attribute but the feet (which go together) and Versatility (which
// follows the role).
constexpr TAttribute AttributeKinds[] = {
    {&P::Acceleration, TKind::Physical},
    {&P::Aggression, TKind::Character},
    {&P::Agility, TKind::Physical},
    {&P::Anticipation, TKind::Skill},
    {&P::Balance, TKind::Physical},
    {&P::Bravery, TKind::Character},
    {&P::Consistency, TKind::Character},
    {&P::Corners, TKind::SetPiece},
    {&P::Crossing, TKind::OutfieldForKeeper},
    {&P::Decisions, TKind::Skill},
    {&P::Dirtiness, TKind::Character},
    {&P::Dribbling, TKind::OutfieldForKeeper},
    {&P::Finishing, TKind::OutfieldForKeeper},
    {&P::Flair, TKind::Skill},
    {&P::FreeKicks, TKind::SetPiece},
    {&P::Handling, TKind::KeeperSkill},
    {&P::Heading, TKind::Skill},
    {&P::ImportantMatches, TKind::Character},
    {&P::InjuryProneness, TKind::Character},
    {&P::Jumping, TKind::Physical},
    {&P::Leadership, TKind::Character},
    {&P::LongShots, TKind::Skill},
    {&P::Marking, TKind::OutfieldForKeeper},
    {&P::Movement, TKind::OutfieldForKeeper},
    {&P::NaturalFitness, TKind::Physical},
    {&P::OneOnOnes, TKind::KeeperSkill},
    {&P::PlayerPace, TKind::Physical},
    {&P::Passing, TKind::Skill},
    {&P::Penalties, TKind::SetPiece},
    {&P::Positioning, TKind::Skill},
    {&P::Reflexes, TKind::KeeperSkill},
    {&P::Stamina, TKind::Physical},
    {&P::Strength, TKind::Physical},
    {&P::Tackling, TKind::Skill},
    {&P::Teamwork, TKind::Character},
    {&P::Technique, TKind::Skill},
    {&P::ThrowIns, TKind::Skill},
    {&P::Vision, TKind::OutfieldForKeeper},
    {&P::WorkRate, TKind::Character},
};

// What a skill shows grows by this much per point of ability.
constexpr double QualityPerAbility = 0.085;

// Gives the factor that CurrentAbility has in the matching formula of Attributes, before rounding
// and the clamp to 1..20. Ten points of ability move a Skill by 0.85 and a Physical attribute by
// 0.425. Bonuses and random spread do not depend on ability and so drop out.
constexpr double Slope(TKind kind, Field field, bool goalkeeper) {
  switch (kind) {
  case TKind::Skill:
  case TKind::SetPiece:
    return QualityPerAbility;
  case TKind::Physical:
    // Half, because Attributes averages quality with a draw that ignores ability.
    return QualityPerAbility / 2;
  case TKind::Character:
    // Only these are aimed halfway between chance and quality.
    return field == &P::Teamwork || field == &P::WorkRate || field == &P::Consistency ||
                   field == &P::ImportantMatches
               ? QualityPerAbility / 2
               : 0.0;
  // Outfield players draw these from 1..5 whatever their ability, hence the zero; the next kind is
  // the mirror image for goalkeepers.
  case TKind::KeeperSkill:
    return goalkeeper ? QualityPerAbility : 0.0;
  case TKind::OutfieldForKeeper:
    return goalkeeper ? 0.0 : QualityPerAbility;
  }
  return 0.0;
}

// Computed at compile time, in the order of AttributeKinds and sized from it, so an attribute
// added there gets its slopes without a change here.
constexpr auto Slopes = [] {
  std::array<TAbilitySlope, std::size(AttributeKinds)> slopes{};
  for (std::size_t i = 0; i < slopes.size(); ++i) {
    const auto &[field, kind] = AttributeKinds[i];
    slopes[i] = {field, Slope(kind, field, false), Slope(kind, field, true)};
  }
  return slopes;
}();

// Rounds to the nearest multiple of step, halves away from zero: 1234 with step 50 is 24.68 steps,
// so 25 steps or 1250. The result must fit an int, which callers ensure by keeping the value
// bounded.
int RoundTo(double value, int step) {
  return static_cast<int>(std::llround(value / step)) * step;
}

} // namespace

// The first two places return before any draw, so they leave the random stream untouched. For the
// others the bounds are cumulative percentages and must stay ascending: a role's share is its
// bound minus the previous one, so centre backs get 24 - 7 = 17 percent and Utility the last 4.
TRole TPlayerGenerator::RoleForSquadPlace(int place) {
  if (place < 2)
    return TRole::Goalkeeper;
  const int r = Random.Range(0, 99);
  if (r < 7)
    return TRole::Goalkeeper;
  if (r < 24)
    return TRole::CentreBack;
  if (r < 26)
    return TRole::Sweeper;
  if (r < 39)
    return TRole::FullBack;
  if (r < 47)
    return TRole::DefensiveMidfielder;
  if (r < 60)
    return TRole::CentralMidfielder;
  if (r < 69)
    return TRole::WideMidfielder;
  if (r < 77)
    return TRole::AttackingMidfielder;
  if (r < 83)
    return TRole::Winger;
  if (r < 96)
    return TRole::Striker;
  return TRole::Utility;
}

// One draw picks the age band and a second step the age within it: 5 percent are 15..17, 91
// percent fall on the bell from 18 to 33, and 4 percent are 34..40.
int TPlayerGenerator::PlayingAge() {
  const double r = Random.Unit();
  if (r < 0.05)
    return Random.Range(15, 17);
  if (r < 0.96)
    return Random.Bell(18, 33);
  return Random.Range(34, 40);
}

// Works in two passes: every rating first gets a low value, then the role's case overwrites those
// that matter to it. A rating the case does not name, such as FreeRole for a centre back, keeps
// its low value.
void TPlayerGenerator::Positions(TWorldPlayer &p, TRole role) {
  auto set = [&](Field f, int lo, int hi) {
    p.*f = static_cast<std::int8_t>(Random.Range(lo, hi));
  };
  for (Field f : {&P::Goalkeeper, &P::Sweeper, &P::Defender, &P::DefensiveMidfielder,
                  &P::Midfielder, &P::AttackingMidfielder, &P::Attacker, &P::WingBack,
                  &P::RightSide, &P::LeftSide, &P::Central, &P::FreeRole})
    set(f, 1, role == TRole::Goalkeeper ? 3 : 6);
  // Wide roles play one flank, now and then both.
  const int flank = Random.Range(0, 99); // < 55 right, < 95 left, else both
  // Gives the played flank lo..hi and the other one 1..otherHi. For a full back, a flank draw of
  // 70 means left: LeftSide gets 18..20 and RightSide 1..14. From 95 up both conditions hold and
  // both sides get the high range.
  auto sides = [&](int lo, int hi, int otherHi) {
    const bool right = flank < 55 || flank >= 95;
    const bool left = flank >= 55;
    set(&P::RightSide, right ? lo : 1, right ? hi : otherHi);
    set(&P::LeftSide, left ? lo : 1, left ? hi : otherHi);
  };
  switch (role) {
  case TRole::Goalkeeper:
    set(&P::Goalkeeper, Random.Chance(0.15) ? 15 : 18, 20);
    break;
  case TRole::CentreBack:
    set(&P::Defender, 17, 20), set(&P::Sweeper, 3, 16), set(&P::DefensiveMidfielder, 5, 15);
    set(&P::Central, 18, 20), set(&P::RightSide, 1, 12), set(&P::LeftSide, 1, 12);
    break;
  case TRole::Sweeper:
    set(&P::Sweeper, 18, 20), set(&P::Defender, 15, 19), set(&P::DefensiveMidfielder, 3, 14);
    set(&P::Central, 19, 20);
    break;
  case TRole::FullBack:
    set(&P::Defender, 16, 20), set(&P::WingBack, 10, 18), set(&P::Midfielder, 5, 14);
    sides(18, 20, 14), set(&P::Central, 3, 14);
    break;
  case TRole::DefensiveMidfielder:
    set(&P::DefensiveMidfielder, 17, 20), set(&P::Midfielder, 10, 16), set(&P::Defender, 6, 15);
    set(&P::Central, 18, 20), set(&P::RightSide, 1, 10), set(&P::LeftSide, 1, 10);
    break;
  case TRole::CentralMidfielder:
    set(&P::Midfielder, 18, 20), set(&P::AttackingMidfielder, 6, 15);
    set(&P::DefensiveMidfielder, 6, 15), set(&P::Central, 18, 20);
    set(&P::RightSide, 1, 13), set(&P::LeftSide, 1, 13);
    break;
  case TRole::WideMidfielder:
    set(&P::Midfielder, 16, 20), set(&P::AttackingMidfielder, 6, 16), set(&P::WingBack, 3, 15);
    sides(18, 20, 13), set(&P::Central, 4, 14);
    break;
  case TRole::AttackingMidfielder:
    set(&P::AttackingMidfielder, 17, 20), set(&P::Midfielder, 8, 16), set(&P::Attacker, 6, 16);
    set(&P::FreeRole, 3, 17), set(&P::Central, 15, 20);
    set(&P::RightSide, 3, 16), set(&P::LeftSide, 3, 16);
    break;
  case TRole::Winger:
    set(&P::Attacker, 15, 19), set(&P::AttackingMidfielder, 15, 19), set(&P::FreeRole, 1, 15);
    sides(18, 20, 15), set(&P::Central, 1, 12);
    break;
  case TRole::Striker:
    set(&P::Attacker, 18, 20), set(&P::AttackingMidfielder, 2, 14), set(&P::FreeRole, 1, 16);
    set(&P::Central, 18, 20), set(&P::RightSide, 1, 12), set(&P::LeftSide, 1, 12);
    break;
  case TRole::Utility: {
    std::array<Field, 6> positions = {&P::Defender,   &P::DefensiveMidfielder,
                                      &P::Midfielder, &P::AttackingMidfielder,
                                      &P::Attacker,   &P::WingBack};
    // A partial shuffle: each round swaps a position from the unchosen rest into the next slot, so
    // the three picks are distinct. If the first pick is 4, Attacker moves to slot 0 and Defender
    // to slot 4, where it can still be chosen. The upper bound 5 is the last index of the array.
    for (int chosen = 0; chosen < 3; ++chosen) {
      const auto pick = static_cast<std::size_t>(Random.Range(chosen, 5));
      std::swap(positions[static_cast<std::size_t>(chosen)], positions[pick]);
      set(positions[static_cast<std::size_t>(chosen)], 15, 18);
    }
    set(&P::Central, 15, 19), sides(15, 18, 12);
    break;
  }
  }
}

// A single draw decides the footedness. Below 0.05 both feet are good; a left-sided player is then
// left-footed up to 0.80, a 75 percent chance, and anyone else up to 0.22, a 17 percent chance.
void TPlayerGenerator::Feet(TWorldPlayer &p, bool leftSided) {
  const double r = Random.Unit();
  const bool bothFooted = r < 0.05;
  const bool leftFooted = !bothFooted && (leftSided ? r < 0.80 : r < 0.22);
  if (bothFooted) {
    p.LeftFoot = static_cast<std::int8_t>(Random.Range(15, 19));
    p.RightFoot = static_cast<std::int8_t>(Random.Range(15, 19));
    return;
  }
  // The two ranges do not overlap, so a one-footed player has a strong foot at least 3 points
  // above the weak one.
  const auto strong = static_cast<std::int8_t>(Random.Range(16, 20));
  const auto weak = static_cast<std::int8_t>(Random.Range(3, 13));
  p.LeftFoot = leftFooted ? strong : weak;
  p.RightFoot = leftFooted ? weak : strong;
}

// Aims each attribute on the shown scale and stores the byte found by the inverse. CurrentAbility
// and the position ratings must already be set, since the player is read here and handed to
// ConversionOf. Quality runs from about 2.1 at ability 1 to 19 at ability 200.
void TPlayerGenerator::Attributes(TWorldPlayer &p, TRole role, int age) {
  const bool keeper = role == TRole::Goalkeeper;
  const double quality = 2.0 + p.CurrentAbility * QualityPerAbility;
  // Drawn once per player, so corners, free kicks and penalties are raised together.
  const bool setPieceTaker = Random.Chance(0.06);

  for (const auto &attribute : AttributeKinds) {
    int bonus = 0;
    // The search does not stop at a match, so if a table named an attribute twice the later entry
    // would count.
    for (const auto &b : BonusesOf(role))
      if (b.Attribute == attribute.Attribute)
        bonus = b.Points;
    double wanted = 0;
    switch (attribute.Kind) {
    case TKind::Skill:
      wanted = quality + bonus + Random.Bell(-3, 3);
      break;
    case TKind::Physical: {
      // Only quality and the body draw are halved; the role bonus counts in full.
      wanted = (quality + Random.Bell(4, 18)) / 2.0 + bonus + Random.Bell(-2, 2);
      const bool speed = attribute.Attribute == &P::PlayerPace ||
                         attribute.Attribute == &P::Acceleration ||
                         attribute.Attribute == &P::Agility;
      // The loss starts at a whole point at 31 and grows by half a point a year, reaching 3 at 35.
      if (speed && age >= 31)
        wanted -= (age - 29) / 2.0;
      if (attribute.Attribute == &P::Strength && age <= 18)
        wanted -= 3;
      break;
    }
    case TKind::Character:
      wanted = Random.Bell(1, 20) + bonus;
      if (attribute.Attribute == &P::Teamwork || attribute.Attribute == &P::WorkRate ||
          attribute.Attribute == &P::Consistency || attribute.Attribute == &P::ImportantMatches)
        wanted = (wanted + quality) / 2.0;
      // Leadership is neutral at 24: a player of 15 loses 3 points and one of 36 gains 4.
      if (attribute.Attribute == &P::Leadership)
        wanted += (age - 24) / 3.0;
      break;
    case TKind::SetPiece:
      wanted = quality - 2 + bonus + Random.Bell(-4, 4) + (setPieceTaker ? 6 : 0);
      break;
    case TKind::KeeperSkill:
      wanted = keeper ? quality + bonus + Random.Bell(-2, 2) : Random.Range(1, 5);
      break;
    case TKind::OutfieldForKeeper:
      wanted = keeper ? Random.Range(1, 7) : quality + bonus + Random.Bell(-3, 3);
      break;
    }
    // Extreme bonuses and draws can leave the scale, so the aim is rounded and clamped before it
    // is inverted.
    const int target = std::clamp(static_cast<int>(std::lround(wanted)), 1, 20);
    const TConversion conversion = ConversionOf(p, attribute.Attribute);
    p.*attribute.Attribute = Inverse.StoredFor(target, p.CurrentAbility, conversion, Random.Unit());
  }
  p.Versatility =
      static_cast<std::int8_t>(role == TRole::Utility ? Random.Range(15, 20) : Random.Bell(2, 14));
}

// The steps depend on each other: Feet needs the side ratings from Positions, Attributes needs the
// ability, and the wage needs the finished value.
TGeneratedPlayer TPlayerGenerator::Make(TRole role, int ability, int age, int clubReputation) {
  TGeneratedPlayer result;
  result.Role = role;
  auto &p = result.Player;
  // Must come first: the later clamp of potential uses ability as its lower bound, and std::clamp
  // is undefined if that exceeds 200.
  ability = std::clamp(ability, 1, 200);
  p.CurrentAbility = static_cast<std::uint16_t>(ability);
  // Young players have room to grow; from the late twenties they are what they are.
  int potential = ability;
  if (age < 24)
    potential += (24 - age) * Random.Range(1, 8);
  else if (age < 29)
    potential += Random.Range(0, 6);
  // Potential never falls below ability. At 18 with ability 120 the growth is 6 times 1..8, giving
  // 126..168.
  p.PotentialAbility = static_cast<std::uint16_t>(std::clamp(potential, ability, 200));

  // Fame grows with the square of ability. Ability 120 at a club of reputation 6000 gives about
  // 3429 + 900, give or take 300; a weak player can drop below zero, which the clamp catches.
  const double fame = ability * ability / 4.2 + clubReputation * 0.15 + Random.Range(-300, 300);
  const int current = std::clamp(static_cast<int>(fame), 0, 10000);
  p.CurrentReputation = static_cast<std::uint16_t>(current);
  p.HomeReputation = static_cast<std::uint16_t>(std::min(10000, current + Random.Range(0, 1500)));
  // With 25 to 90 percent of the current reputation, the world figure never exceeds it, while the
  // home figure is never below it.
  p.WorldReputation = static_cast<std::uint16_t>(current * Random.Range(25, 90) / 100);

  Positions(p, role);
  const bool leftSided = p.LeftSide >= 15 && p.RightSide < 15;
  Feet(p, leftSided);
  Attributes(p, role, age);
  p.Morale = static_cast<std::uint8_t>(Random.Bell(4, 20));

  result.Value = PlayerValue(ability, p.PotentialAbility, age);
  result.WeeklyWage = WeeklyWage(result.Value, ability, clubReputation);
  return result;
}

// The base value grows exponentially, doubling about every 15 points of ability, and age then
// scales it. Ability 100 gives about 175,000 at 25, and 130,000 at 30 after the factor 0.75 and
// rounding. The age tests run from old to young so that the strongest cut applies.
std::int32_t PlayerValue(int ability, int potential, int age) {
  double value = 1500.0 * std::exp(ability / 21.0);
  if (age <= 20)
    value *= 1.3 + (potential - ability) / 100.0;
  else if (age >= 35)
    value *= 0.2;
  else if (age >= 32)
    value *= 0.45;
  else if (age >= 29)
    value *= 0.75;
  if (value < 10'000)
    return RoundTo(value, 500);
  if (value < 100'000)
    return RoundTo(value, 1'000);
  if (value < 1'000'000)
    return RoundTo(value, 5'000);
  // The cap is applied before rounding, which keeps the conversion to int in range.
  return RoundTo(std::min(value, 60'000'000.0), 25'000);
}

// Multiplies before dividing, so the integer division loses less than one point: reputation 6000
// gives 25 + 84 = 109.
int ClubAbility(int clubReputation) {
  return 25 + clubReputation * 14 / 1000;
}

// At 16 the cut is 30 points and at 36 it is 12. For reputations up to 10000 the result stays at
// or below 195, within the range Make accepts unclamped. The floor is drawn even when it is not
// needed, so a call uses the same number of draws whatever the age.
int SquadPlayerAbility(int clubReputation, int age, TRandom &random) {
  int ability = ClubAbility(clubReputation) + random.Bell(-30, 30);
  if (age < 19)
    ability -= (19 - age) * 10;
  if (age > 33)
    ability -= (age - 33) * 4;
  // Even the weakest youngster at a club has learned something.
  return std::max(ability, random.Bell(8, 30));
}

std::span<const TAbilitySlope> AbilitySlopes() {
  return Slopes;
}

// The club factor runs from 0.5 without reputation to 1.5 at 10000, and 40 plus twice the ability
// is paid whatever the value. A value of 2,000,000 with ability 150 at reputation 8000 gives 5200
// + 300 + 40 = 5540, rounded to 5550.
std::int32_t WeeklyWage(std::int32_t value, int ability, int clubReputation) {
  const double wage = value / 500.0 * (0.5 + clubReputation / 10000.0) + ability * 2.0 + 40.0;
  if (wage < 1'000)
    return RoundTo(wage, 10);
  if (wage < 10'000)
    return RoundTo(wage, 50);
  return RoundTo(wage, 250);
}

} // namespace talvoran::sample
