#include "player_index.h"

#include <algorithm>
#include <functional>

namespace talvoran {

TPlayerIndex::TPlayerIndex(const TPlayers &players) {
  for (const TPlayerRecord &player : players) {
    if (!Runs.empty() && Runs.back().First + Runs.back().Length == &player)
      ++Runs.back().Length;
    else
      Runs.push_back({&player, 1, Total});
    ++Total;
  }
  std::sort(Runs.begin(), Runs.end(), [](const TRun &a, const TRun &b) {
    return std::less<const TPlayerRecord *>()(a.First, b.First);
  });
}

std::optional<std::int32_t> TPlayerIndex::IndexOf(const TPlayerRecord *player) const {
  const std::less<const TPlayerRecord *> before;
  const auto holds = [&](const TRun &run) {
    return !before(player, run.First) && before(player, run.First + run.Length);
  };
  // Lists and walks mostly go in container order: the run of the last record
  // found, or the next one, usually holds this one too.
  const std::size_t last = LastRun.Get();
  const auto at = [&](std::size_t run) {
    // Written only when it changes: threads looking up at the same time
    // would otherwise pass the hint's cache line to and fro on every lookup.
    if (run != last)
      LastRun.Set(run);
    return Runs[run].Index + static_cast<std::int32_t>(player - Runs[run].First);
  };
  if (last < Runs.size() && holds(Runs[last]))
    return at(last);
  if (last + 1 < Runs.size() && holds(Runs[last + 1]))
    return at(last + 1);
  // Otherwise the last run that starts at or before the record.
  const auto after =
      std::upper_bound(Runs.begin(), Runs.end(), player,
                       [&](const TPlayerRecord *p, const TRun &r) { return before(p, r.First); });
  if (after == Runs.begin() || !holds(*(after - 1)))
    return std::nullopt;
  return at(static_cast<std::size_t>(after - 1 - Runs.begin()));
}

} // namespace talvoran
