// Makes one believable player: a role (goalkeeper, centre back, winger ...)
// with position and side ratings that fit it, attributes that follow the
// player's ability and role, feet, potential, reputations, value and wage.
// Attributes are aimed at their value AFTER the loader's conversion and then
// stored as the byte that converts to it.
#pragma once

#include <cstdint>
#include <span>

#include "sample/attribute_conversion.h"
#include "sample/random.h"
#include "sample/world.h"

namespace talvoran::sample {

enum class TRole {
  Goalkeeper,
  CentreBack,
  Sweeper,
  FullBack,
  DefensiveMidfielder,
  CentralMidfielder,
  WideMidfielder,
  AttackingMidfielder,
  Winger,
  Striker,
  Utility, // plays several positions well
};

struct TGeneratedPlayer {
  TWorldPlayer Player;
  TRole Role = TRole::CentralMidfielder;
  std::int32_t Value = 0;      // pounds
  std::int32_t WeeklyWage = 0; // pounds
};

class TPlayerGenerator {
public:
  explicit TPlayerGenerator(std::uint64_t seed) : Random(seed) {}

  // A role for the n-th player of a squad: the first two are goalkeepers,
  // the rest follow the usual make-up of a squad.
  TRole RoleForSquadPlace(int place);
  // A playing age 15..40, most players between 18 and 33.
  int PlayingAge();
  // `ability` is the wanted current ability (clamped to 1..200); reputation
  // is the club's, 0..10000 (0 without a club).
  TGeneratedPlayer Make(TRole role, int ability, int age, int clubReputation);

private:
  void Positions(TWorldPlayer &p, TRole role);
  void Attributes(TWorldPlayer &p, TRole role, int age);
  void Feet(TWorldPlayer &p, bool leftSided);

  TRandom Random;
  TAttributeInverse Inverse;
};

// Value in pounds and weekly wage, growing with ability.
std::int32_t PlayerValue(int ability, int potential, int age);
std::int32_t WeeklyWage(std::int32_t value, int ability, int clubReputation);

// The usual ability of a club's players, from its reputation (0..10000).
int ClubAbility(int clubReputation);
// The wanted ability of a club's player of this age: around the club's level,
// lower for the young and the old, never below a youngster's first steps.
int SquadPlayerAbility(int clubReputation, int age, TRandom &random);

// How far one point of ability moves the value an attribute shows, as the
// generator aims attributes: for an outfield player and for a goalkeeper.
// Every attribute but the feet and Versatility, which do not follow ability.
struct TAbilitySlope {
  std::int8_t TWorldPlayer::*Field;
  double Outfield;
  double Goalkeeper;
};
std::span<const TAbilitySlope> AbilitySlopes();

} // namespace talvoran::sample
