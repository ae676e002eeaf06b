// Talvoran's start: the application's name and title, the five windows, an
// optional saved game named on the command line (opened right after the
// window shows, the way Open does), and the event loop. --version is
// answered before Qt starts, so that it works without a display.
#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWindow>

#include <iostream>
#include <string_view>

#include "app/app_windows.h"
#include "app/open_command.h"
#include "settings/settings_store.h"
#include "talvoran_version.h"

int main(int argc, char *argv[]) {
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::cout << talvoran::VersionText("talvoran");
    return 0;
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName(talvoran::SettingsApplication());
  QApplication::setOrganizationName(talvoran::SettingsOrganisation);
  // Lets the desktop match the window to its entry (and so to its icon).
  QGuiApplication::setDesktopFileName(QString::fromUtf8(talvoran::DesktopId));

  talvoran::TAppWindows windows(talvoran::TSettingsStores::ForCurrentUser());
  talvoran::TMainWindow &main = windows.Main();
  main.show();

  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) {
    // Loading blocks the event loop; start only once the window is on the
    // screen, so the user sees the progress instead of an empty screen (or
    // after two seconds, should the window never be exposed, e.g. minimised).
    const QString path = arguments.at(1);
    auto *waitForWindow = new QTimer(&main);
    waitForWindow->setInterval(20);
    QObject::connect(waitForWindow, &QTimer::timeout, &main,
                     [&main, path, waitForWindow, tries = 0]() mutable {
                       const QWindow *window = main.windowHandle();
                       if ((!window || !window->isExposed()) && ++tries < 100)
                         return;
                       waitForWindow->stop();
                       waitForWindow->deleteLater();
                       main.Commands().Open->OpenFile(path);
                     });
    waitForWindow->start();
  }
  return QApplication::exec();
}
