// Rating profiles on the full sample: what a profile change costs until every
// player is rated again, with the built-in profile and with the largest
// profile a user can make, and sorting every player by a cached rating.
#include <algorithm>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core_benchmarks.h"
#include "rating/rating_store.h"

namespace talvoran::bench {

namespace {

// Twenty classes that every player plays, each weighing every input: the
// most arithmetic a valid profile can ask for.
TRatingProfile LargestProfile() {
  TRatingProfile profile;
  profile.Name = "Largest";
  for (int c = 0; c < MaxClasses; ++c) {
    TRatingClass &cls = profile.Classes.emplace_back();
    cls.Name = "Class " + std::to_string(c);
    cls.Code = "C" + std::to_string(c);
    cls.Plays.Positions.fill(true);
    cls.Plays.Threshold = MinThreshold;
    for (int i = 0; i < InputCount; ++i)
      cls.Weights[static_cast<std::size_t>(i)] = 1 + (c * 37 + i * 11) % MaxWeight;
  }
  return profile;
}

// Switches to profile and rates every player, as choosing a profile and then
// sorting the full list by scout rating does.
void ProfileChange(benchmark::State &state, const TBenchSample &sample,
                   const TRatingProfile &profile) {
  TRatingStore store(sample.Database);
  store.RateAll(); // the cache is in place, as after the first sort
  for (auto _ : state) {
    store.SetProfile(profile);
    store.RateAll();
  }
  state.counters["players"] = sample.Database.Players().Count();
  state.counters["cache_KiB"] = static_cast<double>(store.CacheBytes()) / 1024;
}

// Every person with playing data ordered by cached scout rating, the way the
// result list sorts: each row's key looked up once, then the keys sorted.
void SortByCachedRating(benchmark::State &state, const TBenchSample &sample) {
  const TRatingStore store(sample.Database);
  store.RateAll();
  std::vector<const TStaffRecord *> people;
  for (const TStaffRecord &person : sample.Database.Staffs())
    if (person.Player)
      people.push_back(&person);
  struct TKey {
    double Rating;
    std::uint32_t Row;
  };
  std::vector<TKey> keys(people.size());
  for (auto _ : state) {
    for (std::size_t row = 0; row < people.size(); ++row)
      keys[row] = {store.GetScoutRating(*people[row]), static_cast<std::uint32_t>(row)};
    std::sort(keys.begin(), keys.end(), [](const TKey &a, const TKey &b) {
      return a.Rating != b.Rating ? a.Rating > b.Rating : a.Row < b.Row;
    });
    benchmark::DoNotOptimize(keys.data());
  }
  state.counters["rows"] = static_cast<double>(people.size());
}

} // namespace

std::size_t RatingCacheBytes(const TBenchSample &sample) {
  const TRatingStore store(sample.Database);
  store.RateAll();
  return store.CacheBytes();
}

void RegisterRatingBenchmarks(const TBenchSample &sample) {
  const auto add = [](std::string_view name, auto function) {
    return benchmark::RegisterBenchmark(std::string(name).c_str(), function)
        ->Unit(benchmark::kMillisecond);
  };
  add(names::RateDefault,
      [&sample](benchmark::State &s) { ProfileChange(s, sample, DefaultProfile()); });
  add(names::RateLargest,
      [&sample](benchmark::State &s) { ProfileChange(s, sample, LargestProfile()); });
  add(names::SortCachedRating, [&sample](benchmark::State &s) { SortByCachedRating(s, sample); });
}

} // namespace talvoran::bench
