/*
 * Turns a named size and a seed into a world: SizesOf supplies the counts, the TWorldBuilder
 * constructor rejects counts that cannot fit together, and Build runs the steps that fill the
 * world. The steps share the builder's members and its main random stream, so their order is part
 * of what a seed produces. Apportion splits a total over places in whole numbers.
 */
#include "sample/world_generator.h"

#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>

#include "sample/world_builder.h"

namespace talvoran::sample {

TGameDate SampleCurrentDate() {
  return MakeDate(250, 2004);
}

TWorldSizes SizesOf(TSampleSize size) {
  TWorldSizes s;
  if (size == TSampleSize::Full) {
    s.Nations = 240;
    s.EUNations = 25;
    s.LeagueNations = 50;
    s.DivisionsPerNation = 6;
    s.ClubsPerDivision = 16;
    s.Clubs = 6'000;
    s.FirstNames = 25'000;
    s.SecondNames = 90'000;
    s.CommonNames = 10'000;
    s.Players = 100'000;
    s.FreeAgentPlayers = 5'000;
    s.NonPlayers = 30'000;
    s.NonPlayersAtClubs = 24'000;
    s.PlayerCoaches = 60;
    s.Staffs = 150'000;
    s.Contracts = 120'000;
    s.ExtraBlockScale = 100;
  } else {
    s.Nations = 16;
    s.EUNations = 5;
    s.LeagueNations = 2;
    s.DivisionsPerNation = 2;
    s.ClubsPerDivision = 2;
    s.Clubs = 10;
    s.FirstNames = 80;
    s.SecondNames = 160;
    s.CommonNames = 30;
    s.Players = 200;
    s.FreeAgentPlayers = 10;
    s.NonPlayers = 40;
    s.NonPlayersAtClubs = 30;
    s.PlayerCoaches = 2;
    s.Staffs = 280;
    // 218 people are at clubs (190 players and 30 non-players, less 2 who are both) and 2
    // contracts belong to nobody, which leaves 10 loans.
    s.Contracts = 230;
    s.ExtraBlockScale = 1;
  }
  return s;
}

std::optional<TSampleSize> ParseSampleSize(std::string_view text) {
  if (text == "small")
    return TSampleSize::Small;
  if (text == "full")
    return TSampleSize::Full;
  return std::nullopt;
}

TWorld GenerateWorld(const TWorldSizes &sizes, std::uint64_t seed) {
  return TWorldBuilder(sizes, seed).Build();
}

TWorld GenerateWorld(TSampleSize size, std::uint64_t seed) {
  return GenerateWorld(SizesOf(size), seed);
}

std::vector<int> Apportion(const std::vector<double> &weights, int total, int cap) {
  // Enough room for the total is what lets the hand-out loop below end: while something is left,
  // some place is under its cap. An empty list passes only with a total of 0.
  if (total < 0 || static_cast<long long>(cap) * static_cast<long long>(weights.size()) < total)
    throw std::invalid_argument("cannot share " + std::to_string(total) + " over " +
                                std::to_string(weights.size()) + " places of at most " +
                                std::to_string(cap));
  const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
  std::vector<int> shares(weights.size());
  int given = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    // Rounded down: weights {1, 1, 1}, total 10 and cap 4 give 3 each, and the tenth then goes to
    // the first place: {4, 3, 3}.
    shares[i] = std::min(cap, static_cast<int>(std::floor(weights[i] / sum * total)));
    given += shares[i];
  }
  // Hand out what rounding and the caps left over, one at a time round the
  // places, so that no place goes over its cap.
  for (std::size_t i = 0; given < total; i = (i + 1) % shares.size()) {
    if (shares[i] < cap) {
      ++shares[i];
      ++given;
    }
  }
  return shares;
}

TWorldBuilder::TWorldBuilder(const TWorldSizes &sizes, std::uint64_t seed)
    : Sizes(sizes), Random(seed), Names(TRandom(seed).Fork(1).Next()),
      PlayerMaker(TRandom(seed).Fork(2).Next()), Today(SampleCurrentDate()) {
  // Player-coaches are in both counts, so they are taken off once. Small: 280 - 200 - (40 - 2) =
  // 42.
  const int otherPeople = Sizes.Staffs - Sizes.Players - (Sizes.NonPlayers - Sizes.PlayerCoaches);
  if (Sizes.Nations < 1 || Sizes.LeagueNations < 1 || Sizes.LeagueNations > Sizes.Nations ||
      Sizes.EUNations > Sizes.Nations || Sizes.DivisionsPerNation < 1 ||
      Sizes.ClubsPerDivision < 1 ||
      Sizes.Clubs < Sizes.LeagueNations * Sizes.DivisionsPerNation * Sizes.ClubsPerDivision ||
      Sizes.FirstNames < 8 || Sizes.SecondNames < 8 || Sizes.CommonNames < 4 ||
      Sizes.FreeAgentPlayers >= Sizes.Players || Sizes.NonPlayersAtClubs > Sizes.NonPlayers ||
      Sizes.PlayerCoaches > Sizes.NonPlayersAtClubs || otherPeople < 2)
    throw std::invalid_argument("world sizes do not add up");
}

TWorld TWorldBuilder::Build() {
  World.CurrentDate = Today;
  MakeNations();
  MakeDivisions();
  MakeClubs();
  MakeNames();
  MakeClubPeople();
  MakeFreePeople();
  // Must precede ChooseLoans, which passes over planted players, and MakeContracts, which reads
  // the planted dates and club.
  PlantEdgeCases();
  ChooseLoans();
  MakeContracts();
  Finish();
  MakeExtraBlocks();
  // The world is moved out, so a builder builds only once.
  return std::move(World);
}

} // namespace talvoran::sample
