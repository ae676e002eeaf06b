// The same list the tool builds, built here through the core, so that its
// outputs can be compared with what the desktop program's writers produce.
#pragma once

#include <memory>
#include <string>

#include "data/database.h"
#include "results/list_contents.h"
#include "search/search_criteria.h"

namespace talvoran::clitest {

struct TLoadedList {
  std::unique_ptr<TXelDatabase> Database;
  std::unique_ptr<TRatingStore> Ratings;
  std::unique_ptr<TListContents> Contents;
};

// Loads path and runs the player search with criteria; numbers formatted as
// in the C locale.
TLoadedList SearchInProcess(const std::string &path, const TSearchCriteria &criteria = {});

} // namespace talvoran::clitest
