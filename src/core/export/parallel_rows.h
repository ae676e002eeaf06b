// Formatting a long list's rows on two threads. Turning 100,000 records into
// text costs far more than loading them, and every row is formatted on its
// own, so the rows are cut into chunks that the two threads take in turn,
// each the next one nobody has taken: the calling thread formats the chunk
// to be passed on next straight into the output, any other into memory, and
// passes the chunks on in their order. The thread that also passes the
// bytes on (which costs a good deal for a file of a hundred megabytes) thus
// formats fewer chunks, whatever the share. The output gets the same bytes
// in the same order as from a single thread, and what is held in memory is
// a few chunks, whatever the number of rows.
//
// make() is called once per thread and returns that thread's formatter, an
// object with its own scratch space: formatter(begin, end, out) formats the
// rows begin..end-1 into out. The two formatters run at the same time, so
// whatever they share (the records, a list, a rating cache) must only be
// read; see PrepareCellsForThreads.
//
// A short list, a machine of one core, or rows with columns of the caller's
// own are formatted on the calling thread alone.
#pragma once

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <future>
#include <mutex>
#include <optional>
#include <span>
#include <string>

#include "output_buffer.h"
#include "results/list_contents.h"

namespace talvoran {

// Rows per chunk: enough that taking one costs little beside formatting
// it, few enough that the chunks held (some hundred KiB each) stay small.
inline constexpr std::size_t RowsPerChunk = 512;

// Whether count rows are worth a second thread and may have one. Columns of
// the caller's own (callerColumns: a command's or window's extra columns,
// whose functions promise nothing about threads) keep them on one.
bool FormatsInParallel(std::size_t count, std::size_t callerColumns = 0);

// Makes the cells of contents' columns safe to read from two threads at once:
// the scout ratings are worked out ahead (reading one otherwise fills the
// rating cache). Call before the formatters start when a listed column shows
// a scout rating.
void PrepareCellsForThreads(const TListContents &contents, std::span<const int> columns);

namespace detail {

// The chunks of a list shared by two threads, and the memory of those
// formatted ahead of the one to be passed on next: at most InFlight chunks
// are, each in a buffer of its own that is reused.
class TChunks {
public:
  static constexpr std::size_t InFlight = 4;

  explicit TChunks(std::size_t rows);

  std::size_t Count() const { return Chunks; }
  std::size_t Begin(std::size_t chunk) const { return chunk * RowsPerChunk; }
  std::size_t End(std::size_t chunk) const { return std::min(Rows, Begin(chunk) + RowsPerChunk); }

  // The calling thread's: the next chunk nobody has taken, if one may be
  // taken now.
  std::optional<std::size_t> TryTake();
  // The other thread's: waits until a chunk may be taken; nullopt once none
  // is left or the work stopped.
  std::optional<std::size_t> Take();
  // Where a chunk taken ahead is formatted.
  std::string &Buffer(std::size_t chunk) { return Buffers[chunk % InFlight]; }
  // A chunk taken ahead is formatted into its buffer.
  void Formatted(std::size_t chunk);
  // The calling thread's: waits until the chunk is formatted, and rethrows
  // the other thread's failure.
  void WaitFor(std::size_t chunk);
  bool IsFormatted(std::size_t chunk);
  // The chunk's bytes are passed on: its buffer may take another.
  void PassedOn(std::size_t chunk);
  // The other thread failed: the calling thread stops at its next wait.
  void Fail(std::exception_ptr error);
  // Whatever happens next, the other thread takes no more chunks.
  void Stop();

private:
  bool MayTake() const; // under Lock

  const std::size_t Rows;
  const std::size_t Chunks;
  std::array<std::string, InFlight> Buffers;
  std::mutex Lock;
  std::condition_variable Changed;
  std::size_t NextToTake = 0;           // under Lock
  std::size_t NextToPassOn = 0;         // under Lock
  std::array<bool, InFlight> Done = {}; // under Lock: per buffer
  bool Stopped = false;                 // under Lock
  std::exception_ptr Failure;           // under Lock
};

// A thread's way of formatting chunks into their buffers.
class TChunkWriter final : public TOutput {
public:
  TChunkWriter() : Buffer(*this) {}
  template <typename TFormatter>
  void Format(TChunks &chunks, std::size_t chunk, TFormatter &formatter) {
    Bytes = &chunks.Buffer(chunk);
    Bytes->clear();
    formatter(chunks.Begin(chunk), chunks.End(chunk), Buffer);
    Buffer.Flush();
    chunks.Formatted(chunk);
  }
  void Write(std::string_view bytes) override { Bytes->append(bytes); }

private:
  std::string *Bytes = nullptr;
  TOutputBuffer Buffer;
};

} // namespace detail

template <typename TMake>
void FormatRowsInParallel(std::size_t count, std::size_t callerColumns, TOutputBuffer &out,
                          TMake &&make) {
  auto own = make();
  if (!FormatsInParallel(count, callerColumns)) {
    own(std::size_t{0}, count, out);
    return;
  }
  auto other = make();
  detail::TChunks chunks(count);
  detail::TChunkWriter ahead;
  std::future<void> helper = std::async(std::launch::async, [&] {
    try {
      detail::TChunkWriter writer;
      while (const std::optional<std::size_t> chunk = chunks.Take())
        writer.Format(chunks, *chunk, other);
    } catch (...) {
      chunks.Fail(std::current_exception());
    }
  });
  // Should this thread throw, the other is stopped and waited for before
  // what it uses goes.
  struct TStopper {
    detail::TChunks &Chunks;
    std::future<void> &Helper;
    ~TStopper() {
      Chunks.Stop();
      if (Helper.valid())
        Helper.wait();
    }
  } stopper{chunks, helper};

  for (std::size_t next = 0; next < chunks.Count();) {
    if (chunks.IsFormatted(next)) {
      out.Write(chunks.Buffer(next));
      chunks.PassedOn(next++);
    } else if (const std::optional<std::size_t> chunk = chunks.TryTake()) {
      if (*chunk == next) {
        own(chunks.Begin(next), chunks.End(next), out);
        chunks.PassedOn(next++);
      } else {
        ahead.Format(chunks, *chunk, own);
      }
    } else {
      chunks.WaitFor(next);
    }
  }
  helper.get();
}

} // namespace talvoran
