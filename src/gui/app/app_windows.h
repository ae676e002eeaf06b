// TAppWindows: the program as it runs: the game session, the user's
// settings and the main window, which creates the other four windows
// (preferences, player search, club chooser, player details) after itself.
// The session and the settings outlive the windows.
#pragma once

#include <memory>

#include "app/main_window.h"

namespace talvoran {

class TGameSession;
class TUserSettings;

class TAppWindows {
public:
  // settings: handed to the main window (none: defaults, nothing stored).
  explicit TAppWindows(TSettingsStores settings = {});
  ~TAppWindows();

  TMainWindow &Main() const { return *MainWindow; }
  TGameSession &Session() const { return *Game; }
  const TMainWindow::TDialogs &Dialogs() const { return MainWindow->Windows(); }

private:
  std::unique_ptr<TGameSession> Game;
  std::unique_ptr<TUserSettings> User;
  std::unique_ptr<TMainWindow> MainWindow; // declared last: gone first
};

} // namespace talvoran
