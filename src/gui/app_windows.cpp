#include "app_windows.h"

#include "club_dialog.h"
#include "options_dialog.h"
#include "player_window.h"

#include "player_search_dialog.h"

namespace talvoran {

TAppWindows::TAppWindows(TSettingsStores settings)
    : MainWindow(std::make_unique<TFfrmMain>(nullptr, std::move(settings))) {
  TFfrmMain::TWindows windows;
  windows.Options = new TFfrmOptions(MainWindow.get());
  windows.PSearch = new TFfrmPSearch(MainWindow.get());
  windows.Club = new TFfrmClub(MainWindow.get());
  windows.Player = new TFfrmPlayer(MainWindow.get());
  MainWindow->SetWindows(windows);
}

TAppWindows::~TAppWindows() = default;

} // namespace talvoran
