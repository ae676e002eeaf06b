// TEarlierSave: the earlier save of File > Compare With Earlier Save: a
// second saved game of the same career, loaded beside the open one, its own
// rating store (rating with the profile the open game's store rates with) and
// the players' development between the two (TProgress). The development
// refers into both games, so it is dropped (Detach) before the open game is
// replaced and worked out anew (Measure) afterwards.
#pragma once

#include <memory>

#include "data/database.h"
#include "progress/progress.h"
#include "rating/rating_store.h"

namespace talvoran {

class TEarlierSave {
public:
  bool Loaded() const { return Database != nullptr; }
  // Takes over a loaded game as the earlier save and measures the
  // development from it to the game current rates, with current's profile.
  void Take(std::unique_ptr<TXelDatabase> earlier, const TRatingStore &current);
  // Measures the development from the earlier save to current (again);
  // nothing without an earlier save.
  void Measure(const TRatingStore &current);
  // The earlier save rates with profile from now on (the open game's store
  // changes with it).
  void SetProfile(const TRatingProfile &profile);
  void Detach() { Changes.reset(); }
  void Forget();

  // Null while detached or without an earlier save.
  const TProgress *Development() const { return Changes.get(); }
  // Needs Loaded().
  const TXelDatabase &Game() const { return *Database; }

private:
  // Each refers into the one before: declared in that order, gone in reverse.
  std::unique_ptr<TXelDatabase> Database;
  std::unique_ptr<TRatingStore> Ratings;
  std::unique_ptr<TProgress> Changes;
};

} // namespace talvoran
