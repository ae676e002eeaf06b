/*
 * Moves the main window's settings between a QSettings store and plain structs, and fills in
 * folders the user never set. Reading goes through small helpers that check a value's type and
 * report a missing or unfit one as absent, so the caller's defaults survive. Writing uses the same
 * keys and the same number suffixes as reading, so a key changed on one side has to change on the
 * other. WithFallbackFolders works on the folders alone and stores nothing.
 */
#include "settings/settings_values.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include "common/folder_paths.h"
#include "list/list_columns.h"
#include "settings/settings_store.h"

namespace talvoran {

namespace {

// toInt also converts digits held as text, as settings files deliver them: "796" gives 796, while
// "wide" clears ok and counts as absent.
std::optional<int> ReadInt(const QSettings &settings, const QString &key) {
  const QVariant value = settings.value(key);
  if (!value.isValid())
    return std::nullopt;
  bool ok = false;
  const int number = value.toInt(&ok);
  return ok ? std::optional<int>(number) : std::nullopt;
}

// Flags are stored as 1 or 0 and read as true when not 0; a "true" or
// "false" written by other tools counts as well.
std::optional<bool> ReadFlag(const QSettings &settings, const QString &key) {
  // The words are tried before the number because toInt fails on them: " TRUE " is trimmed and
  // matches, whereas "1" or "2" falls through to ReadInt and becomes true.
  const QVariant value = settings.value(key);
  if (value.typeId() == QMetaType::Bool)
    return value.toBool();
  if (value.typeId() == QMetaType::QString) {
    const QString text = value.toString().trimmed();
    if (text.compare("true", Qt::CaseInsensitive) == 0)
      return true;
    if (text.compare("false", Qt::CaseInsensitive) == 0)
      return false;
  }
  const std::optional<int> number = ReadInt(settings, key);
  return number ? std::optional<bool>(*number != 0) : std::nullopt;
}

// A value of another type gives the same empty text as a missing one, so callers test for empty
// alone.
QString ReadText(const QSettings &settings, const QString &key) {
  const QVariant value = settings.value(key);
  return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

// Numbered("Width", 3) gives "Width3".
QString Numbered(const char *name, int number) {
  return QString::fromLatin1(name) + QString::number(number);
}

} // namespace

TStoredSettings ReadStoredSettings(QSettings &settings) {
  TStoredSettings stored;
  stored.WindowWidth = ReadInt(settings, "WindowWidth");
  stored.WindowHeight = ReadInt(settings, "WindowHeight");
  stored.WindowLeft = ReadInt(settings, "WindowLeft");
  stored.WindowTop = ReadInt(settings, "WindowTop");
  stored.WindowState = ReadInt(settings, "WindowState");
  stored.Interested = ReadFlag(settings, "Interested");
  stored.CsvUtf8 = ReadFlag(settings, "CsvUtf8");
  stored.ShortMoney = ReadFlag(settings, "ShortMoney");
  stored.GameDir = ReadText(settings, "GameDir");
  stored.SaveDir = ReadText(settings, "SaveDir");
  const std::optional<int> clubPlace = ReadInt(settings, "MyClubPlace");
  const QString clubName = ReadText(settings, "MyClubName");
  // If either half fails the test, MyClub keeps its default Place of -1, which means no club.
  if (clubPlace && *clubPlace >= 0 && !clubName.isEmpty())
    stored.MyClub = {*clubPlace, clubName};

  settings.beginGroup(SettingsColumnsGroup);
  stored.Columns.resize(ListColumnNumbers);
  for (int number = 0; number < ListColumnNumbers; ++number) {
    TColumnState &entry = stored.Columns[static_cast<std::size_t>(number)];
    entry.Position = ReadInt(settings, Numbered("Position", number));
    if (!entry.Position)
      continue;
    entry.Width = ReadInt(settings, Numbered("Width", number));
    if (!entry.Width)
      continue;
    entry.Visible = ReadFlag(settings, Numbered("Visible", number));
  }
  // Groups nest: without this the recent files would be looked up below "Columns/Players".
  settings.endGroup();

  settings.beginGroup(RecentSavedGamesGroup);
  for (int file = 0; file < RecentSavedGamesStored; ++file) {
    const QString path = ReadText(settings, Numbered("File", file));
    // Gaps close up: with "File0" and "File2" stored, the list has two entries.
    if (!path.isEmpty())
      stored.RecentSavedGames << path;
  }
  settings.endGroup();
  return stored;
}

bool WriteSettings(QSettings &settings, const TSettingsSnapshot &snapshot) {
  // Tested before the first setValue, so a read-only store is left without pending changes.
  if (!settings.isWritable())
    return false;
  settings.setValue("WindowState", snapshot.WindowState);
  settings.setValue("WindowHeight", snapshot.NormalBounds.height());
  settings.setValue("WindowWidth", snapshot.NormalBounds.width());
  settings.setValue("WindowTop", snapshot.NormalBounds.top());
  settings.setValue("WindowLeft", snapshot.NormalBounds.left());
  settings.setValue("Interested", snapshot.Interested ? 1 : 0);
  if (snapshot.CsvUtf8)
    settings.setValue("CsvUtf8", 1);
  else
    settings.remove("CsvUtf8");
  // If the key is absent and the option off, nothing is written; if 1 was stored and the option is
  // now off, 0 replaces it.
  if (snapshot.ShortMoney || settings.contains("ShortMoney"))
    settings.setValue("ShortMoney", snapshot.ShortMoney ? 1 : 0);
  settings.setValue("GameDir", snapshot.GameDir);
  settings.setValue("SaveDir", snapshot.SaveDir);
  if (snapshot.MyClub.Chosen()) {
    settings.setValue("MyClubPlace", snapshot.MyClub.Place);
    settings.setValue("MyClubName", snapshot.MyClub.ShortName);
  } else {
    // Both keys go, or the next start would bring back the club that was given up.
    settings.remove("MyClubPlace");
    settings.remove("MyClubName");
  }

  settings.beginGroup(SettingsColumnsGroup);
  for (std::size_t number = 0; number < snapshot.Columns.size(); ++number) {
    const TColumnState &state = snapshot.Columns[number];
    // The dereferences below rely on this test. A skipped column keeps what was stored for it
    // earlier, since the group is not cleared first.
    if (!state.Complete())
      continue;
    const int n = static_cast<int>(number);
    settings.setValue(Numbered("Position", n), *state.Position);
    settings.setValue(Numbered("Width", n), *state.Width);
    settings.setValue(Numbered("Visible", n), *state.Visible ? 1 : 0);
  }
  settings.endGroup();

  // A shorter list (or "Clear Menu") leaves no older files behind.
  settings.remove(RecentSavedGamesGroup);
  settings.beginGroup(RecentSavedGamesGroup);
  for (qsizetype file = 0; file < snapshot.RecentSavedGames.size(); ++file)
    settings.setValue(Numbered("File", static_cast<int>(file)), snapshot.RecentSavedGames[file]);
  settings.endGroup();
  // setValue only queues the change; sync writes it out now, so that status can report a failed
  // write to the caller.
  settings.sync();
  return settings.status() == QSettings::NoError;
}

TFolders WithFallbackFolders(TFolders folders, const QSettings *installation,
                             const QString &lastResort) {
  // Each folder is judged on its own. With Location "C:\Game" and both empty, they become
  // "C:\Game" and "C:\Game\Search"; a GameDir already set stays while SaveDir is still filled in.
  if (installation && (folders.GameDir.isEmpty() || folders.SaveDir.isEmpty())) {
    const QString location = ReadText(*installation, InstallationLocationValue);
    if (!location.isEmpty()) {
      if (folders.GameDir.isEmpty())
        folders.GameDir = location;
      if (folders.SaveDir.isEmpty())
        folders.SaveDir = WithTrailingSeparator(location) + "Search";
    }
  }
  if (folders.GameDir.isEmpty())
    folders.GameDir = lastResort;
  if (folders.SaveDir.isEmpty())
    folders.SaveDir = lastResort;
  return folders;
}

QString DocumentsFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty())
    folder = QDir::homePath();
  return WithTrailingSeparator(QDir::toNativeSeparators(folder));
}

} // namespace talvoran
