// talvoran-bench: the core's benchmarks on the full sample, then a summary of
// the figures side by side with their ratios and targets.
//
//   talvoran-bench [Google Benchmark flags]    (samples: TALVORAN_SAMPLE and
//                                               TALVORAN_LATER_SAMPLE)
//   talvoran-bench --decoded-bytes             prints what a load decodes
//
// Exit status: 0 when every target that ran is met, 1 when one is not, 2 when
// the sample cannot be loaded.
#include <cstdio>
#include <exception>
#include <string_view>

#include <benchmark/benchmark.h>

#include "core_benchmarks.h"
#include "figure_reporter.h"

namespace {

using namespace talvoran::bench;

bool PrintSummary(const TFigureReporter &figures, const TBenchSample &sample) {
  TSummary summary(figures);
  const double mib = 1024.0 * 1024.0;
  char text[96];
  summary.Heading("Sample");
  std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(sample.Bytes.size()) / mib);
  summary.Value(sample.Path.string() + " as stored", text);
  std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(sample.DecodedBytes) / mib);
  summary.Value("decoded blocks the loader reads", text);

  summary.Heading("Loading (times per load; ratios to the floor = read + memcpy)");
  summary.Time("read the file's bytes", names::ReadFile);
  summary.Time("memcpy of the decoded bytes", names::CopyDecoded);
  summary.Time("decode alone, record-sized reads", names::Decode);
  summary.Time("Load without callbacks", names::LoadPlain);
  summary.Time("Load with status and progress callbacks", names::LoadCallbacks);
  summary.Ratio("decode alone / floor", {names::Decode}, {names::ReadFile, names::CopyDecoded});
  summary.Ratio("Load without callbacks / floor", {names::LoadPlain},
                {names::ReadFile, names::CopyDecoded});
  // No target here: since the loader streams the file through its window, the
  // floor is one cheap pass over the bytes and decoding alone is many times it.
  // What a user waits for is judged whole-process instead (scripts/bench:
  // talvoran-cli info against md5sum, and the peak memory of a load).
  summary.Ratio("Load with callbacks / floor", {names::LoadCallbacks},
                {names::ReadFile, names::CopyDecoded});
  summary.Ratio("Load with callbacks / without", {names::LoadCallbacks}, {names::LoadPlain});

  summary.Heading("Player search on the full sample");
  summary.Time("no criterion (every player)", names::SearchAll, 100);
  summary.Time("typical scouting query", names::SearchScouting, 100);
  summary.Time("scout rating, ratings not yet cached", names::SearchRating, 100);

  summary.Heading("Sorting the full result");
  summary.Time("by \"Name\"", names::SortName, 100);
  summary.Time("by \"Age\"", names::SortAge, 100);
  summary.Time("by \"Scout Rating\" (ratings cached)", names::SortRating, 100);
  summary.Time("by \"Scout Rating\" (ratings not yet cached)", names::SortRatingFresh, 100);

  summary.Heading("Writing the full result (default columns unless said)");
  summary.Time("CSV", names::WriteCsv);
  summary.Time("CSV, all 76 columns", names::WriteCsvAll);
  summary.Time("text table", names::WriteTxt);
  summary.Time("text table, all 76 columns", names::WriteTxtAll);
  summary.Time("scout list", names::WriteScoutList);
  // The whole-process figures with their targets: talvoran-bench-process.
  summary.Ratio("CSV, all 76 columns / Load without callbacks", {names::WriteCsvAll},
                {names::LoadPlain});
  summary.Ratio("text table, all 76 columns / Load without callbacks", {names::WriteTxtAll},
                {names::LoadPlain});

  summary.Heading("Development tracking (beyond loading both saves)");
  summary.Time("match the sample with its year-later save", names::MatchSaves, 100);
  summary.Time("the same, and rate every match (ratings not yet cached)", names::MatchAndRate);

  summary.Heading("Rating profiles (a profile change, then every player rated)");
  summary.Time("built-in profile", names::RateDefault, 100);
  summary.Time("20 classes, every input weighed, all played", names::RateLargest, 100);
  summary.Time("sort every player by the cached rating", names::SortCachedRating, 100);
  std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(RatingCacheBytes(sample)) / mib);
  summary.Value("rating cache with every player rated", text);

  summary.Heading("Similar players");
  summary.Time("rank every player by likeness to one, keep 50", names::SimilarAll, 30);

  summary.Heading("Squad fit");
  summary.Time("sort every player by fit (ratings cached)", names::SquadFitSort, 100);
  summary.Time("sort every player by fit (ratings not yet cached)", names::SquadFitSortFresh);

  summary.Heading("Quick filter over 100,000 rows (one keystroke)");
  summary.Time("a keystroke", names::FilterKeystroke, 50);
  // Reading every row's cells is done once, when the filter opens (Ctrl+F),
  // not on a keystroke.
  summary.Time("opening the filter and the first keystroke", names::FilterFirstKeystroke);
  return summary.Finish();
}

} // namespace

int main(int argc, char **argv) {
  const bool decodedBytesOnly = argc == 2 && std::string_view(argv[1]) == "--decoded-bytes";
  if (!decodedBytesOnly) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
      return 2;
  }
  try {
    const TBenchSample sample;
    if (decodedBytesOnly) {
      std::printf("%zu\n", sample.DecodedBytes);
      return 0;
    }
    RegisterLoadBenchmarks(sample);
    RegisterListBenchmarks(sample);
    const TLaterSample later;
    RegisterProgressBenchmarks(sample, later);
    RegisterRatingBenchmarks(sample);
    RegisterQuickFilterBenchmarks(sample);
    RegisterSimilarBenchmarks(sample);
    RegisterSquadBenchmarks(sample);
    TFigureReporter figures;
    benchmark::RunSpecifiedBenchmarks(&figures);
    benchmark::Shutdown();
    return PrintSummary(figures, sample) ? 0 : 1;
  } catch (const std::exception &error) {
    std::fprintf(stderr, "talvoran-bench: %s\n", error.what());
    return 2;
  }
}
