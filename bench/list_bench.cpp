// The player search, the result list's sorts and the exports on the full
// result of the sample (every person with playing data).
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>

#include "core_benchmarks.h"
#include "export/csv_writer.h"
#include "export/safe_file.h"
#include "export/scout_list.h"
#include "export/txt_writer.h"
#include "results/columns.h"
#include "results/list_contents.h"
#include "results/sorting.h"
#include "search/player_search.h"

namespace talvoran::bench {

namespace {

// Status and progress handlers as cheap as the GUI's when nothing changed.
struct TLastNotice {
  std::string_view Status;
  int Position = -1;

  void Attach(TPlayerSearch &search) {
    search.OnStatus = [this](std::string_view status) { Status = status; };
    search.OnProgress = [this](int position) { Position = position; };
  }
};

// Young central midfielders with good ability, potential and passing game.
TSearchCriteria ScoutingQuery() {
  TSearchCriteria c;
  c.MinAge = 18;
  c.MaxAge = 24;
  c.Midfielder = true;
  c.Central = true;
  c.AbilityMin = 100;
  c.PotentialAbilityMin = 140;
  c.Attribute(TAttribute::Passing).Min = 12;
  c.Attribute(TAttribute::Vision).Min = 12;
  c.Attribute(TAttribute::Teamwork).Min = 10;
  c.Attribute(TAttribute::Stamina).Min = 10;
  return c;
}

TSearchCriteria RatingQuery() {
  TSearchCriteria c;
  c.ScoutRatingMin = 60;
  return c;
}

void Search(benchmark::State &state, const TBenchSample &sample, const TSearchCriteria &criteria,
            bool freshRatings) {
  const TXelDatabase &database = sample.Database;
  std::int32_t found = 0;
  for (auto _ : state) {
    if (freshRatings) {
      state.PauseTiming();
      ResetScoutRatings(sample.Ratings);
      state.ResumeTiming();
    }
    TListContents list(sample.Ratings);
    TPlayerSearch search(database, list);
    TLastNotice notice;
    notice.Attach(search);
    search.Execute(criteria);
    found = list.Count();
    benchmark::DoNotOptimize(found);
  }
  state.counters["rows"] = found;
}

// The full result: every person with playing data, in staff order.
TListContents FullResult(const TBenchSample &sample) {
  TListContents list(sample.Ratings);
  TPlayerSearch(sample.Database, list).Execute({});
  return list;
}

void Sort(benchmark::State &state, const TBenchSample &sample, int column, bool freshRatings) {
  const TListContents list = FullResult(sample);
  if (!freshRatings) // cached whatever ran before, so the figure means the same
    SortedRows(list, column, TSortDirection::Ascending);
  for (auto _ : state) {
    if (freshRatings) {
      state.PauseTiming();
      ResetScoutRatings(sample.Ratings);
      state.ResumeTiming();
    }
    const auto rows = SortedRows(list, column, TSortDirection::Ascending);
    benchmark::DoNotOptimize(rows.data());
  }
  state.counters["rows"] = list.Count();
}

// A folder of its own under the system's temporary folder, removed after.
class TTempFolder {
public:
  TTempFolder()
      : Path(std::filesystem::temp_directory_path() /
             ("talvoran-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(Path);
  }
  ~TTempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Path, ignored);
  }
  TTempFolder(const TTempFolder &) = delete;
  TTempFolder &operator=(const TTempFolder &) = delete;

  std::filesystem::path Path;
};

enum class TExport { Csv, CsvAllColumns, Txt, TxtAllColumns, ScoutList };

void Export(benchmark::State &state, const TBenchSample &sample, TExport kind) {
  const TListContents list = FullResult(sample);
  // As the user first sees it: the default columns, sorted by name.
  std::vector<int> columns(DefaultColumns.begin(), DefaultColumns.end());
  if (kind == TExport::CsvAllColumns || kind == TExport::TxtAllColumns)
    for (columns.clear(); static_cast<int>(columns.size()) < ColumnCount;)
      columns.push_back(static_cast<int>(columns.size()));
  const std::vector<std::int32_t> rows = SortedRows(list, NameColumn, TSortDirection::Ascending);
  const TTempFolder folder;
  const std::filesystem::path file = folder.Path / "result";
  for (auto _ : state) {
    ReplaceFile(file, [&](TOutput &out) {
      switch (kind) {
      case TExport::Csv:
      case TExport::CsvAllColumns:
        TCSVWriter(list, columns, rows).WriteList(out);
        break;
      case TExport::Txt:
      case TExport::TxtAllColumns:
        TTXTWriter(list, columns, rows).WriteList(out);
        break;
      case TExport::ScoutList:
        TScoutList(list).Write(out, false);
        break;
      }
    });
  }
  state.SetBytesProcessed(
      static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(file)));
  state.counters["rows"] = list.Count();
}

} // namespace

void RegisterListBenchmarks(const TBenchSample &sample) {
  const auto add = [](std::string_view name, auto function) {
    return benchmark::RegisterBenchmark(std::string(name).c_str(), function)
        ->Unit(benchmark::kMillisecond);
  };
  add(names::SearchAll, [&sample](benchmark::State &s) { Search(s, sample, {}, false); });
  add(names::SearchScouting,
      [&sample](benchmark::State &s) { Search(s, sample, ScoutingQuery(), false); });
  add(names::SearchRating,
      [&sample](benchmark::State &s) { Search(s, sample, RatingQuery(), true); });

  const int age = *FindColumn("Age");
  const int rating = *FindColumn("Scout Rating");
  add(names::SortName, [&sample](benchmark::State &s) { Sort(s, sample, NameColumn, false); });
  add(names::SortAge, [&sample, age](benchmark::State &s) { Sort(s, sample, age, false); });
  add(names::SortRating,
      [&sample, rating](benchmark::State &s) { Sort(s, sample, rating, false); });
  add(names::SortRatingFresh,
      [&sample, rating](benchmark::State &s) { Sort(s, sample, rating, true); });

  add(names::WriteCsv, [&sample](benchmark::State &s) { Export(s, sample, TExport::Csv); });
  add(names::WriteCsvAll,
      [&sample](benchmark::State &s) { Export(s, sample, TExport::CsvAllColumns); });
  add(names::WriteTxt, [&sample](benchmark::State &s) { Export(s, sample, TExport::Txt); });
  add(names::WriteTxtAll,
      [&sample](benchmark::State &s) { Export(s, sample, TExport::TxtAllColumns); });
  add(names::WriteScoutList,
      [&sample](benchmark::State &s) { Export(s, sample, TExport::ScoutList); });
}

} // namespace talvoran::bench
