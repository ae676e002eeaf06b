// Similar players: every other person with playing data ranked by how closely
// his attributes match one player's, over what that player's best class
// weighs in the rating profile.
//
// The class compared by is the player's scout-rating class (rating_store.h);
// a player who plays no class is compared by the class he rates highest in
// (the first of equals). Over that class's inputs i with weights w_i, both
// players' values are read on the 1-20 scale, the two reversed attributes
// (InjuryProneness, Dirtiness) as 21 - v the way the profile counts them and
// the abilities as v / 10, and
//
//   similarity = 100 % x (1 - sum(w_i x min(|a_i - b_i|, 19)) / (19 x sum(w_i)))
//
// so the same values on every weighed input give 100 % and values 19 apart
// on every one (1 against 20) give 0 %; an unweighed attribute plays no part.
// A class without weight makes everyone 100 %. The sum is exact (whole
// two-hundredths, as a rating's), so equal similarities are truly equal.
//
// Ranking: higher similarity first, equals in candidate order; the player
// himself and persons without playing data are never listed.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "data/database.h"
#include "rating/rating_store.h"
#include "search/search_criteria.h"

namespace talvoran {

struct TSimilarPlayer {
  const TStaffRecord *Person = nullptr;
  double Similarity = 0; // percent, 0 to 100
};

// The class player is compared by; -1 without playing data or classes.
int SimilarityClass(const TRatingStore &ratings, const TStaffRecord &player);

// player's similarity to other (both with playing data) by class cls.
double Similarity(const TRatingScheme &scheme, int cls, const TStaffRecord &player,
                  const TStaffRecord &other);

// The at most count candidates most similar to player, most similar first.
// Empty when player has no playing data.
std::vector<TSimilarPlayer> RankSimilarPlayers(const TRatingStore &ratings,
                                               const TStaffRecord &player,
                                               std::span<const TStaffRecord *const> candidates,
                                               std::size_t count);

// The same over every person of the store's database who meets criteria (the
// player search's result, in its order).
std::vector<TSimilarPlayer> FindSimilarPlayers(const TRatingStore &ratings,
                                               const TStaffRecord &player,
                                               const TSearchCriteria &criteria, std::size_t count);

} // namespace talvoran
