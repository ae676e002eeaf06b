/*
 * Holds an earlier save with the ratings and the comparison made from it; each is built on the one
 * before, so they are dropped in reverse order.
 */
#include "earlier_save.h"

namespace talvoran {

void TEarlierSave::Take(std::unique_ptr<TXelDatabase> earlier, const TRatingStore &current) {
  // The old comparison and ratings go first, while their database still exists.
  Comparison.reset();
  Ratings.reset();
  Database = std::move(earlier);
  Ratings = std::make_unique<TRatingStore>(*Database, current.Profile());
  Compare(current);
}

void TEarlierSave::Compare(const TRatingStore &current) {
  Comparison.reset();
  if (!Database)
    return;
  if (Ratings->Profile() != current.Profile())
    Ratings->SetProfile(current.Profile());
  Comparison = std::make_unique<TProgress>(*Ratings, current);
}

void TEarlierSave::SetProfile(const TRatingProfile &profile) {
  if (Ratings)
    Ratings->SetProfile(profile);
}

void TEarlierSave::Forget() {
  Comparison.reset();
  Ratings.reset();
  Database.reset();
}

} // namespace talvoran
