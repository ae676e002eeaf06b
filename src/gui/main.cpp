// Talvoran's start: the application's name and title, the five windows, an
// optional saved game named on the command line (opened right after the
// window shows, the way Open does), and the event loop.
#include <QApplication>
#include <QStringList>
#include <QTimer>

#include "app_windows.h"

int main(int argc, char *argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Talvoran 2.00");
  QApplication::setOrganizationName("Kelvary");

  talvoran::TAppWindows windows(talvoran::TSettingsStores::ForCurrentUser());
  talvoran::TFfrmMain &main = windows.Main();
  main.show();

  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) {
    const QString path = arguments.at(1);
    QTimer::singleShot(0, &main, [&main, path] { main.OpenFile(path); });
  }
  return QApplication::exec();
}
