// Similar players on the full sample: every player with playing data ranked
// by likeness to one, the 50 most similar kept (the desktop list's default).
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core_benchmarks.h"
#include "similar/similar_players.h"

namespace talvoran::bench {

namespace {

void RankEveryPlayer(benchmark::State &state, const TBenchSample &sample) {
  std::vector<const TStaffRecord *> people;
  for (const TStaffRecord &person : sample.Database.Staffs())
    if (person.Player)
      people.push_back(&person);
  if (people.empty()) {
    state.SkipWithError("the sample has no players");
    return;
  }
  // A player from the middle of the file, so that the candidates before and
  // after him are both walked.
  const TStaffRecord &subject = *people[people.size() / 2];
  for (auto _ : state) {
    const auto ranked = RankSimilarPlayers(sample.Ratings, subject, people, 50);
    benchmark::DoNotOptimize(ranked.data());
  }
  state.counters["candidates"] = static_cast<double>(people.size());
}

} // namespace

void RegisterSimilarBenchmarks(const TBenchSample &sample) {
  benchmark::RegisterBenchmark(std::string(names::SimilarAll).c_str(), [&sample](
                                                                           benchmark::State &s) {
    RankEveryPlayer(s, sample);
  })->Unit(benchmark::kMillisecond);
}

} // namespace talvoran::bench
