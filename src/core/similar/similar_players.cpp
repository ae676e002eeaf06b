/*
 * Ranks candidates by the weighted distance between their attribute values and one player's.
 * SimilarityClass picks the class, TermsOf works out the player's side of its inputs once,
 * Distance compares each candidate with those terms, and Percent turns the sum into a similarity.
 * Sorting uses the whole-number distances, so rounding in the percentages cannot affect the order.
 */
#include "similar_players.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "results/list_contents.h"
#include "search/player_search.h"

namespace talvoran {

namespace {

// Differences are taken in two-hundredths: 10 per step of the 1-20 scale.
constexpr std::int64_t LargestDifference = 190;

struct TRanked {
  std::int64_t Distance; // sum of weight x capped difference
  // Breaks ties and also leads back to the person, as an index into the candidates.
  std::size_t Order;     // place among the candidates
};

// One weighted input with the player's own value on it, worked out once for
// all the candidates he is compared with.
struct TTerm {
  const TInputInfo *Info;
  std::int64_t Weight;
  std::int64_t Value; // the player's, in two-hundredths
};

// Reads player.Player without a check, so callers must pass a person with playing data; the same
// holds for other in Distance.
std::vector<TTerm> TermsOf(std::span<const TWeightedInput> inputs, const TStaffRecord &player) {
  std::vector<TTerm> terms;
  terms.reserve(inputs.size());
  for (const TWeightedInput &input : inputs) {
    const TInputInfo &info = Info(input.Input);
    terms.push_back(
        {&info, input.Weight, ScaledTwoHundredths(info.Scale, info.Value(player, *player.Player))});
  }
  return terms;
}

std::int64_t Distance(std::span<const TTerm> terms, const TStaffRecord &other) {
  std::int64_t distance = 0;
  for (const TTerm &term : terms) {
    const std::int64_t value =
        ScaledTwoHundredths(term.Info->Scale, term.Info->Value(other, *other.Player));
    // With weight 3, values of 15 and 12 on the 1-20 scale are 150 and 120 here and add 3 x 30 =
    // 90. The cap limits a term to 190 times its weight, the share Percent allows for it.
    distance += term.Weight * std::min(std::abs(term.Value - value), LargestDifference);
  }
  return distance;
}

double Percent(std::int64_t distance, std::int64_t weightSum) {
  // Avoids a division by zero. Otherwise a weight sum of 10 allows a distance of 1900, so a
  // distance of 475 gives 75 percent.
  if (weightSum == 0)
    return 100;
  return 100.0 *
         (1.0 - static_cast<double>(distance) / static_cast<double>(LargestDifference * weightSum));
}

} // namespace

int SimilarityClass(const TRatingStore &ratings, const TStaffRecord &player) {
  if (!player.Player || ratings.Scheme().ClassCount() == 0)
    return -1;
  const int best = ratings.ScoutRating(player).Class;
  if (best >= 0)
    return best;
  const std::vector<double> all = ratings.Scheme().RateClasses(player);
  // max_element returns the first of equal ratings: 40, 70, 70 gives class 1.
  return static_cast<int>(std::max_element(all.begin(), all.end()) - all.begin());
}

double Similarity(const TRatingScheme &scheme, int cls, const TStaffRecord &player,
                  const TStaffRecord &other) {
  return Percent(Distance(TermsOf(scheme.Inputs(cls), player), other), scheme.WeightSum(cls));
}

std::vector<TSimilarPlayer> RankSimilarPlayers(const TRatingStore &ratings,
                                               const TStaffRecord &player,
                                               std::span<const TStaffRecord *const> candidates,
                                               std::size_t count) {
  const int cls = SimilarityClass(ratings, player);
  if (cls < 0 || count == 0)
    return {};
  const std::vector<TTerm> terms = TermsOf(ratings.Scheme().Inputs(cls), player);
  std::vector<TRanked> ranked;
  ranked.reserve(candidates.size());
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const TStaffRecord *other = candidates[i];
    // The player is recognised by address, so he must be the same record object as in the
    // candidates. Skipped candidates still use up an index, which keeps Order valid for the whole
    // span.
    if (other && other != &player && other->Player)
      ranked.push_back({Distance(terms, *other), i});
  }
  // No two elements share an Order, so the result is fixed even though partial_sort is not stable.
  const auto closer = [](const TRanked &a, const TRanked &b) {
    return a.Distance != b.Distance ? a.Distance < b.Distance : a.Order < b.Order;
  };
  // Keeps the middle iterator within the vector when fewer than count candidates remain. Elements
  // from kept onwards end up in no particular order and are not read.
  const std::size_t kept = std::min(count, ranked.size());
  std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(kept),
                    ranked.end(), closer);
  std::vector<TSimilarPlayer> result;
  result.reserve(kept);
  const std::int64_t weightSum = ratings.Scheme().WeightSum(cls);
  for (std::size_t i = 0; i < kept; ++i)
    result.push_back({candidates[ranked[i].Order], Percent(ranked[i].Distance, weightSum)});
  return result;
}

std::vector<TSimilarPlayer> FindSimilarPlayers(const TRatingStore &ratings,
                                               const TStaffRecord &player,
                                               const TSearchCriteria &criteria, std::size_t count) {
  // Receives the search's result and must live until the ranking is done; the ranking copies the
  // person pointers, so its result does not depend on it.
  TListContents contents(ratings);
  TPlayerSearch search(ratings.Database(), contents);
  search.Execute(criteria);
  return RankSimilarPlayers(ratings, player, contents.List(), count);
}

} // namespace talvoran
