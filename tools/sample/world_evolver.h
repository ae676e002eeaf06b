// The working state of EvolveWorld (internal to world_evolution.cpp,
// player_development.cpp and career_moves.cpp): one month of a career at a
// time, from From to To.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "sample/attribute_conversion.h"
#include "sample/contract_generator.h"
#include "sample/player_generator.h"
#include "sample/random.h"
#include "sample/world.h"

namespace talvoran::sample {

class TWorldEvolver {
public:
  TWorldEvolver(TWorld &world, std::uint64_t seed);
  // Moves the world on by one month.
  void Month();

private:
  // world_evolution.cpp: bookkeeping shared by the steps of a month.
  void IndexContracts();
  void DropContract(std::int32_t contract);
  std::int32_t AppendContract(const TWorldContract &contract);
  void RemoveDropped();
  void RemoveUnusedPlayers();
  bool ValidClub(std::int32_t club) const;
  bool HasPlayer(std::int32_t person) const;
  TWorldPlayer &PlayerOf(std::int32_t person);
  int AgeAt(std::int32_t person, const TGameDate &date) const;
  int Reputation(std::int32_t club) const;
  void JoinSquad(std::int32_t club, std::int32_t person);
  void LeaveSquad(std::int32_t club, std::int32_t person);
  void MakeRoomForPeople(std::int32_t count);
  TGameDate DayInMonth();
  bool CrossesFirstOfJuly() const;
  bool TransferWindow() const;

  // player_development.cpp
  void Develop(std::int32_t person);
  void MoveAttributes(TWorldPlayer &player, int oldAbility, int ageBefore, int ageAfter);
  double Talent(std::int32_t person) const;

  // career_moves.cpp
  void EndLoans();
  void ResolveEndedContracts();
  void Transfers();
  void SignFreeAgents();
  void Retirements();
  void ImproveContracts();
  void YouthIntake();
  void Renew(std::int32_t person, std::int32_t contract);
  void Move(std::int32_t person, std::int32_t contract, std::int32_t club);
  void Release(std::int32_t person, std::int32_t contract);
  void Retire(std::int32_t person);
  std::int32_t FindClub(int ability, std::int32_t current);
  TWorldContract NewContract(std::int32_t person, std::int32_t club);
  TSquadStatus StatusAt(std::int32_t person, std::int32_t club);
  void AddYoungster(std::int32_t club, TPlayerGenerator &maker);
  std::int32_t PickName(const std::vector<std::vector<std::int32_t>> &byNation, std::size_t count,
                        std::int32_t nation);

  TWorld &World;
  std::uint64_t Seed;
  TRandom Random{0}; // this month's stream
  TGameDate From;
  TGameDate To;
  TAttributeInverse Inverse;

  // A person's contracts (-1: none); three or more leave him as he is.
  struct TContractsOf {
    std::array<std::int32_t, 2> Index{-1, -1};
    int Count = 0;
  };
  std::vector<TContractsOf> ContractsOf;
  std::vector<bool> Dropped; // contracts to remove at the month's end
  std::vector<int> SquadSize;
  bool PlayersRetired = false;
  std::int32_t LastID = 0;
  std::vector<std::vector<std::int32_t>> FirstNamesOf; // by nation
  std::vector<std::vector<std::int32_t>> SecondNamesOf;
  std::vector<std::vector<std::int32_t>> CommonNamesOf;
};

} // namespace talvoran::sample
