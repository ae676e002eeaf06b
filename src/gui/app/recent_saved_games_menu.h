// TRecentSavedGamesMenu: File > Recent Saved Games (FmnuiRecentSavedGames),
// the last eight saved games opened successfully, most recent first, then
// "Clear Menu". An entry shows its number, the file's name and its folder;
// choosing it asks for that file to be opened (OpenRequested), as the open
// dialog's choice would be. A file that is not there when the menu opens
// keeps its place but its entry is disabled, since a saved game on a
// removable drive or a network folder comes back when that is connected
// again. The menu's own item is disabled while the list is empty.
//
// Files are kept as absolute paths in native separators; one file is never
// listed twice (letter case counts only where the file system's does).
#pragma once

#include <QMenu>
#include <QStringList>

namespace talvoran {

class TRecentSavedGamesMenu : public QMenu {
  Q_OBJECT
public:
  static constexpr int Capacity = 8;

  explicit TRecentSavedGamesMenu(QWidget *parent = nullptr);

  // Replaces the list with paths (most recent first) as far as they fit,
  // leaving out empty paths and repeats.
  void SetPaths(const QStringList &paths);
  const QStringList &Paths() const { return Files; }
  // path goes to the top; a file listed already moves there, and the oldest
  // beyond the capacity goes.
  void Add(const QString &path);
  void ClearList();

  // Rebuilds the entries; done each time the menu is about to show, so that
  // each entry's state is the file's state then.
  void UpdateEntries();

signals:
  void OpenRequested(const QString &path);

private:
  void UpdateMenuItem();

  QStringList Files;
};

} // namespace talvoran
