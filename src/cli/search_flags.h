// The search criteria flags of "talvoran-cli search": one flag per value of
// TSearchCriteria, checked against the dialog's ranges as they are parsed.
// The position and the 48 attribute flags are derived from the search
// engine's tables (--goalkeeper, --min-long-shots ...). Nation, base nation
// and division are names that need the loaded game; they are kept as text
// and resolved after the load.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "command_line.h"
#include "data/database.h"
#include "search/search_criteria.h"

namespace talvoran::cli {

// Texts still to be matched against the loaded game, in windows-1252.
struct TCriteriaNames {
  std::optional<std::string> Nation;   // a nation's ShortName
  std::optional<std::string> Based;    // a nation's ShortName
  std::optional<std::string> Division; // a division's Name
};

// Registers every criteria flag; the handlers write into criteria and names,
// which must outlive line's Parse.
void AddCriteriaFlags(TCommandLine &line, TSearchCriteria &criteria, TCriteriaNames &names);

// Sets the nation, base nation and division criteria to the first record in
// container order whose text equals the name. Throws TUsageError for a name
// that matches none.
void ResolveCriteriaNames(const TXelDatabase &database, const TCriteriaNames &names,
                          TSearchCriteria &criteria);

// "LongShots" -> "long-shots".
std::string KebabCase(std::string_view fieldName);

} // namespace talvoran::cli
