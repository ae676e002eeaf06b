// Generates a believable game world for the sample saved game, from a size
// and a seed; the same size and seed always give the same world.
//
// "full" is about the size of a real saved game (240 nations, 300 divisions,
// 6,000 clubs, 125,000 names, 150,000 people of whom 100,000 players and
// 30,000 non-players, 120,000 contracts); "small" is a few hundred people for
// tests. Both hold every kind of case the program tells apart: contract types,
// statuses, clauses, loans, free agents, accented and awkward names, and a few
// links of -1 or out of range as real files have.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "sample/world.h"

namespace talvoran::sample {

enum class TSampleSize { Small, Full };

struct TWorldSizes {
  int Nations = 0;
  int EUNations = 0;
  int LeagueNations = 0; // nations with divisions
  int DivisionsPerNation = 0;
  int ClubsPerDivision = 0;
  int Clubs = 0; // those not in a division play outside the leagues
  int FirstNames = 0;
  int SecondNames = 0;
  int CommonNames = 0;
  int Players = 0;
  int FreeAgentPlayers = 0;
  int NonPlayers = 0;        // non-player records
  int NonPlayersAtClubs = 0; // of them, at a club (player-coaches included)
  int PlayerCoaches = 0;     // players who also have a non-player record
  int Staffs = 0;
  int Contracts = 0; // loans make up the difference to the contracts of people at clubs
  int ExtraBlockScale = 0;
};

TWorldSizes SizesOf(TSampleSize size);
std::optional<TSampleSize> ParseSampleSize(std::string_view text); // "small" or "full"

// Throws std::invalid_argument when the sizes do not add up (for example more
// people at clubs than squads can hold, or fewer contracts than people at clubs).
TWorld GenerateWorld(const TWorldSizes &sizes, std::uint64_t seed);
TWorld GenerateWorld(TSampleSize size, std::uint64_t seed);

// The game's current date in every generated world (7 September 2004).
TGameDate SampleCurrentDate();

} // namespace talvoran::sample
