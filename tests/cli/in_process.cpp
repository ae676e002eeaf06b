/*
 * Loads a save and runs the player search over it, building each object from the one before:
 * database, ratings, list contents, search. A failed load throws std::runtime_error with the path
 * and the loader's reason.
 */
#include "in_process.h"

#include <stdexcept>

#include "search/player_search.h"

namespace talvoran::clitest {

TLoadedList SearchInProcess(const std::string &path, const TSearchCriteria &criteria) {
  TLoadedList list;
  list.Database = std::make_unique<TXelDatabase>();
  if (!list.Database->Load(path))
    throw std::runtime_error("cannot load " + path + ": " + list.Database->ErrorReason());
  list.Ratings = std::make_unique<TRatingStore>(*list.Database);
  list.Contents = std::make_unique<TListContents>(*list.Ratings, TNumberFormat{".", ""});
  TPlayerSearch search(*list.Database, *list.Contents);
  search.Execute(criteria);
  return list;
}

} // namespace talvoran::clitest
