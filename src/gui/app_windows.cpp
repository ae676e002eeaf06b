/*
 * Builds the main window first, because each dialog takes it as parent, then hands the four
 * dialogs over through SetDialogs. The parent owns them, so the plain new needs no delete here.
 */
#include "app_windows.h"

#include "club_dialog.h"
#include "player_window.h"
#include "preferences_dialog.h"

#include "player_search_dialog.h"

namespace talvoran {

TAppWindows::TAppWindows(TSettingsStores settings)
    : MainWindow(std::make_unique<TMainWindow>(nullptr, std::move(settings))) {
  TMainWindow::TDialogs windows;
  windows.Preferences = new TPreferencesDialog(MainWindow.get());
  windows.PlayerSearch = new TPlayerSearchDialog(MainWindow.get());
  windows.Club = new TClubDialog(MainWindow.get());
  windows.Player = new TPlayerWindow(MainWindow.get());
  MainWindow->SetDialogs(windows);
}

TAppWindows::~TAppWindows() = default;

} // namespace talvoran
