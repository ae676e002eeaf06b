// Matching two full saves of one career, beyond their two loads: the sample
// and the same world a year later (samples/sample-later.sav, or the file
// TALVORAN_LATER_SAMPLE names), each loaded once. Every run first forgets the
// cached scout ratings, as a freshly loaded pair has none.
#include <cstdlib>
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

void Match(benchmark::State &state, const TXelDatabase &older, const TLaterSample &later) {
  if (!later.Problem.empty()) {
    state.SkipWithError(later.Problem.c_str());
    return;
  }
  std::optional<TProgress> progress;
  for (auto _ : state) {
    state.PauseTiming();
    progress.reset();
    ResetScoutRatings(older);
    ResetScoutRatings(later.Database);
    state.ResumeTiming();
    progress.emplace(older, later.Database);
    benchmark::DoNotOptimize(progress->Matched());
  }
  state.counters["matched"] = progress ? progress->Matched() : 0;
}

} // namespace

TLaterSample::TLaterSample() {
  Database.Filename = LaterSamplePath().string();
  if (!Database.Load())
    Problem = "cannot load the later sample " + Database.Filename + ": " + Database.ErrorReason();
}

void RegisterProgressBenchmarks(const TBenchSample &sample, const TLaterSample &later) {
  benchmark::RegisterBenchmark(std::string(names::MatchSaves).c_str(),
                               [&sample, &later](benchmark::State &state) {
                                 Match(state, sample.Database, later);
                               })
      ->Unit(benchmark::kMillisecond);
}

} // namespace talvoran::bench
