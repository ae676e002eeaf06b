// --shortlists DIR, the option of every command that reads or writes the
// user's shortlists: the folder of their files. Without it, the folder the
// desktop program keeps them in ("shortlists" in its application data
// folder, platform/app_data_folder.h), so both see the same lists.
#pragma once

#include <filesystem>
#include <optional>

#include "command_line.h"
#include "shortlist/shortlist_library.h"

namespace talvoran::cli {

class TShortlistsOption {
public:
  // Registers --shortlists DIR on line; this object must outlive line's
  // Parse.
  void AddFlag(TCommandLine &line);

  TShortlistLibrary Library() const;

private:
  std::optional<std::filesystem::path> Folder;
};

} // namespace talvoran::cli
