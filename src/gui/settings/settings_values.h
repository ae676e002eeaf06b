// The main window's settings as they are stored, and the rules for reading
// them, writing them and finding the two folders when they are not set.
//
// Every value is read on its own: a missing value, or one that does not read
// as its type (a text where a number belongs), is absent and leaves its
// default in place; no other value is affected. A column's three values form
// one unit read in the order position, width, visibility that stops at the
// first absent one, so a column whose width is missing keeps its stored
// position but its current width and visibility.
//
// The columns are stored in the group "Columns/Players" under their numbers
// (list_columns.h): "Position" + number, "Width" + number, "Visible" +
// number, the list's own 76 always, a further column once it has been laid
// out (shown, or read from the settings).
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

#include "list/column_layout.h"
#include "settings/user_settings.h"

class QSettings;

namespace talvoran {

// The window's width and height when none are stored.
inline constexpr int DefaultWindowWidth = 796;
inline constexpr int DefaultWindowHeight = 425;

// The group that holds the recent saved games, most recent first, as the
// texts "File0", "File1" ... (one value per file, as the columns' values).
inline constexpr auto RecentSavedGamesGroup = "RecentSavedGames";
inline constexpr int RecentSavedGamesStored = 8;

struct TStoredSettings {
  std::optional<int> WindowWidth;
  std::optional<int> WindowHeight;
  std::optional<int> WindowLeft;
  std::optional<int> WindowTop;
  std::optional<int> WindowState; // 0 normal, 1 minimised, 2 maximised
  std::optional<bool> Interested;
  std::optional<bool> CsvUtf8;
  std::optional<bool> ShortMoney; // "ShortMoney": Value and Wage as "£1.65M"
  QString GameDir;                // empty when absent
  QString SaveDir;
  // "MyClubPlace" and "MyClubName", read together: none unless both are
  // there and the place is not negative.
  TMyClub MyClub;
  TColumnLayout Columns;        // an entry for every column number
  QStringList RecentSavedGames; // the texts found, in their order
};

TStoredSettings ReadStoredSettings(QSettings &settings);

// What the main window stores when it closes.
struct TSettingsSnapshot {
  int WindowState = 0;
  QRect NormalBounds; // the window's bounds when neither maximised nor minimised
  bool Interested = false;
  bool CsvUtf8 = false; // stored only when set, so the default leaves no trace
  // Written once it is on or was stored before: a user who never turned it
  // on keeps exactly the settings he had.
  bool ShortMoney = false;
  QString GameDir;
  QString SaveDir;
  TMyClub MyClub;               // stored only when chosen
  TColumnLayout Columns;        // the entries that are complete are written
  QStringList RecentSavedGames; // replaces whatever was stored
};

// Writes every value; false (and possibly nothing written) when the settings
// cannot be written.
bool WriteSettings(QSettings &settings, const TSettingsSnapshot &snapshot);

// The two folders after the fallback: an empty GameDir becomes the game's
// installation folder ("Location" of installation), an empty SaveDir that
// folder's "Search" subfolder; whatever is still empty becomes
// lastResort. installation may be null (no installation entry).
struct TFolders {
  QString GameDir;
  QString SaveDir;
};
TFolders WithFallbackFolders(TFolders folders, const QSettings *installation,
                             const QString &lastResort);

// Where the dialogs start while no folder is set: the user's documents
// folder (the home folder where the platform names none), in native
// separators and ending in one.
QString DocumentsFolder();

} // namespace talvoran
