// The core's benchmarks, registered over one loaded sample that outlives the
// run. Names are the keys the summary looks figures up by.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "sample_file.h"

namespace talvoran::bench {

namespace names {
inline constexpr std::string_view ReadFile = "Floor/ReadFileBytes";
inline constexpr std::string_view CopyDecoded = "Floor/MemcpyDecodedBytes";
inline constexpr std::string_view Decode = "Decode/RecordSizedReads";
inline constexpr std::string_view LoadCallbacks = "Load/WithCallbacks";
inline constexpr std::string_view LoadPlain = "Load/WithoutCallbacks";
inline constexpr std::string_view SearchAll = "Search/NoCriterion";
inline constexpr std::string_view SearchScouting = "Search/TypicalScoutingQuery";
inline constexpr std::string_view SearchRating = "Search/ScoutRatingFresh";
inline constexpr std::string_view SortName = "Sort/Name";
inline constexpr std::string_view SortAge = "Sort/Age";
inline constexpr std::string_view SortRating = "Sort/ScoutRating";
inline constexpr std::string_view SortRatingFresh = "Sort/ScoutRatingFresh";
inline constexpr std::string_view WriteCsv = "Export/Csv";
inline constexpr std::string_view WriteCsvAll = "Export/CsvAllColumns";
inline constexpr std::string_view WriteTxt = "Export/TextTable";
inline constexpr std::string_view WriteTxtAll = "Export/TextTableAllColumns";
inline constexpr std::string_view WriteScoutList = "Export/ScoutList";
inline constexpr std::string_view MatchSaves = "Progress/MatchFullSaves";
inline constexpr std::string_view MatchAndRate = "Progress/MatchFullSavesRateEveryMatch";
inline constexpr std::string_view RateDefault = "Rating/ProfileChangeDefault";
inline constexpr std::string_view RateLargest = "Rating/ProfileChangeTwentyClassesAllInputs";
inline constexpr std::string_view SortCachedRating = "Rating/SortByCachedScoutRating";
inline constexpr std::string_view SimilarAll = "Similar/RankEveryPlayer";
inline constexpr std::string_view SquadFitSort = "Squad/SortEveryPlayerByFit";
inline constexpr std::string_view SquadFitSortFresh = "Squad/SortEveryPlayerByFitFresh";
inline constexpr std::string_view FilterKeystroke = "QuickFilter/Keystroke100k";
inline constexpr std::string_view FilterFirstKeystroke = "QuickFilter/OpenAndFirstKeystroke100k";
} // namespace names

// Floors, decoding alone and the full load.
void RegisterLoadBenchmarks(const TBenchSample &sample);
// Searches, sorts and exports of the full result.
void RegisterListBenchmarks(const TBenchSample &sample);
// The sample's world a year later (TALVORAN_LATER_SAMPLE, else
// samples/sample-later.sav), loaded once; Problem says why it could not be,
// and the benchmark then reports it instead of a figure.
class TLaterSample {
public:
  TLaterSample();
  TXelDatabase Database;
  mutable TRatingStore Ratings{Database};
  std::string Problem;
};

// Matching the sample with the same world a year later.
void RegisterProgressBenchmarks(const TBenchSample &sample, const TLaterSample &later);
// Ranking every player by likeness to one.
void RegisterSimilarBenchmarks(const TBenchSample &sample);
// Every player's fit against one club, sorted by it.
void RegisterSquadBenchmarks(const TBenchSample &sample);
// The quick filter, one keystroke over 100,000 rows.
void RegisterQuickFilterBenchmarks(const TBenchSample &sample);
// Re-rating every player after a profile change; sorting by the cache.
void RegisterRatingBenchmarks(const TBenchSample &sample);
// What the rating cache takes once every player is rated.
std::size_t RatingCacheBytes(const TBenchSample &sample);

} // namespace talvoran::bench
