// TPlayerIndex: where a player record stands in its database's players
// container, found from the record's address. Lists and searches hold
// persons by pointer; side stores such as the rating cache are arrays indexed
// by the player's position.
//
// Records never move while the data is loaded, and a container keeps them in
// a few blocks of consecutive records (one block once loaded from a file), so
// the index is a short table of address ranges, built by one walk over the
// container and searched by halving, after a look at the range of the last
// record found. That hint is the one thing a lookup changes; it is atomic, so
// that threads writing one list's rows look up at the same time. The index is
// only as good as the data it was built from: rebuild it after the database
// is loaded again.
#pragma once

#include <atomic>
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
  // Where the last record was found. Only a hint: any value is safe, so
  // relaxed order will do.
  struct THint {
    THint() = default;
    THint(const THint &other) : Run(other.Get()) {}
    THint &operator=(const THint &other) {
      Set(other.Get());
      return *this;
    }
    std::size_t Get() const { return Run.load(std::memory_order_relaxed); }
    void Set(std::size_t run) const { Run.store(run, std::memory_order_relaxed); }
    mutable std::atomic<std::size_t> Run{0};
  };
  THint LastRun;
};

} // namespace talvoran
