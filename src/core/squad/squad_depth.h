// Squad depth: for every class of the rating profile, the players of one
// club's squad who play that class, best first by their rating in it.
//
// A club's own players are the filled slots of its squad (the team search's
// list); a person without playing data, or one listed in two slots, counts
// once or not at all. Equal ratings keep slot order. A class nobody in the
// squad plays has no players.
#pragma once

#include <vector>

#include "data/records.h"
#include "rating/rating_store.h"

namespace talvoran {

struct TDepthPlayer {
  const TStaffRecord *Person = nullptr;
  double Rating = 0; // in the class, 0 to 100
};

struct TClassDepth {
  int Class = -1; // index into the profile's classes
  std::vector<TDepthPlayer> Players;
};

// One entry per class of the store's profile, in profile order.
std::vector<TClassDepth> SquadDepth(const TRatingStore &ratings, const TClubRecord &club);

// The persons with playing data in club's squad, in slot order, each once.
std::vector<const TStaffRecord *> SquadPlayers(const TClubRecord &club);

} // namespace talvoran
