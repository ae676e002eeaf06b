/*
 * Sorts a club's squad into the profile's classes. SquadPlayers filters the slots, then SquadDepth
 * rates each player and lists him under every class he plays, so one player can appear in several.
 */
#include "squad_depth.h"

#include <algorithm>

namespace talvoran {

std::vector<const TStaffRecord *> SquadPlayers(const TClubRecord &club) {
  std::vector<const TStaffRecord *> players;
  for (const TStaffRecord *person : club.Squad)
    if (person && person->Player &&
        std::find(players.begin(), players.end(), person) == players.end())
      players.push_back(person);
  return players;
}

std::vector<TClassDepth> SquadDepth(const TRatingStore &ratings, const TClubRecord &club) {
  const TRatingScheme &scheme = ratings.Scheme();
  const std::vector<const TStaffRecord *> players = SquadPlayers(club);
  std::vector<TClassDepth> depth(static_cast<std::size_t>(scheme.ClassCount()));
  // Done for all classes up front, so one without players still carries its index.
  for (int cls = 0; cls < scheme.ClassCount(); ++cls)
    depth[static_cast<std::size_t>(cls)].Class = cls;
  for (const TStaffRecord *person : players) {
    // Every class at once: a squad is at most 50 players, rated once each.
    const std::vector<double> rated = scheme.RateClasses(*person);
    for (int cls = 0; cls < scheme.ClassCount(); ++cls)
      if (scheme.Plays(*person->Player, cls))
        depth[static_cast<std::size_t>(cls)].Players.push_back(
            {person, rated[static_cast<std::size_t>(cls)]});
  }
  // Players were added in slot order, which a stable sort keeps among equals: A 70, B 80, C 70
  // becomes B, A, C.
  for (TClassDepth &entry : depth)
    std::stable_sort(
        entry.Players.begin(), entry.Players.end(),
        [](const TDepthPlayer &a, const TDepthPlayer &b) { return a.Rating > b.Rating; });
  return depth;
}

} // namespace talvoran
