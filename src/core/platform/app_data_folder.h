// Where the desktop program keeps the user's own files (rating profiles,
// saved searches, shortlists): the folder Qt calls the application's data
// location, so that the command-line tool, which has no Qt, finds the same
// files. On Windows the user's roaming application data folder
// (%APPDATA%\<organisation>\<application>); elsewhere $XDG_DATA_HOME (when
// set and not empty) or ~/.local/share, then /<organisation>/<application>.
#pragma once

#include <filesystem>
#include <string_view>

namespace talvoran::platform {

// organisation and application are UTF-8; the folder may not exist yet.
std::filesystem::path ApplicationDataFolder(std::string_view organisation,
                                            std::string_view application);

} // namespace talvoran::platform
