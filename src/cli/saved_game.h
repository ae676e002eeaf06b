// Loading the saved game a command names and searching it, with --trace's
// notifications.
#pragma once

#include <cstdint>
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

// The person --staff-index names. TUsageError when index is outside the staff
// or, with playingData, when the person has no playing data.
const TStaffRecord &ChosenStaff(const TXelDatabase &database, std::int32_t index, bool playingData);

// Runs the player search over database into contents.
void SearchSavedGame(const TXelDatabase &database, const TSearchCriteria &criteria,
                     TListContents &contents, const TTrace &trace, const TCliContext &context);

} // namespace talvoran::cli
