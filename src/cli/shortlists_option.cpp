/*
 * Picks where shortlists are read and written: the folder given on the command line, else the
 * desktop program's own. Library reads the parsed value, so call it after Parse.
 */
#include "shortlists_option.h"

#include "platform/app_data_folder.h"
#include "talvoran_version.h"

namespace talvoran::cli {

void TShortlistsOption::AddFlag(TCommandLine &line) {
  line.AddPath("shortlists", [this](const std::filesystem::path &path) { Folder = path; });
}

TShortlistLibrary TShortlistsOption::Library() const {
  if (Folder)
    return TShortlistLibrary(TUserFileFolder(*Folder));
  return TShortlistLibrary(
      TUserFileFolder(platform::ApplicationDataFolder(SettingsOrganisationName, SettingsName),
                      TUserFileKind::Shortlists));
}

} // namespace talvoran::cli
