// Decoding of each stored record kind from exactly its stored bytes into the
// structs of records.h. Link fields come out as the stored int32 indices in a
// side struct per kind; the loader resolves them against the containers once
// their targets are read. Player attributes come out as stored (the loader
// converts them).
#pragma once

#include <array>
#include <cstdint>

#include "byte_reader.h"
#include "records.h"

namespace talvoran {

struct TNationLinks {
  std::array<std::int32_t, 3> Nations{}; // NationLink1..3
};

struct TDivisionLinks {
  std::int32_t Nation = -1;
};

// A club's links to people, in record order.
struct TClubStaffIndices {
  std::array<std::int32_t, 9> Links{}; // StaffLink1..9
  std::array<std::int32_t, 3> Group1{};
  std::array<std::int32_t, 50> Squad{};
  std::array<std::int32_t, 5> Group2{};
  std::array<std::int32_t, 7> Group3{};
  std::array<std::int32_t, 3> Group4{};
  std::array<std::int32_t, 20> Group5{};
};

struct TClubLinks {
  std::int32_t Nation = -1;
  std::int32_t Division = -1;
  std::int32_t DivisionLink1 = -1;
  std::int32_t DivisionLink2 = -1;
  std::array<std::int32_t, 3> Clubs{}; // ClubLink1..3
  TClubStaffIndices Staff;
};

struct TNameLinks {
  std::int32_t Nation = -1;
};

struct TStaffLinks {
  std::int32_t FirstName = -1;
  std::int32_t SecondName = -1;
  std::int32_t CommonName = -1;
  std::int32_t Nation = -1;
  std::int32_t SecondNation = -1;
  std::int32_t NationLink = -1;
  std::int32_t Club = -1;
  std::int32_t Player = -1;
  std::int32_t NonPlayer = -1;
};

struct TContractLinks {
  std::int32_t Club = -1;
  std::int32_t TransferArrangedClub = -1;
};

void DecodeBlock(const TByteReader &r, TBlockRecord &block);
void DecodeNation(const TByteReader &r, TNationRecord &nation, TNationLinks &links);
void DecodeDivision(const TByteReader &r, TDivisionRecord &division, TDivisionLinks &links);
void DecodeClub(const TByteReader &r, TClubRecord &club, TClubLinks &links);
void DecodeName(const TByteReader &r, TNameRecord &name, TNameLinks &links);
void DecodePlayer(const TByteReader &r, TPlayerRecord &player);
void DecodeStaff(const TByteReader &r, TStaffRecord &staff, TStaffLinks &links);
void DecodeContract(const TByteReader &r, TContractRecord &contract, TContractLinks &links);

} // namespace talvoran
