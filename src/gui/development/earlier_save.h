// TEarlierSave: the earlier save of File > Compare With Earlier Save: a
// second saved game of the same career, loaded beside the open one, and the
// players' development between the two (TProgress). The development refers
// into both games, so it is dropped (Detach) before the open game is
// replaced and worked out anew (Measure) afterwards.
#pragma once

#include <memory>

#include "data/database.h"
#include "progress/progress.h"

namespace talvoran {

class TEarlierSave {
public:
  bool Loaded() const { return Database != nullptr; }
  // Takes over a loaded game as the earlier save and measures the
  // development from it to current, rating players with rating whenever a
  // rating is asked for.
  void Take(std::unique_ptr<TXelDatabase> earlier, const TXelDatabase &current,
            const TRatingFunction &rating);
  // Measures the development from the earlier save to current (again);
  // nothing without an earlier save.
  void Measure(const TXelDatabase &current, const TRatingFunction &rating);
  void Detach() { Changes.reset(); }
  void Forget();

  // Null while detached or without an earlier save.
  const TProgress *Development() const { return Changes.get(); }
  // Needs Loaded().
  const TXelDatabase &Game() const { return *Database; }

private:
  std::unique_ptr<TXelDatabase> Database;
  std::unique_ptr<TProgress> Changes; // refers into Database: declared after it, gone first
};

} // namespace talvoran
