// TAppWindows: the program's five windows, created in the order the program
// starts them: the main window, then the preferences dialog, the player
// search dialog, the club chooser and the player details window. The dialogs
// are Qt children of the main window (so it owns them and they stand over
// it); the main window reaches them through the pointers it is given.
#pragma once

#include <memory>

#include "app/main_window.h"

namespace talvoran {

class TAppWindows {
public:
  // settings: handed to the main window (none: defaults, nothing stored).
  explicit TAppWindows(TSettingsStores settings = {});
  ~TAppWindows();

  TMainWindow &Main() const { return *MainWindow; }
  const TMainWindow::TDialogs &Dialogs() const { return MainWindow->Dialogs(); }

private:
  std::unique_ptr<TMainWindow> MainWindow;
};

} // namespace talvoran
