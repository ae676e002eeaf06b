// Loading the saved game a command names and searching it, with --trace's
// notifications.
#pragma once

#include <string>

#include "cli_context.h"
#include "data/database.h"
#include "results/list_contents.h"
#include "search/search_criteria.h"
#include "trace.h"

namespace talvoran::cli {

// Loads path (UTF-8) into database. Throws TRunFailure with the loader's reason when
// the load fails.
void LoadSavedGame(TXelDatabase &database, const std::string &path, const TTrace &trace,
                   const TCliContext &context);

// Runs the player search over database into contents.
void SearchSavedGame(const TXelDatabase &database, const TSearchCriteria &criteria,
                     TListContents &contents, const TTrace &trace, const TCliContext &context);

} // namespace talvoran::cli
