#include "development/earlier_save.h"

namespace talvoran {

void TEarlierSave::Take(std::unique_ptr<TXelDatabase> earlier, const TXelDatabase &current,
                        const TRatingFunction &rating) {
  Changes.reset();
  Database = std::move(earlier);
  Measure(current, rating);
}

void TEarlierSave::Measure(const TXelDatabase &current, const TRatingFunction &rating) {
  Changes.reset();
  if (Database)
    Changes = std::make_unique<TProgress>(*Database, current, rating);
}

void TEarlierSave::Forget() {
  Changes.reset();
  Database.reset();
}

} // namespace talvoran
