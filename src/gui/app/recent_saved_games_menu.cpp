#include "app/recent_saved_games_menu.h"

#include <QDir>
#include <QFileInfo>

namespace talvoran {

namespace {

// Widest a folder is shown, in average characters; longer ones lose their
// middle.
constexpr int FolderChars = 60;

QString Normalised(const QString &path) {
  return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
}

bool SameFile(const QString &a, const QString &b) {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
  return a.compare(b, Qt::CaseInsensitive) == 0;
#else
  return a == b;
#endif
}

// "&" marks the entry's key in a menu text; a file name's own is doubled.
QString MenuText(QString text) {
  return text.replace('&', "&&");
}

} // namespace

TRecentSavedGamesMenu::TRecentSavedGamesMenu(QWidget *parent)
    : QMenu("&Recent Saved Games", parent) {
  setObjectName("FmnuiRecentSavedGames");
  menuAction()->setObjectName("FmnuiRecentSavedGames");
  setToolTipsVisible(true);
  connect(this, &QMenu::aboutToShow, this, &TRecentSavedGamesMenu::UpdateEntries);
  UpdateEntries();
}

void TRecentSavedGamesMenu::SetPaths(const QStringList &paths) {
  Files.clear();
  // From the oldest on, so that each Add puts the more recent one on top.
  for (auto path = paths.crbegin(); path != paths.crend(); ++path)
    if (!path->isEmpty())
      Add(*path);
  // Of a list longer than the menu, the most recent ones count.
  while (Files.size() > Capacity)
    Files.removeLast();
  UpdateEntries();
}

void TRecentSavedGamesMenu::Add(const QString &path) {
  const QString file = Normalised(path);
  Files.removeIf([&file](const QString &listed) { return SameFile(listed, file); });
  Files.prepend(file);
  while (Files.size() > Capacity)
    Files.removeLast();
  UpdateEntries();
}

void TRecentSavedGamesMenu::ClearList() {
  Files.clear();
  UpdateEntries();
}

void TRecentSavedGamesMenu::UpdateEntries() {
  // The entry being chosen may be the one that led here (an open adds its
  // file; "Clear Menu" clears): the old entries go only once it is done.
  for (QAction *old : actions()) {
    removeAction(old);
    old->deleteLater();
  }
  const QFontMetrics metrics = fontMetrics();
  for (qsizetype i = 0; i < Files.size(); ++i) {
    const QString file = Files[i];
    const QFileInfo info(file);
    const QString folder =
        metrics.elidedText(QDir::toNativeSeparators(info.absolutePath()), Qt::ElideMiddle,
                           metrics.averageCharWidth() * FolderChars);
    QAction *entry = addAction(
        QString("&%1 %2   (%3)").arg(i + 1).arg(MenuText(info.fileName()), MenuText(folder)));
    entry->setObjectName(QString("FmnuiRecent%1").arg(i + 1));
    const bool there = info.isFile();
    entry->setEnabled(there);
    entry->setToolTip(there ? file : file + " (not found)");
    connect(entry, &QAction::triggered, this, [this, file] { emit OpenRequested(file); });
  }
  addSeparator();
  QAction *clearMenu = addAction("&Clear Menu");
  clearMenu->setObjectName("FmnuiClearRecent");
  connect(clearMenu, &QAction::triggered, this, &TRecentSavedGamesMenu::ClearList);
  menuAction()->setEnabled(!Files.isEmpty());
}

} // namespace talvoran
