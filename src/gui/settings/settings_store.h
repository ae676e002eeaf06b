// TSettingsStores: where the main window keeps its settings between runs and
// where it looks for the game's installation folder.
//
// Program is the current user's settings of this program (on Windows the
// registry key HKEY_CURRENT_USER\Software\Kelvary\Talvoran 2.00, elsewhere
// Qt's per-user settings file for that organisation and application; the
// application's name is talvoran_version.h's SettingsName).
// Installation is the game's installation entry, read only for its
// "Location" value: a machine-wide setting written by the game's installer
// (on Windows HKEY_LOCAL_MACHINE\Software\Kelvary\Xel, elsewhere Qt's
// system-wide settings file for organisation "Kelvary", application "Xel").
//
// A store left empty is simply not there: without Program nothing is read
// (every value takes its default) and nothing is stored; without
// Installation the folders fall back to the user's documents folder. A window
// built without stores (as the tests build most windows) therefore never
// touches the user's real settings.
#pragma once

#include <QSettings>

#include <QString>

#include <memory>
#include <string_view>

#include "talvoran_version.h"

namespace talvoran {

// The program's own settings.
inline constexpr auto SettingsOrganisation = "Kelvary";
static_assert(std::string_view(SettingsOrganisation) == SettingsOrganisationName);
inline QString SettingsApplication() {
  return QString::fromUtf8(SettingsName.data(), static_cast<qsizetype>(SettingsName.size()));
}
// The group below the program's settings that holds the result list's
// column layout.
inline constexpr auto SettingsColumnsGroup = "Columns/Players";

// The game's installation entry and the value naming its folder.
inline constexpr auto InstallationOrganisation = "Kelvary";
inline constexpr auto InstallationApplication = "Xel";
inline constexpr auto InstallationLocationValue = "Location";

struct TSettingsStores {
  std::unique_ptr<QSettings> Program;
  std::unique_ptr<QSettings> Installation;

  // The real stores of the user running the program.
  static TSettingsStores ForCurrentUser();
};

} // namespace talvoran
