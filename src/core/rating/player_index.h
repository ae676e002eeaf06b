// TPlayerIndex: where a player record stands in its database's players
// container, found from the record's address. Lists and searches hold
// persons by pointer; side stores such as the rating cache are arrays indexed
// by the player's position.
//
// Records never move while the data is loaded, and a container keeps them in
// a few blocks of consecutive records (one block once loaded from a file), so
// the index is a short table of address ranges, built by one walk over the
// container and searched by halving, after a look at the range of the last
// record found (a lookup therefore changes a hint: one thread at a time). It
// is only as good as the data it was built from: rebuild it after the
// database is loaded again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/containers.h"
#include "data/records.h"

namespace talvoran {

class TPlayerIndex {
public:
  TPlayerIndex() = default;
  explicit TPlayerIndex(const TPlayers &players);

  // The record's index in the container it was built from; nullopt for a
  // record that is not in it.
  std::optional<std::int32_t> IndexOf(const TPlayerRecord *player) const;
  std::int32_t Count() const { return Total; }
  std::size_t Bytes() const { return Runs.capacity() * sizeof(TRun); }

private:
  struct TRun {
    const TPlayerRecord *First = nullptr;
    std::int32_t Length = 0;
    std::int32_t Index = 0; // of First
  };
  std::vector<TRun> Runs; // by address
  std::int32_t Total = 0;
  mutable std::size_t LastRun = 0; // where the last record was found
};

} // namespace talvoran
