// Stores each record kind of a saved game at its exact byte offsets
// (little-endian, packed). Every Store function writes only the bytes of the
// fields it knows; the bytes in between keep whatever the caller put there
// (the writer fills them with filler first, as a real file has data there).
#pragma once

#include <cstddef>
#include <span>

#include "sample/world.h"

namespace talvoran::sample {

// Each span must have exactly the record's stored size (format.h); texts
// longer than their field throw std::length_error.
void StoreNation(const TWorldNation &nation, std::span<std::byte> record);
void StoreDivision(const TWorldDivision &division, std::span<std::byte> record);
void StoreClub(const TWorldClub &club, std::span<std::byte> record);
void StoreName(const TWorldName &name, std::span<std::byte> record);
void StorePlayer(const TWorldPlayer &player, std::span<std::byte> record);
void StoreStaff(const TWorldStaff &staff, std::span<std::byte> record);
void StoreContract(const TWorldContract &contract, std::span<std::byte> record);
void StoreDate(const TGameDate &date, std::span<std::byte> at);

} // namespace talvoran::sample
