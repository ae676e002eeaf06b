#include "app/app_windows.h"

#include "details/player_window.h"
#include "settings/preferences_dialog.h"
#include "team/club_dialog.h"

#include "search/player_search_dialog.h"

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
