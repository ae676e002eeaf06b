// Matching two full saves of one career, beyond their two loads: the sample
// and the same world a year later (samples/sample-later.sav, or the file
// TALVORAN_LATER_SAMPLE names), each loaded once. Every run first forgets the
// cached scout ratings, as a freshly loaded pair has none; matching alone
// rates nobody, so it is also measured with every match's ratings taken.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "core_benchmarks.h"
#include "progress/progress.h"

namespace talvoran::bench {

namespace {

std::filesystem::path LaterSamplePath() {
  if (const char *path = std::getenv("TALVORAN_LATER_SAMPLE"); path && *path)
    return path;
  return TALVORAN_DEFAULT_LATER_SAMPLE;
}

// rate: also take both ratings of every match, as sorting the whole list by
// rating gain does.
void Match(benchmark::State &state, const TBenchSample &older, const TLaterSample &later,
           bool rate) {
  if (!later.Problem.empty()) {
    state.SkipWithError(later.Problem.c_str());
    return;
  }
  std::optional<TProgress> progress;
  for (auto _ : state) {
    state.PauseTiming();
    progress.reset();
    ResetScoutRatings(older.Ratings);
    ResetScoutRatings(later.Ratings);
    state.ResumeTiming();
    progress.emplace(older.Ratings, later.Ratings);
    if (rate) {
      double gains = 0;
      for (const TProgressRow &row : progress->Rows())
        gains += row.RatingGain();
      benchmark::DoNotOptimize(gains);
    }
    benchmark::DoNotOptimize(progress->Matched());
  }
  state.counters["matched"] = progress ? progress->Matched() : 0;
}

} // namespace

TLaterSample::TLaterSample() {
  const std::filesystem::path path = LaterSamplePath();
  if (!Database.Load(path))
    Problem = "cannot load the later sample " + path.string() + ": " + Database.ErrorReason();
}

void RegisterProgressBenchmarks(const TBenchSample &sample, const TLaterSample &later) {
  for (const bool rate : {false, true})
    benchmark::RegisterBenchmark(
        std::string(rate ? names::MatchAndRate : names::MatchSaves).c_str(),
        [&sample, &later, rate](benchmark::State &state) { Match(state, sample, later, rate); })
        ->Unit(benchmark::kMillisecond);
}

} // namespace talvoran::bench
