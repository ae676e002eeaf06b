// The generator's working state while it builds a world (internal to
// world_generator.cpp, world_places.cpp and world_people.cpp). People are
// made club by club and only at the end shuffled into the file's order, with
// every link to them renumbered.
#pragma once

#include <cstdint>
#include <vector>

#include "sample/contract_generator.h"
#include "sample/name_generator.h"
#include "sample/player_generator.h"
#include "sample/random.h"
#include "sample/world.h"
#include "sample/world_generator.h"

namespace talvoran::sample {

enum class TPersonKind { ClubPlayer, FreePlayer, ClubStaff, FreeStaff, ClubOfficial, Other };

struct TPerson {
  TWorldStaff Staff;
  TPersonKind Kind = TPersonKind::Other;
  int Player = -1; // index into TWorldBuilder::Players (creation order)
  bool HasNonPlayer = false;
  TRole Role = TRole::CentralMidfielder;
  int Age = 30;
  TSquadStatus Status = TSquadStatus::Uncertain;
  bool PartTime = false;
  std::int32_t LendingClub = -1; // set for a player on loan (Staff.Club is the borrower)
  bool Planted = false;          // carries a hand-made edge case; not used for loans
  // Hand-made contract dates (DayNumber 0: none).
  TGameDate PlantedStart{};
  TGameDate PlantedEnd{};
  std::int32_t PlantedContractClub = -2; // -2: the person's club
};

// A contract waiting for the final numbering of people.
struct TPendingContract {
  int Person = -1; // creation index; -1 for a contract whose Staff is kept as is
  TWorldContract Contract;
};

class TWorldBuilder {
public:
  TWorldBuilder(const TWorldSizes &sizes, std::uint64_t seed);
  TWorld Build();

private:
  // world_places.cpp
  void MakeNations();
  void MakeDivisions();
  void MakeClubs();
  void MakeNames();
  int NationOfStyle(int style);
  int StyleOfNation(std::int32_t nation) const;

  // world_people.cpp
  void MakeClubPeople();
  void MakeFreePeople();
  void PlantEdgeCases();
  void ChooseLoans();
  void MakeContracts();
  void Finish();
  int AddPerson(TPerson person);
  void GiveIdentity(TPerson &person, std::int32_t nation, int age);
  std::int32_t PersonNation(std::int32_t clubNation);
  void MakeExtraBlocks();

  TWorldSizes Sizes;
  TRandom Random;
  TNameGenerator Names;
  TPlayerGenerator PlayerMaker;
  TGameDate Today;
  TWorld World;

  std::vector<int> NationStyles;
  std::vector<std::vector<std::int32_t>> NationsByStyle;
  std::vector<std::int32_t> EUNations;
  std::vector<int> DivisionTier;
  std::vector<int> ClubTier; // 0 = top division; the number of tiers for clubs outside
  std::vector<std::vector<std::int32_t>> FirstNamesByStyle;
  std::vector<std::vector<std::int32_t>> SecondNamesByStyle;
  std::vector<std::vector<std::int32_t>> CommonNamesByStyle;
  std::int32_t EmptyCommonName = -1;
  std::vector<std::int32_t> PlantedFirstNames;
  std::vector<std::int32_t> PlantedSecondNames;
  std::vector<std::int32_t> PlantedCommonNames;

  std::vector<TPerson> People;
  std::vector<TWorldPlayer> Players;
  std::vector<int> ClubPlayers; // creation indices of players at clubs
  std::vector<TPendingContract> Contracts;
};

// Splits total over the weights (each share capped), in whole numbers that
// add up to total exactly; throws std::invalid_argument when the caps cannot
// hold it.
std::vector<int> Apportion(const std::vector<double> &weights, int total, int cap);

} // namespace talvoran::sample
