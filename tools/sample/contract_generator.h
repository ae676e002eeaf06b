// Makes the contracts of the sample world: full and part time, monthly,
// trial and loan contracts (with the 0x40 and 0x80 bits), transfer listings,
// squad statuses, bonuses present and absent, release clauses, Bosman
// leavers and arranged transfers, with dates around the game's current date.
// The first contracts of each kind run through every code the program tells
// apart, so that even a small world shows each of them.
#pragma once

#include <cstdint>
#include <vector>

#include "sample/player_generator.h"
#include "sample/random.h"
#include "sample/world.h"

namespace talvoran::sample {

// Squad status codes keep their meaning in the high four bits.
enum class TSquadStatus : std::uint8_t {
  Uncertain = 0,
  Indispensable = 1,
  Important = 2,
  Rotation = 3,
  Backup = 4,
  HotProspect = 5,
  DecentYoungster = 6,
  NotNeeded = 7,
  OnTrial = 8,
};

struct TPlayerTerms {
  std::int32_t Staff = -1;
  std::int32_t Club = -1;
  TRole Role = TRole::CentralMidfielder;
  int Age = 25;
  std::int32_t Value = 0;
  std::int32_t WeeklyWage = 0;
  TSquadStatus Status = TSquadStatus::Uncertain;
  bool PartTime = false; // small clubs pay part time
};

class TContractGenerator {
public:
  TContractGenerator(std::uint64_t seed, TGameDate today, std::int32_t clubCount);

  TWorldContract PlayerContract(const TPlayerTerms &terms);
  // The borrowing club's contract of a loaned player; terms.Club is that club.
  TWorldContract LoanContract(const TPlayerTerms &terms);
  // A coach's or scout's contract.
  TWorldContract StaffContract(std::int32_t staff, std::int32_t club, std::int32_t weeklyWage,
                               bool partTime);

private:
  std::uint8_t ContractType(bool partTime);
  std::uint8_t LoanType();
  std::uint8_t TransferStatus();
  std::uint8_t SquadStatus(TSquadStatus status);
  void Dates(TWorldContract &contract);
  void Bonuses(TWorldContract &contract, const TPlayerTerms &terms);
  void ReleaseClauses(TWorldContract &contract, std::int32_t value);
  std::uint8_t ReleaseValue();

  TRandom Random;
  TGameDate Today;
  std::int32_t ClubCount;
  std::size_t TypeTurn = 0;
  std::size_t LoanTurn = 0;
  std::size_t TransferTurn = 0;
  std::size_t SquadTurn = 0;
  std::size_t ReleaseTurn = 0;
};

} // namespace talvoran::sample
