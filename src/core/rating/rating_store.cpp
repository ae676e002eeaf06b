/*
 * Answers scout ratings from a cache filled on demand, with Best and Class as parallel vectors
 * indexed by player. Prepare must run before the index or the vectors are used, as it rebuilds
 * them when the database's generation has changed. Cached then rates an entry on first use and
 * returns the stored result afterwards.
 */
#include "rating_store.h"

#include <algorithm>
#include <future>

#include "platform/second_thread.h"

namespace talvoran {

TRatingStore::TRatingStore(const TXelDatabase &database, TRatingProfile profile)
    : Db(&database), Rater(std::move(profile)) {}

// Resetting Class is enough: Best is rewritten whenever an unrated entry is read, and the index
// depends on the players, not the profile.
void TRatingStore::SetProfile(TRatingProfile profile) {
  Rater = TRatingScheme(std::move(profile));
  std::fill(Class.begin(), Class.end(), Unrated);
}

void TRatingStore::Prepare() const {
  if (Prepared && PreparedGeneration == Db->Generation())
    return;
  Index = TPlayerIndex(Db->Players());
  // Fresh vectors, not assign: a smaller game gives the memory back.
  const auto count = static_cast<std::size_t>(Index.Count());
  Best = std::vector<double>(count, 0.0);
  Class = std::vector<std::uint8_t>(count, Unrated);
  // Recorded last, so that if an allocation above throws, the next call builds again.
  PreparedGeneration = Db->Generation();
  Prepared = true;
}

TScoutRating TRatingStore::Cached(const TStaffRecord &person, std::int32_t index) const {
  const auto at = static_cast<std::size_t>(index);
  if (Class[at] == Unrated) {
    const TScoutRating rating = Rater.ScoutRating(person);
    Best[at] = rating.Rating;
    // NoClass marks a player rated without a class, so he is not rated again at each request as
    // Unrated would cause.
    Class[at] = rating.Class < 0 ? NoClass : static_cast<std::uint8_t>(rating.Class);
    return rating;
  }
  return {Best[at], Class[at] == NoClass ? -1 : Class[at]};
}

TScoutRating TRatingStore::ScoutRating(const TStaffRecord &person) const {
  if (!person.Player)
    return {};
  Prepare();
  const std::optional<std::int32_t> index = Index.IndexOf(person.Player);
  return index ? Cached(person, *index) : Rater.ScoutRating(person);
}

std::string TRatingStore::ScoutRatingToStr(const TStaffRecord &person,
                                           const TNumberFormat &format) const {
  return Rater.ScoutRatingText(ScoutRating(person), format);
}

void TRatingStore::RateAll() const {
  Prepare();
  for (const TStaffRecord &person : Db->Staffs())
    if (person.Player)
      if (const std::optional<std::int32_t> index = Index.IndexOf(person.Player))
        Cached(person, *index);
}

void TRatingStore::Rate(std::span<const TStaffRecord *const> persons) const {
  // Runs before the second thread starts, because it replaces the index and vectors both threads
  // use.
  Prepare();
  // Each thread rates the players of its own half of the cache, so that no
  // entry is written by both, however the list is ordered or repeats itself.
  const auto rateHalf = [&](bool upper) {
    // With 101 players middle is 50: indexes 0 to 49 fall to the lower half, 50 to 100 to the
    // upper.
    const std::int32_t middle = Index.Count() / 2;
    for (const TStaffRecord *person : persons)
      if (person->Player)
        if (const std::optional<std::int32_t> index = Index.IndexOf(person->Player))
          if ((*index >= middle) == upper)
            Cached(*person, *index);
  };
  if (!platform::WorthASecondThread(persons.size())) {
    for (const TStaffRecord *person : persons)
      ScoutRating(*person);
    return;
  }
  // Should this thread throw, the future's end waits for the other.
  std::future<void> other = std::async(std::launch::async, rateHalf, true);
  rateHalf(false);
  // Waits for the upper half and rethrows an exception raised there.
  other.get();
}

// Class holds one byte per entry, so its capacity is already a byte count.
std::size_t TRatingStore::CacheBytes() const {
  return Best.capacity() * sizeof(double) + Class.capacity() + Index.Bytes();
}

} // namespace talvoran
