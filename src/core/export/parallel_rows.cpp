#include "parallel_rows.h"

#include <algorithm>
#include <thread>

#include "results/columns.h"

namespace talvoran {

bool FormatsInParallel(std::size_t count) {
  return count >= 2 * RowsPerChunk && std::thread::hardware_concurrency() > 1;
}

void PrepareCellsForThreads(const TListContents &contents, std::span<const int> columns) {
  const bool rated = std::any_of(columns.begin(), columns.end(), [](int column) {
    return Column(column).SortKind == TSortKind::ScoutRating;
  });
  if (!rated)
    return;
  // Only the listed players: a short list of a large game would pay for
  // rating everyone.
  const TRatingStore &store = contents.RatingStore();
  for (const TStaffRecord *person : contents.List())
    store.ScoutRating(*person);
}

} // namespace talvoran
