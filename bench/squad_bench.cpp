// Squad fit on the full sample: every player's fit against the club with the
// largest squad, and every player sorted by it, as the desktop list sorts its
// "Squad Fit" column.
#include <numeric>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core_benchmarks.h"
#include "squad/squad_depth.h"
#include "squad/squad_fit.h"

namespace talvoran::bench {

namespace {

const TClubRecord *LargestSquad(const TXelDatabase &database) {
  const TClubRecord *largest = nullptr;
  std::size_t most = 0;
  for (const TClubRecord &club : database.Clubs()) {
    const std::size_t players = SquadPlayers(club).size();
    if (players > most) {
      most = players;
      largest = &club;
    }
  }
  return largest;
}

TListContents EveryPlayer(const TBenchSample &sample) {
  TListContents list(sample.Ratings);
  for (const TStaffRecord &person : sample.Database.Staffs())
    if (person.Player)
      list.Add(&person);
  return list;
}

// freshRatings: every player's own rating is worked out again, as after a
// profile change; otherwise they are cached, as once the list has shown them.
void SortByFit(benchmark::State &state, const TBenchSample &sample, bool freshRatings) {
  const TClubRecord *club = LargestSquad(sample.Database);
  if (!club) {
    state.SkipWithError("the sample has no squad");
    return;
  }
  const TListContents list = EveryPlayer(sample);
  sample.Ratings.RateAll();
  std::vector<std::int32_t> rows(static_cast<std::size_t>(list.Count()));
  for (auto _ : state) {
    if (freshRatings) {
      state.PauseTiming();
      ResetScoutRatings(sample.Ratings);
      state.ResumeTiming();
    }
    // The club's best per class is part of the figure: the list works it out
    // again for every new club or profile.
    const TSquadFit fit(sample.Ratings, *club);
    std::iota(rows.begin(), rows.end(), 0);
    fit.Sort(list, rows, TSortDirection::Descending);
    benchmark::DoNotOptimize(rows.data());
  }
  state.counters["rows"] = list.Count();
}

} // namespace

void RegisterSquadBenchmarks(const TBenchSample &sample) {
  benchmark::RegisterBenchmark(std::string(names::SquadFitSort).c_str(), [&sample](
                                                                             benchmark::State &s) {
    SortByFit(s, sample, false);
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(std::string(names::SquadFitSortFresh).c_str(),
                               [&sample](benchmark::State &s) { SortByFit(s, sample, true); })
      ->Unit(benchmark::kMillisecond);
}

} // namespace talvoran::bench
