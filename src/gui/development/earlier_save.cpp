/*
 * Keeps an earlier game, the ratings over it and the measured changes, building them in that
 * order.
 */
#include "development/earlier_save.h"

namespace talvoran {

void TEarlierSave::Take(std::unique_ptr<TXelDatabase> earlier, const TRatingStore &current) {
  Changes.reset();
  Ratings.reset();
  Database = std::move(earlier);
  Ratings = std::make_unique<TRatingStore>(*Database, current.Profile());
  Measure(current);
}

void TEarlierSave::Measure(const TRatingStore &current) {
  Changes.reset();
  if (!Database)
    return;
  // Both sides must rate with one profile, or a mere change of profile could pass for development.
  if (Ratings->Profile() != current.Profile())
    Ratings->SetProfile(current.Profile());
  Changes = std::make_unique<TProgress>(*Ratings, current);
}

// Does not measure again: Changes stays the object built before.
void TEarlierSave::SetProfile(const TRatingProfile &profile) {
  if (Ratings)
    Ratings->SetProfile(profile);
}

void TEarlierSave::Forget() {
  Changes.reset();
  Ratings.reset();
  Database.reset();
}

} // namespace talvoran
