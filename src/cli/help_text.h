// The --help texts, built from the command table (commands.h): the tool's
// list of commands, each command's own text, and the parts several commands'
// texts share.
#pragma once

#include <string>
#include <string_view>

namespace talvoran::cli {

std::string ToolHelp();
// The help of the named command; empty for an unknown name.
std::string CommandHelp(std::string_view command);

// Shared parts of the commands' texts, each ending with a line break.
// "--profile FILE" and what it does.
std::string ProfileOptionHelp();
// The output options of a list (search, team), then --profile.
std::string ListOptionsHelp();
// The search criteria, for search and progress.
std::string SearchCriteriaHelp();

} // namespace talvoran::cli
