// Formatting a long list's rows on two threads. Turning 100,000 records into
// text costs far more than loading them, and every row is formatted on its
// own, so the rows are cut into chunks: the calling thread formats one chunk
// straight into the output while a second thread formats the next one into
// memory, which is then passed on after it. The output gets the same bytes
// in the same order as from a single thread, and what is held in memory is
// one chunk, whatever the number of rows.
//
// make() is called once per thread and returns that thread's formatter, an
// object with its own scratch space: formatter(begin, end, out) formats the
// rows begin..end-1 into out. The two formatters run at the same time, so
// whatever they share (the records, a list, a rating cache) must only be
// read; see PrepareCellsForThreads.
//
// A short list, or a machine of one core, is formatted on the calling thread
// alone.
#pragma once

#include <algorithm>
#include <cstddef>
#include <future>
#include <string>
#include <thread>

#include "output_buffer.h"
#include "results/list_contents.h"

namespace talvoran {

// Rows per chunk: large enough that a thread's start costs little beside
// it, small enough that a chunk's text (some hundred KiB) stays small.
inline constexpr std::size_t RowsPerChunk = 2048;

// Whether count rows are worth a second thread.
bool FormatsInParallel(std::size_t count);

// Makes the cells of contents' columns safe to read from two threads at once:
// the scout ratings are worked out ahead (reading one otherwise fills the
// rating cache). Call before the formatters start when a listed column shows
// a scout rating.
void PrepareCellsForThreads(const TListContents &contents, std::span<const int> columns);

namespace detail {
// Collects a chunk's bytes for the calling thread to pass on.
class TChunkOutput final : public TOutput {
public:
  void Write(std::string_view bytes) override { Bytes.append(bytes); }
  std::string Bytes;
};
} // namespace detail

template <typename TMake>
void FormatRowsInParallel(std::size_t count, TOutputBuffer &out, TMake &&make) {
  auto own = make();
  if (!FormatsInParallel(count)) {
    own(std::size_t{0}, count, out);
    return;
  }
  auto other = make();
  std::string spare;
  for (std::size_t begin = 0; begin < count; begin += 2 * RowsPerChunk) {
    const std::size_t middle = std::min(begin + RowsPerChunk, count);
    const std::size_t end = std::min(begin + 2 * RowsPerChunk, count);
    // The last chunk's memory is handed back to hold the next one.
    std::future<std::string> second =
        std::async(std::launch::async, [&other, middle, end, reuse = std::move(spare)]() mutable {
          detail::TChunkOutput chunk;
          chunk.Bytes = std::move(reuse);
          chunk.Bytes.clear();
          TOutputBuffer buffer(chunk);
          other(middle, end, buffer);
          buffer.Flush();
          return std::move(chunk.Bytes);
        });
    // Should this throw, the future's end waits for the other thread, which
    // may still be using other.
    own(begin, middle, out);
    spare = second.get();
    out.Write(spare);
  }
}

} // namespace talvoran
