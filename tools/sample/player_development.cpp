// A player's month: ability toward potential while young, back from thirty;
// the attributes follow the ability at the slopes the generator aims them
// with, plus what the years do to the body; value and reputation follow.
#include <algorithm>
#include <cmath>

#include "sample/player_generator.h"
#include "sample/world_evolver.h"

namespace talvoran::sample {

namespace {

using P = TWorldPlayer;

// The share of his headroom below potential that a player of average talent
// closes in a year.
double YearlyGrowth(int age) {
  if (age <= 18)
    return 0.3;
  if (age <= 20)
    return 0.26;
  if (age <= 22)
    return 0.2;
  if (age <= 24)
    return 0.14;
  if (age <= 26)
    return 0.08;
  if (age <= 28)
    return 0.04;
  return age == 29 ? 0.01 : 0.0;
}

// Ability points a player of average talent loses in a year.
double YearlyDecline(int age) {
  if (age < 30)
    return 0.0;
  return 1.5 + (age - 30) * 1.2 + std::max(0, age - 35) * 0.5;
}

// What age alone does to an attribute, as a level at each age: only the
// difference between two ages counts.
double AgeLevel(std::int8_t P::*field, int age) {
  if (field == &P::Strength)
    return std::min(age, 21); // filling out until 21
  if (field == &P::PlayerPace || field == &P::Acceleration || field == &P::Agility)
    return age >= 31 ? -(age - 29) / 2.0 : 0.0; // as the generator ages them
  if (field == &P::Stamina || field == &P::NaturalFitness)
    return age > 31 ? -(age - 31) / 2.0 : 0.0;
  if (field == &P::Leadership)
    return age / 3.0;
  return 0.0;
}

// x rounded down or up at random, so that small monthly steps add up to
// their sum over the months.
int RoundRandomly(double x, TRandom &random) {
  return static_cast<int>(std::floor(x + random.Unit()));
}

} // namespace

// Some players develop faster and last longer than others, the same ones
// every month: 0.5 to 1.5 from the person's ID.
double TWorldEvolver::Talent(std::int32_t person) const {
  const auto id = static_cast<std::uint32_t>(World.Staffs[static_cast<std::size_t>(person)].ID);
  return 0.5 + TRandom(Seed ^ (id * 0x9E3779B97F4A7C15ULL)).Unit();
}

void TWorldEvolver::Develop(std::int32_t person) {
  auto &staff = World.Staffs[static_cast<std::size_t>(person)];
  auto &player = PlayerOf(person);
  const int ageBefore = AgeAt(person, From);
  const int ageAfter = AgeAt(person, To);
  const int oldAbility = player.CurrentAbility;
  const double talent = Talent(person);

  int ability = oldAbility;
  if (ability < player.PotentialAbility) {
    const double monthly = 1.0 - std::pow(1.0 - YearlyGrowth(ageBefore), 1.0 / 12.0);
    // Some months go better than others (games, injuries, coaching).
    const double form = 0.5 + Random.Unit();
    ability += RoundRandomly((player.PotentialAbility - ability) * monthly * talent * form, Random);
    ability = std::min<int>(ability, player.PotentialAbility);
  }
  ability -= RoundRandomly(YearlyDecline(ageBefore) / 12.0 * (2.0 - talent), Random);
  ability = std::clamp(ability, 1, 200);
  // Now and then the young are seen afresh.
  if (ageBefore < 23 && Random.Chance(0.01))
    player.PotentialAbility = static_cast<std::uint16_t>(
        std::clamp(player.PotentialAbility + Random.Range(-10, 12), ability, 200));
  player.PotentialAbility =
      std::max<std::uint16_t>(player.PotentialAbility, static_cast<std::uint16_t>(ability));

  if (ability != oldAbility || ageAfter != ageBefore) {
    player.CurrentAbility = static_cast<std::uint16_t>(ability);
    MoveAttributes(player, oldAbility, ageBefore, ageAfter);
  }

  const double fame = (ability * ability - oldAbility * oldAbility) / 4.2;
  const auto famed = [fame](std::uint16_t reputation, double share) {
    return static_cast<std::uint16_t>(
        std::clamp(reputation + static_cast<int>(std::lround(fame * share)), 0, 10000));
  };
  player.CurrentReputation = famed(player.CurrentReputation, 1.0);
  player.HomeReputation = famed(player.HomeReputation, 1.0);
  player.WorldReputation = famed(player.WorldReputation, 0.5);
  staff.Value = PlayerValue(ability, player.PotentialAbility, ageAfter);
}

// Each attribute moves by its slope times the ability's change (more for
// some, less for others) and by what the birthday did; the eighteen that the
// loader converts with the ability get a stored byte that shows the new value
// under the new ability.
void TWorldEvolver::MoveAttributes(TWorldPlayer &player, int oldAbility, int ageBefore,
                                   int ageAfter) {
  const bool goalkeeper = player.Goalkeeper >= 15;
  const int change = player.CurrentAbility - oldAbility;
  for (const auto &slope : AbilitySlopes()) {
    const auto field = slope.Field;
    const TConversion conversion = ConversionOf(player, field);
    const int shown = ConvertAttribute(player.*field, oldAbility, conversion);
    const double moved =
        (goalkeeper ? slope.Goalkeeper : slope.Outfield) * change * (0.5 + Random.Unit()) +
        AgeLevel(field, ageAfter) - AgeLevel(field, ageBefore);
    const int wanted = std::clamp(shown + RoundRandomly(moved, Random), 1, 20);
    if (ConvertAttribute(player.*field, player.CurrentAbility, conversion) != wanted)
      player.*field = Inverse.StoredFor(wanted, player.CurrentAbility, conversion, Random.Unit());
  }
}

} // namespace talvoran::sample
