// The main window's settings: placement, folders, the scout-list option and
// the column layout.
#include <QGuiApplication>
#include <QScreen>

#include "main_window.h"

namespace talvoran {

void TFfrmMain::RestoreSettings() {
  // Hook: reading the stored settings comes with settings persistence; until
  // then every start uses the defaults, centred on the screen.
  resize(796, 425);
  if (const QScreen *screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move((area.width() - width()) / 2 + area.left(), (area.height() - height()) / 2 + area.top());
  }
}

void TFfrmMain::StoreSettings() {
  // Hook: writing the settings comes with settings persistence.
}

} // namespace talvoran
