// The quick filter on a list of at least 100,000 rows (the full result of the
// sample, repeated): one keystroke is one new text filtered over the rows in
// display order. Opening the filter reads the four cells of every row once
// (measured with its first keystroke).
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core_benchmarks.h"
#include "results/list_contents.h"
#include "results/quick_filter.h"
#include "results/sorting.h"
#include "search/player_search.h"

namespace talvoran::bench {

namespace {

constexpr std::int32_t FilterRows = 100000;

TListContents LargeList(const TBenchSample &sample) {
  TListContents found(sample.Ratings);
  TPlayerSearch(sample.Database, found).Execute({});
  TListContents list(sample.Ratings);
  // A list may hold a person more than once; the filter reads each row.
  while (found.Count() > 0 && list.Count() < FilterRows)
    for (const TStaffRecord *person : found.List())
      list.Add(person);
  return list;
}

// What a scout types: each prefix of the text is one keystroke, the last
// ones narrowing to few rows.
const std::vector<std::string> &Keystrokes() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> prefixes;
    const std::string typed = "mart";
    for (std::size_t n = 1; n <= typed.size(); ++n)
      prefixes.push_back(typed.substr(0, n));
    return prefixes;
  }();
  return texts;
}

void Keystroke(benchmark::State &state, const TBenchSample &sample, bool firstKeystroke) {
  const TListContents list = LargeList(sample);
  const std::vector<std::int32_t> rows = SortedRows(list, NameColumn, TSortDirection::Ascending);
  const TQuickFilter built(list);
  std::size_t next = 0;
  std::size_t shown = 0;
  for (auto _ : state) {
    const std::string &text = Keystrokes()[next++ % Keystrokes().size()];
    if (firstKeystroke) {
      const TQuickFilter filter(list);
      shown = filter.Filter(rows, text).size();
    } else {
      shown = built.Filter(rows, text).size();
    }
    benchmark::DoNotOptimize(shown);
  }
  state.counters["rows"] = list.Count();
}

} // namespace

void RegisterQuickFilterBenchmarks(const TBenchSample &sample) {
  benchmark::RegisterBenchmark(std::string(names::FilterKeystroke).c_str(),
                               [&sample](benchmark::State &s) { Keystroke(s, sample, false); })
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(std::string(names::FilterFirstKeystroke).c_str(),
                               [&sample](benchmark::State &s) { Keystroke(s, sample, true); })
      ->Unit(benchmark::kMillisecond);
}

} // namespace talvoran::bench
