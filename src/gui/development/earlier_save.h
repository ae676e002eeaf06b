// TEarlierSave: the earlier save of File > Compare With Earlier Save: a
// second saved game of the same career, loaded beside the open one, and the
// comparison of the two (TProgress). The comparison refers into both games,
// so it is dropped (Detach) before the open game is reloaded and built anew
// (Compare) afterwards.
#pragma once

#include <memory>

#include "data/database.h"
#include "progress/progress.h"

namespace talvoran {

class TEarlierSave {
public:
  bool Loaded() const { return Database != nullptr; }
  // Takes over a loaded game as the earlier save and compares it with current,
  // rating players with rating whenever a rating is asked for.
  void Take(std::unique_ptr<TXelDatabase> earlier, const TXelDatabase &current,
            const TRatingFunction &rating);
  // Compares the earlier save with current (again); nothing without one.
  void Compare(const TXelDatabase &current, const TRatingFunction &rating);
  void Detach() { Comparison.reset(); }
  void Forget();

  // Null while detached or without an earlier save.
  const TProgress *Progress() const { return Comparison.get(); }
  // Needs Loaded().
  const TXelDatabase &Game() const { return *Database; }

private:
  std::unique_ptr<TXelDatabase> Database;
  std::unique_ptr<TProgress> Comparison; // refers into Database: declared after it, gone first
};

} // namespace talvoran
