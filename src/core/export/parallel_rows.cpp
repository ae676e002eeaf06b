/*
 * Chooses between one and two threads for a list's rows and keeps the state through which two
 * threads share the chunks. A chunk is taken, formatted and passed on; the counters and flags that
 * record this are read and changed under one mutex. Formatted, PassedOn, Fail and Stop notify
 * after releasing it, so that a thread waiting in Take or WaitFor looks again.
 */
#include "parallel_rows.h"

#include <algorithm>

#include "platform/second_thread.h"
#include "results/columns.h"

namespace talvoran {

bool FormatsInParallel(std::size_t count, std::size_t callerColumns) {
  return callerColumns == 0 && count >= 2 * RowsPerChunk && platform::WorthASecondThread(count);
}

void PrepareCellsForThreads(const TListContents &contents, std::span<const int> columns) {
  const bool rated = std::any_of(columns.begin(), columns.end(), [](int column) {
    return Column(column).SortKind == TSortKind::ScoutRating;
  });
  if (!rated)
    return;
  // Only the listed players: a short list of a large game would pay for
  // rating everyone.
  contents.RatingStore().Rate(contents.List());
}

namespace detail {

// Rounded up: 1025 rows make three chunks, the last of a single row.
TChunks::TChunks(std::size_t rows) : Rows(rows), Chunks((rows + RowsPerChunk - 1) / RowsPerChunk) {}

bool TChunks::MayTake() const {
  // The buffer of chunk NextToTake is free once the chunk InFlight before it
  // is passed on.
  return NextToTake < Chunks && NextToTake < NextToPassOn + InFlight;
}

std::optional<std::size_t> TChunks::TryTake() {
  const std::lock_guard<std::mutex> hold(Lock);
  if (!MayTake())
    return std::nullopt;
  return NextToTake++;
}

std::optional<std::size_t> TChunks::Take() {
  std::unique_lock<std::mutex> hold(Lock);
  // Running out of chunks and a stop must end the wait too, or the helper thread would never
  // return.
  Changed.wait(hold, [&] { return Stopped || NextToTake >= Chunks || MayTake(); });
  if (Stopped || NextToTake >= Chunks)
    return std::nullopt;
  return NextToTake++;
}

void TChunks::Formatted(std::size_t chunk) {
  {
    const std::lock_guard<std::mutex> hold(Lock);
    Done[chunk % InFlight] = true;
  }
  Changed.notify_all();
}

bool TChunks::IsFormatted(std::size_t chunk) {
  const std::lock_guard<std::mutex> hold(Lock);
  return Done[chunk % InFlight];
}

void TChunks::WaitFor(std::size_t chunk) {
  std::unique_lock<std::mutex> hold(Lock);
  // A failure ends the wait and is rethrown even when the chunk itself is done.
  Changed.wait(hold, [&] { return Done[chunk % InFlight] || Failure; });
  if (Failure)
    std::rethrow_exception(Failure);
}

void TChunks::PassedOn(std::size_t chunk) {
  {
    const std::lock_guard<std::mutex> hold(Lock);
    // Cleared in the same step that frees the buffer: after chunk 0 the slot goes to chunk 4,
    // which must not look formatted already.
    Done[chunk % InFlight] = false;
    NextToPassOn = chunk + 1;
  }
  Changed.notify_all();
}

void TChunks::Fail(std::exception_ptr error) {
  {
    const std::lock_guard<std::mutex> hold(Lock);
    Failure = std::move(error);
    Stopped = true;
  }
  Changed.notify_all();
}

void TChunks::Stop() {
  {
    const std::lock_guard<std::mutex> hold(Lock);
    Stopped = true;
  }
  Changed.notify_all();
}

} // namespace detail

} // namespace talvoran
