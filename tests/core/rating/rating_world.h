// Worlds to rate: saved games made by the sample generator and read by the
// real loader, and random people whose values also stray outside 1 to 20 (as
// a damaged or edited saved game can hold, abilities beyond 32,767 included)
// with position ratings around the threshold, so that every class and the
// tie rule come up. AddPerson makes one person with playing data.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

#include <gtest/gtest.h>

#include "data/database.h"
#include "database_test_access.h"
#include "rating/rating_profile.h"
#include "sample/save_writer.h"
#include "sample/world_generator.h"

namespace talvoran::rating_world {

using S = TStaffRecord;
using P = TPlayerRecord;
inline constexpr std::uint8_t S::*StaffAttributes[] = {
    &S::Adaptability, &S::Ambition,        &S::Determination, &S::Loyality,
    &S::Pressure,     &S::Professionalism, &S::Sportsmanship, &S::Temperament};
// The playing attributes in record order.
inline constexpr std::int8_t P::*PlayerAttributes[] = {
    &P::Acceleration,   &P::Aggression,  &P::Agility,          &P::Anticipation,    &P::Balance,
    &P::Bravery,        &P::Consistency, &P::Corners,          &P::Crossing,        &P::Decisions,
    &P::Dirtiness,      &P::Dribbling,   &P::Finishing,        &P::Flair,           &P::FreeKicks,
    &P::Handling,       &P::Heading,     &P::ImportantMatches, &P::InjuryProneness, &P::Jumping,
    &P::Leadership,     &P::LeftFoot,    &P::LongShots,        &P::Marking,         &P::Movement,
    &P::NaturalFitness, &P::OneOnOnes,   &P::PlayerPace,       &P::Passing,         &P::Penalties,
    &P::Positioning,    &P::Reflexes,    &P::RightFoot,        &P::Stamina,         &P::Strength,
    &P::Tackling,       &P::Teamwork,    &P::Technique,        &P::ThrowIns,        &P::Versatility,
    &P::Vision,         &P::WorkRate};

// Loads the small generated world of seed into database.
inline void LoadGeneratedWorld(TXelDatabase &database, std::uint64_t seed) {
  const auto bytes = sample::WriteSave(sample::GenerateWorld(sample::TSampleSize::Small, seed));
  ASSERT_TRUE(database.LoadBytes(bytes)) << database.ErrorReason();
}

struct TPersonWithPlayer {
  TStaffRecord &Person;
  TPlayerRecord &Player;
};
inline TPersonWithPlayer AddPerson(TDatabaseTestAccess &world) {
  TPlayerRecord &player = world.AddPlayer();
  TStaffRecord &person = world.AddStaff();
  person.Player = &player;
  return {person, player};
}

// Adds count persons with random playing data.
inline void AddRandomPeople(TDatabaseTestAccess &world, int count, std::uint32_t seed) {
  std::mt19937 random(seed);
  const auto between = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  // Mostly the game's 1 to 20, now and then a value beyond it.
  const auto attribute = [&] { return between(0, 9) == 0 ? between(-5, 30) : between(1, 20); };
  for (int i = 0; i < count; ++i) {
    auto [person, player] = AddPerson(world);
    for (const auto field : StaffAttributes)
      person.*field =
          static_cast<std::uint8_t>(between(0, 9) == 0 ? between(0, 40) : between(1, 20));
    player.CurrentAbility = static_cast<std::uint16_t>(between(0, 200));
    player.PotentialAbility = static_cast<std::uint16_t>(between(player.CurrentAbility, 200));
    if (i % 97 == 1) // as a damaged file can have them: beyond a 16-bit signed sum
      player.CurrentAbility = player.PotentialAbility =
          static_cast<std::uint16_t>(between(32768, 65535));
    for (const auto field : PlayerAttributes)
      player.*field = static_cast<std::int8_t>(attribute());
    player.Morale = static_cast<std::uint8_t>(between(1, 20));
    if (i % 50 == 0) { // every class the same rating: the tie rule decides
      const int v = between(1, 20);
      for (const auto field : StaffAttributes)
        person.*field = static_cast<std::uint8_t>(v);
      for (const auto field : PlayerAttributes)
        player.*field = static_cast<std::int8_t>(v);
      player.Dirtiness = player.InjuryProneness = static_cast<std::int8_t>(21 - v);
      player.CurrentAbility = static_cast<std::uint16_t>(10 * v);
    }
    for (const TPlaysField &position : PositionFields)
      player.*position.Rating =
          static_cast<std::int8_t>(between(1, 4) == 1 ? between(13, 20) : between(1, 12));
    for (const TPlaysField &side : SideFields)
      player.*side.Rating =
          static_cast<std::int8_t>(between(1, 3) == 1 ? between(13, 20) : between(1, 12));
  }
}

// Runs check over the generated worlds of the first seeds and over a world of
// random people.
inline void CheckWorlds(int seeds, int randomPeople,
                        const std::function<void(const TXelDatabase &)> &check) {
  for (int seed = 1; seed <= seeds; ++seed) {
    TXelDatabase database;
    LoadGeneratedWorld(database, static_cast<std::uint64_t>(seed));
    check(database);
  }
  TXelDatabase database;
  TDatabaseTestAccess world(database);
  AddRandomPeople(world, randomPeople, 11);
  check(database);
}

} // namespace talvoran::rating_world
