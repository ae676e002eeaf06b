#include "earlier_save.h"

namespace talvoran {

void TEarlierSave::Take(std::unique_ptr<TXelDatabase> earlier, const TXelDatabase &current) {
  Comparison.reset();
  Database = std::move(earlier);
  Compare(current);
}

void TEarlierSave::Compare(const TXelDatabase &current) {
  Comparison.reset();
  if (Database)
    Comparison = std::make_unique<TProgress>(*Database, current);
}

void TEarlierSave::Forget() {
  Comparison.reset();
  Database.reset();
}

} // namespace talvoran
