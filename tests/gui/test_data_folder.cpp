// The command-line tool finds the user's files (shortlists) in the desktop
// program's data folder without Qt: the core's folder must be the one Qt
// gives the program, for whatever the environment says.
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

#include "common/folder_paths.h"
#include "gui_test_main.h"
#include "platform/app_data_folder.h"
#include "settings/settings_store.h"

using namespace talvoran;

class TestDataFolder : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    QCoreApplication::setApplicationName(SettingsApplication());
    QCoreApplication::setOrganizationName(SettingsOrganisation);
    QVERIFY(Home.isValid());
  }

  void IsQtsApplicationDataFolder_data() {
    QTest::addColumn<QByteArray>("xdg");
    QTest::addColumn<bool>("xdgSet");
    QTest::newRow("the environment as it is") << QByteArray() << false;
#ifndef Q_OS_WIN
    QTest::newRow("XDG_DATA_HOME") << QDir(Home.path()).filePath("xdg").toUtf8() << true;
    QTest::newRow("XDG_DATA_HOME empty") << QByteArray() << true;
    // Taken as it is, not as the base directory rules would have it.
    QTest::newRow("XDG_DATA_HOME relative") << QByteArray("relative/data") << true;
#endif
  }
  void IsQtsApplicationDataFolder() {
    QFETCH(QByteArray, xdg);
    QFETCH(bool, xdgSet);
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldXdg = qgetenv("XDG_DATA_HOME");
    const bool hadXdg = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    if (xdgSet) {
      qputenv("HOME", QDir(Home.path()).filePath("home").toUtf8());
      qputenv("XDG_DATA_HOME", xdg);
    }
    const QString qt = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const std::filesystem::path core =
        platform::ApplicationDataFolder(SettingsOrganisationName, SettingsName);
    qputenv("HOME", oldHome);
    if (hadXdg)
      qputenv("XDG_DATA_HOME", oldXdg);
    else
      qunsetenv("XDG_DATA_HOME");
    QCOMPARE(QDir::cleanPath(QtPath(core)), QDir::cleanPath(qt));
  }

private:
  QTemporaryDir Home;
};

TALVORAN_GUI_TEST(TestDataFolder)
#include "test_data_folder.moc"
