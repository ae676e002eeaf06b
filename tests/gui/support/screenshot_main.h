// How a window test that can also take screenshots runs (registered with
// TALVORAN_GUI_TEST_RUN): "--screenshot FOLDER" saves them with
// saveScreenshots instead of testing.
#pragma once

#include <QApplication>
#include <QStringList>
#include <QTest>

namespace talvoran::testing {

template <typename TTest>
int RunTestOrScreenshots(int argc, char **argv, int (*saveScreenshots)(const QString &folder)) {
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  const auto screenshot = args.indexOf("--screenshot");
  if (screenshot >= 0 && screenshot + 1 < args.size())
    return saveScreenshots(args[screenshot + 1]);
  TTest test;
  return QTest::qExec(&test, argc, argv);
}

} // namespace talvoran::testing
