// The search criteria flags of "talvoran-cli search", one per entry of the
// core's criteria flag table (criteria_flags.h), each value checked against
// its range or its words as it is parsed. Nation, base nation and division
// are names that need the loaded game; they are kept as text and resolved
// after the load.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "command_line.h"
#include "data/database.h"
#include "search/criteria_flags.h"

namespace talvoran::cli {

// Texts still to be matched against the loaded game, in windows-1252, by
// flag name (a flag given twice keeps its last text).
struct TCriteriaNames {
  std::map<std::string, std::string, std::less<>> Texts;
};

// Registers every criteria flag; the handlers write into criteria and names,
// which must outlive line's Parse.
void AddCriteriaFlags(TCommandLine &line, TSearchCriteria &criteria, TCriteriaNames &names);

// Sets the nation, base nation and division criteria to the first record in
// container order whose text equals the name. Throws TUsageError for a name
// that matches none.
void ResolveCriteriaNames(const TXelDatabase &database, const TCriteriaNames &names,
                          TSearchCriteria &criteria);

} // namespace talvoran::cli
