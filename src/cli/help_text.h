// The --help texts: one for the tool, one per command.
#pragma once

#include <string>
#include <string_view>

namespace talvoran::cli {

std::string ToolHelp();
// The help of the named command; empty for an unknown name.
std::string CommandHelp(std::string_view command);

} // namespace talvoran::cli
