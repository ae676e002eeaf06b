// TRatingStore: the program's one source of scout ratings. It rates the
// players of one database with one rating profile (the built-in profile
// unless another is given) and keeps each player's scout rating once worked
// out.
//
// Readers reach a person's ratings through the store that belongs to the
// database the person comes from:
//   store.ScoutRating(person)                 best played class and its rating
//   store.GetScoutRating(person)              that rating: the list's sort, the
//                                             search's scout-rating bounds
//   store.ScoutRatingToStr(person, format)    the list's text, "87.45 % (M)"
//   store.Scheme().RateClasses(person)        every class, profile order (details)
//   ExplainClass(store.Scheme(), person, c)   one class taken apart
// Only the scout rating is cached; the per-class figures are worked out when
// asked, which costs about a microsecond for one person.
//
// The cache holds, per player record, the best rating (a double) and its
// class (a byte): 9 bytes a player, allocated on first use and indexed by the
// player's position in the players container. Nothing is added to the
// records. A player is rated the first time someone asks; RateAll rates every
// player at once (before sorting a full list, say).
//
// SetProfile switches profiles: the ratings are forgotten by marking every
// entry unrated, and worked out again as they are asked for. The cache knows
// players by address and position, which a new load of the database changes:
// the store notices (TXelDatabase::Generation) and starts afresh, so it never
// gives a rating of records that are gone. Two databases (a development
// comparison) take two stores with the same profile.
//
// Like the records it describes, the store is used from one thread: reading
// a rating may fill the cache. Once every person to be read has been rated
// (RateAll, or each read once), reading fills nothing, and several threads
// may read at the same time.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/database.h"
#include "player_index.h"
#include "rating_scheme.h"

namespace talvoran {

class TRatingStore {
public:
  explicit TRatingStore(const TXelDatabase &database, TRatingProfile profile = DefaultProfile());
  // Lists and comparisons hold the store by reference.
  TRatingStore(const TRatingStore &) = delete;
  TRatingStore &operator=(const TRatingStore &) = delete;

  const TXelDatabase &Database() const { return *Db; }
  const TRatingScheme &Scheme() const { return Rater; }
  const TRatingProfile &Profile() const { return Rater.Profile(); }

  // Rates with profile from now on.
  void SetProfile(TRatingProfile profile);

  // A person without playing data rates 0 with no class, and so does one
  // whose player record is not in the database (rated, but not cached).
  TScoutRating ScoutRating(const TStaffRecord &person) const;
  double GetScoutRating(const TStaffRecord &person) const { return ScoutRating(person).Rating; }
  std::string ScoutRatingToStr(const TStaffRecord &person, const TNumberFormat &format) const;

  // Rates every person with playing data that is not rated yet.
  void RateAll() const;
  // Rates those of persons not rated yet; a long list on two threads, each
  // filling its own half of the cache.
  void Rate(std::span<const TStaffRecord *const> persons) const;
  // Bytes the cache and the player index take now.
  std::size_t CacheBytes() const;

private:
  static constexpr std::uint8_t NoClass = 0xFE;
  static constexpr std::uint8_t Unrated = 0xFF;
  static_assert(MaxClasses < NoClass);

  // Builds the index and an empty cache for the records the database holds
  // now, unless they are the ones the cache was built for.
  void Prepare() const;
  TScoutRating Cached(const TStaffRecord &person, std::int32_t index) const;

  const TXelDatabase *Db;
  TRatingScheme Rater;
  mutable bool Prepared = false;
  mutable std::uint64_t PreparedGeneration = 0;
  mutable TPlayerIndex Index;
  mutable std::vector<double> Best;        // per player index
  mutable std::vector<std::uint8_t> Class; // per player index: class, NoClass or Unrated
};

} // namespace talvoran
