// The main window's settings: placement, folders, the scout-list option, the
// column layout, the recent saved games, the rating profile and the
// shortlists' panel, mark and list used last, restored
// when the window is created and stored when it closes (settings_values.h
// has the rules for each value).
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSettings>

#include "app/game_session.h"
#include "app/main_window.h"
#include "app/recent_saved_games_menu.h"
#include "common/design_metrics.h"
#include "dialogs/window_placement.h"
#include "list/player_list_view.h"
#include "profiles/rating_profiles_command.h"
#include "settings/settings_store.h"
#include "settings/settings_values.h"
#include "settings/user_settings.h"
#include "shortlists/shortlists_command.h"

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
  // A window that would stand on no screen comes onto one; the settings
  // keep what they hold until the user moves it (StoreSettings).
  const bool anyStored =
      stored.WindowLeft || stored.WindowTop || stored.WindowWidth || stored.WindowHeight;
  const QRect placed = anyStored ? PlaceOnAScreen(bounds) : bounds;
  Placement = placed == bounds ? TPlacement{} : TPlacement{bounds, placed};
  setGeometry(placed);
  setWindowState(StateFromStored(stored.WindowState));

  User.SetInterested(stored.Interested.value_or(false));
  User.SetCsvUtf8(stored.CsvUtf8.value_or(false));
  User.SetShortMoney(stored.ShortMoney.value_or(false));
  Game.SetShortMoney(User.ShortMoney());
  User.SetMyClub(stored.MyClub);
  const TFolders folders = WithFallbackFolders({stored.GameDir, stored.SaveDir},
                                               Settings.Installation.get(), DocumentsFolder());
  User.SetGameDir(folders.GameDir);
  User.SetSaveDir(folders.SaveDir);
  Parts.RecentMenu->SetPaths(stored.RecentSavedGames);
  Parts.ListView->SetColumnLayout(stored.Columns);
  if (Settings.Program) {
    Parts.Commands.RatingProfiles->Restore(*Settings.Program);
    Parts.Commands.Shortlists->Restore(*Settings.Program);
  }
}

void TMainWindow::StoreSettings() {
  if (!Settings.Program)
    return;
  TSettingsSnapshot snapshot;
  snapshot.WindowState = StoredState(windowState());
  // The bounds the window returns to when it is neither maximised nor
  // minimised, so that a maximised window comes back maximised over its
  // normal place.
  snapshot.NormalBounds =
      snapshot.WindowState == 0 && !isFullScreen() ? geometry() : normalGeometry();
  if (Placement.Placed.isValid() && snapshot.NormalBounds == Placement.Placed)
    snapshot.NormalBounds = Placement.Stored;
  snapshot.Interested = User.Interested();
  snapshot.CsvUtf8 = User.CsvUtf8();
  snapshot.ShortMoney = User.ShortMoney();
  snapshot.GameDir = User.GameDir();
  snapshot.SaveDir = User.SaveDir();
  snapshot.MyClub = User.MyClub();
  snapshot.Columns = Parts.ListView->ColumnLayout();
  snapshot.RecentSavedGames = Parts.RecentMenu->Paths();
  WriteSettings(*Settings.Program, snapshot);
  Parts.Commands.RatingProfiles->Store(*Settings.Program);
  Parts.Commands.Shortlists->Store(*Settings.Program);
}

} // namespace talvoran
