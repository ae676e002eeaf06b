// The main window's settings: placement, folders, the scout-list option, the
// column layout and the recent saved games, restored when the window is
// created and stored when it closes (settings_values.h has the rules for
// each value).
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSettings>

#include <algorithm>

#include "app/main_window.h"
#include "app/recent_saved_games_menu.h"
#include "common/design_metrics.h"
#include "list/player_list_view.h"
#include "progress/progress_columns.h"
#include "settings/settings_store.h"
#include "settings/settings_values.h"

namespace talvoran {

namespace {

// A stored size must give a window that can be seen at all.
int SizeOr(const std::optional<int> &stored, int fallback) {
  return stored && *stored > 0 ? *stored : fallback;
}

Qt::WindowStates StateFromStored(const std::optional<int> &stored) {
  switch (stored.value_or(0)) {
  case 1:
    return Qt::WindowMinimized;
  case 2:
    return Qt::WindowMaximized;
  default:
    return Qt::WindowNoState;
  }
}

int StoredState(Qt::WindowStates state) {
  if (state & Qt::WindowMinimized)
    return 1;
  if (state & Qt::WindowMaximized)
    return 2;
  return 0;
}

} // namespace

void TMainWindow::RestoreSettings() {
  TStoredSettings stored;
  if (Settings.Program)
    stored = ReadStoredSettings(*Settings.Program);

  // The default size grows with the font as the default column widths do, so
  // that the default columns fit; a stored size is used as it stands.
  const QFontMetrics metrics = Parts.ListView->header()->fontMetrics();
  QRect bounds(0, 0, SizeOr(stored.WindowWidth, DesignPixels(DefaultWindowWidth, metrics)),
               SizeOr(stored.WindowHeight, DesignPixels(DefaultWindowHeight, metrics)));
  if (stored.WindowLeft && stored.WindowTop) {
    bounds.moveTopLeft(QPoint(*stored.WindowLeft, *stored.WindowTop));
  } else if (const QScreen *screen = QGuiApplication::primaryScreen()) {
    // Integer division truncates toward zero, as the centring rule wants.
    const QRect area = screen->geometry();
    bounds.moveTopLeft(QPoint((area.width() - bounds.width()) / 2 + area.left(),
                              (area.height() - bounds.height()) / 2 + area.top()));
  }
  setGeometry(bounds);
  setWindowState(StateFromStored(stored.WindowState));

  Interested = stored.Interested.value_or(false);
  const TFolders folders = WithFallbackFolders({stored.GameDir, stored.SaveDir},
                                               Settings.Installation.get(), DocumentsFolder());
  GameDir = folders.GameDir;
  SaveDir = folders.SaveDir;
  Parts.RecentMenu->SetPaths(stored.RecentSavedGames);

  QHeaderView &header = *Parts.ListView->header();
  if (header.count() == ColumnCount)
    ApplyColumnLayout(header, WithStoredColumns(CaptureColumnLayout(header), stored.Columns));
  if (Settings.Program)
    ReadProgressLayout(*Settings.Program);
}

// The progress columns are stored after the 76 under the numbers that
// follow theirs, only once they have been shown.
void TMainWindow::ReadProgressLayout(QSettings &settings) {
  settings.beginGroup(SettingsColumnsGroup);
  TProgressLayout layout;
  bool complete = true;
  for (int i = 0; i < ProgressColumnCount && complete; ++i) {
    const QString n = QString::number(ColumnCount + i);
    bool position = false, width = false;
    layout[i].Position = settings.value("Position" + n).toInt(&position);
    layout[i].Width = std::clamp(settings.value("Width" + n).toInt(&width), MinimumColumnWidth,
                                 MaximumColumnWidth);
    layout[i].Visible = settings.value("Visible" + n, 1).toInt() != 0;
    complete = position && width;
  }
  settings.endGroup();
  if (complete)
    ProgressLayout = layout;
}

void TMainWindow::WriteProgressLayout(QSettings &settings) {
  CaptureProgressLayout();
  if (!ProgressLayout)
    return;
  settings.beginGroup(SettingsColumnsGroup);
  for (int i = 0; i < ProgressColumnCount; ++i) {
    const QString n = QString::number(ColumnCount + i);
    settings.setValue("Position" + n, (*ProgressLayout)[i].Position);
    settings.setValue("Width" + n, (*ProgressLayout)[i].Width);
    settings.setValue("Visible" + n, (*ProgressLayout)[i].Visible ? 1 : 0);
  }
  settings.endGroup();
  settings.sync();
}

void TMainWindow::StoreSettings() {
  QHeaderView &header = *Parts.ListView->header();
  if (!Settings.Program || header.count() < ColumnCount)
    return;
  TSettingsSnapshot snapshot;
  snapshot.WindowState = StoredState(windowState());
  // The bounds the window returns to when it is neither maximised nor
  // minimised, so that a maximised window comes back maximised over its
  // normal place.
  snapshot.NormalBounds =
      snapshot.WindowState == 0 && !isFullScreen() ? geometry() : normalGeometry();
  snapshot.Interested = Interested;
  snapshot.GameDir = GameDir;
  snapshot.SaveDir = SaveDir;
  snapshot.Columns = CaptureColumnLayout(header);
  snapshot.RecentSavedGames = Parts.RecentMenu->Paths();
  WriteSettings(*Settings.Program, snapshot);
  StoreRatingProfile();
  WriteProgressLayout(*Settings.Program);
}

} // namespace talvoran
