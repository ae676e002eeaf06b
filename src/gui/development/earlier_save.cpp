#include "development/earlier_save.h"

namespace talvoran {

void TEarlierSave::Take(std::unique_ptr<TXelDatabase> earlier, const TXelDatabase &current,
                        const TRatingFunction &rating) {
  Comparison.reset();
  Database = std::move(earlier);
  Compare(current, rating);
}

void TEarlierSave::Compare(const TXelDatabase &current, const TRatingFunction &rating) {
  Comparison.reset();
  if (Database)
    Comparison = std::make_unique<TProgress>(*Database, current, rating);
}

void TEarlierSave::Forget() {
  Comparison.reset();
  Database.reset();
}

} // namespace talvoran
