// TBenchSample: the saved game every benchmark works on, read and loaded once
// per benchmark program. Its path comes from TALVORAN_SAMPLE, else the
// project's samples/sample.sav (scripts/bench generates it when missing).
//
// Next to it, the reads the loader makes, so that decoding can be measured
// alone: every block the loader reads, record by record at the loader's
// record sizes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "data/database.h"
#include "rating/rating_store.h"

namespace talvoran::bench {

std::filesystem::path SamplePath();

// Decodes every block the loader reads through TXelCompressedFileStream with
// the loader's record-sized reads; returns the number of decoded bytes.
std::size_t DecodeLoaderBlocks(std::span<const std::byte> file, const TBlocks &blocks);

// What the loader decodes from the saved game at path (loaded once to find
// its blocks). Throws std::runtime_error when it cannot be read or loaded.
std::size_t DecodedBytesOf(const std::filesystem::path &path);

// Forgets every scout rating store has worked out, as a freshly loaded file
// has none.
void ResetScoutRatings(TRatingStore &store);

class TBenchSample {
public:
  // Throws std::runtime_error when the file cannot be read or loaded.
  TBenchSample();
  TBenchSample(const TBenchSample &) = delete;
  TBenchSample &operator=(const TBenchSample &) = delete;

  std::filesystem::path Path;
  std::vector<std::byte> Bytes;
  TXelDatabase Database;
  // The ratings every list of the benchmarks rates with (the built-in
  // profile); the fresh-rating figures forget them between runs.
  mutable TRatingStore Ratings{Database};
  std::size_t DecodedBytes = 0; // what the loader decodes from the file
};

} // namespace talvoran::bench
