// Settings that persist: what a start restores from the program's settings
// and the game's installation entry, and what closing the main window
// stores. Every test works on settings files in a temporary folder; the
// user's own settings are never read or written.
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/app_windows.h"
#include "app/game_session.h"
#include "common/design_metrics.h"
#include "gui_test_main.h"
#include "list/list_columns.h"
#include "list/player_list_view.h"
#include "results/columns.h"
#include "settings/settings_store.h"
#include "settings/settings_values.h"
#include "settings/user_settings.h"

using namespace talvoran;

namespace {

using TValues = std::map<QString, QVariant>; // key (with its group) -> value

// The header's columns from the leftmost on, and those of them shown.
std::vector<int> DisplayOrder(const QHeaderView &header) {
  // The count takes in hidden columns too, so the result lists every logical index once, read by
  // visual position from the left.
  std::vector<int> order;
  for (int position = 0; position < header.count(); ++position)
    order.push_back(header.logicalIndex(position));
  return order;
}

// Hidden columns keep a place in the header's order, so they are dropped here and the others close
// up without changing their relative order.
std::vector<int> ShownInDisplayOrder(const QHeaderView &header) {
  std::vector<int> shown;
  for (const int column : DisplayOrder(header))
    if (!header.isSectionHidden(column))
      shown.push_back(column);
  return shown;
}

// The width a column has when shown.
int WidthOf(QHeaderView &header, int column) {
  // Qt reports a size of 0 for a hidden section, so the column is shown for the moment of reading
  // and then put back as it was. That is why the header is not const here.
  const bool hidden = header.isSectionHidden(column);
  header.setSectionHidden(column, false);
  const int width = header.sectionSize(column);
  header.setSectionHidden(column, hidden);
  return width;
}

// Measures against the whole screen, not the area left free by panels. On a 1920 x 1080 screen at
// (0, 0), a window of 796 x 425 gets left (1920 - 796) / 2 = 562 and top (1080 - 425) / 2 = 327,
// the half pixel being cut off.
QRect Centred(QSize size) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  return {QPoint((screen.width() - size.width()) / 2 + screen.left(),
                 (screen.height() - size.height()) / 2 + screen.top()),
          size};
}

// Builds the key as the settings file has it, with the number directly after the name:
// Column("Width", 11) gives "Columns/Players/Width11".
QString Column(const char *name, int column) {
  return QString("Columns/Players/%1%2").arg(name).arg(column);
}

} // namespace

// Each test follows the same path: Store() prepares a settings file, Start() builds the windows on
// it, the test compares or changes what it finds, and close() makes the main window store. Tests
// that restart drop Windows first, then call Start() again on the same files.
class TestSettings : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    // Even a QSettings made by mistake with the user's scope must not reach
    // the real settings.
    QStandardPaths::setTestModeEnabled(true);
  }
  // Qt Test runs this before each test and each data row, so no row sees a file left by another.
  void init() {
    Folder = std::make_unique<QTemporaryDir>();
    QVERIFY(Folder->isValid());
  }
  // The windows go first because they were given QSettings objects on files in the folder, and a
  // QSettings still writes pending changes when it is destroyed.
  void cleanup() {
    Windows.reset();
    Folder.reset();
  }

  // Only the names and scopes of the real stores are looked at; no window is started on them.
  // Fallbacks must be off for the program's store, as QSettings would otherwise answer for a
  // missing key from the organisation-wide or system-wide settings.
  void theUsersStoresAreTheProgramsAndTheGames() {
    const TSettingsStores stores = TSettingsStores::ForCurrentUser();
    QCOMPARE(stores.Program->organizationName(), QString("Kelvary"));
    QCOMPARE(stores.Program->applicationName(), QString("Talvoran 2.00"));
    QCOMPARE(stores.Program->scope(), QSettings::UserScope);
    QCOMPARE(stores.Installation->organizationName(), QString("Kelvary"));
    QCOMPARE(stores.Installation->applicationName(), QString("Xel"));
    QCOMPARE(stores.Installation->scope(), QSettings::SystemScope);
    QVERIFY(!stores.Program->fallbacksEnabled());
  }

  // Neither settings file exists yet, so everything compared here is a default.
  void firstRun() {
    Start();
    TMainWindow &main = Main();
    QCOMPARE(main.geometry(), Centred(DefaultSize()));
    QCOMPARE(main.windowState(), Qt::WindowNoState);
    QVERIFY(!main.UserSettings().Interested());
    // Copied into a vector so that both sides of the comparison have the same type.
    const std::vector<int> nine(DefaultColumns.begin(), DefaultColumns.end());
    QCOMPARE(ShownInDisplayOrder(Header()), nine);
    QCOMPARE(main.UserSettings().GameDir(), Documents());
    QCOMPARE(main.UserSettings().SaveDir(), Documents());
  }

  // The CSV encoding is kept only when UTF-8 is chosen: the default writes
  // nothing new into the settings.
  void theCsvEncodingIsKeptOnlyWhenChosen() {
    // Three runs over one file: never chosen leaves no key, chosen stores 1, and switched off
    // again removes the key instead of storing 0. Each run destroys the windows before the file is
    // read, so whatever they had pending is written by then.
    Start();
    QVERIFY(!Main().UserSettings().CsvUtf8());
    Main().close();
    Windows.reset();
    QVERIFY(!QSettings(ProgramPath(), QSettings::IniFormat).contains("CsvUtf8"));

    Start();
    Main().UserSettings().SetCsvUtf8(true);
    Main().close();
    Windows.reset();
    QCOMPARE(QSettings(ProgramPath(), QSettings::IniFormat).value("CsvUtf8").toInt(), 1);
    Start();
    QVERIFY(Main().UserSettings().CsvUtf8());
    Main().UserSettings().SetCsvUtf8(false);
    Main().close();
    Windows.reset();
    QVERIFY(!QSettings(ProgramPath(), QSettings::IniFormat).contains("CsvUtf8"));
  }

  // At first start the nine default columns fit in the list side by side,
  // whatever the font.
  void defaultColumnsFitAtFirstStart_data() {
    QTest::addColumn<int>("fontPixels"); // 0: the platform's font
    QTest::newRow("platform font") << 0;
    QTest::newRow("large font") << 22;
  }
  void defaultColumnsFitAtFirstStart() {
    QFETCH(int, fontPixels);
    // The application font is shared by all tests in the process. The guard holds its own copy and
    // restores it even when a failed check returns early from the test.
    const QFont font = QApplication::font();
    const auto restore = qScopeGuard([font] { QApplication::setFont(font); });
    // The font has to be set before Start(), so that the window is built and its default widths
    // are worked out with it.
    if (fontPixels > 0) {
      QFont large = font;
      large.setPixelSize(fontPixels);
      QApplication::setFont(large);
    }
    Start();
    Main().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Main()));
    const TPlayerListView &list = *Main().ListView();
    QCOMPARE(ShownInDisplayOrder(Header()).size(), std::size_t(9));
    // The header's length is the sum of the shown columns' widths, hidden ones adding nothing. It
    // is compared once the window is exposed, when the layout has given the viewport its real
    // width; the message reports both figures on failure.
    QVERIFY2(
        Header().length() <= list.viewport()->width(),
        qPrintable(
            QString("columns %1, list %2").arg(Header().length()).arg(list.viewport()->width())));
    QVERIFY(!list.horizontalScrollBar()->isVisible());
  }

  // The rows fix an order of sources for each folder separately: the stored value, then the
  // installation's location, then the user's documents. The save folder taken from the location is
  // its "Search" subfolder.
  void folders_data() {
    QTest::addColumn<QVariant>("gameDir"); // stored values; invalid: not stored
    QTest::addColumn<QVariant>("saveDir");
    QTest::addColumn<bool>("installed"); // the installation entry exists
    QTest::addColumn<QVariant>("location");
    QTest::addColumn<QString>("expectedGameDir"); // "<documents>": the user's documents
    QTest::addColumn<QString>("expectedSaveDir");
    const QVariant none;
    QTest::newRow("nothing anywhere") << none << none << false << none << "<documents>"
                                      << "<documents>";
    QTest::newRow("game installed")
        << none << none << true << QVariant("/games/xel") << "/games/xel"
        << "/games/xel/Search";
    // The game folder keeps the location exactly as stored, final separator included, while
    // "Search" is appended without doubling that separator.
    QTest::newRow("location ends in a separator")
        << none << none << true << QVariant("/games/xel/") << "/games/xel/"
        << "/games/xel/Search";
    // The save folder comes from the installation even though another game folder is stored: it is
    // never derived from the stored game folder.
    QTest::newRow("only the game folder stored")
        << QVariant("/mine/") << none << true << QVariant("/games/xel") << "/mine/"
        << "/games/xel/Search";
    QTest::newRow("both stored") << QVariant("/mine/") << QVariant("/lists/") << true
                                 << QVariant("/games/xel") << "/mine/"
                                 << "/lists/";
    QTest::newRow("entry without a location") << none << none << true << none << "<documents>"
                                              << "<documents>";
    // A list where a text is expected counts as no location at all, so both folders fall through
    // to the documents.
    QTest::newRow("location of the wrong type")
        << none << none << true << QVariant(QStringList{"/a", "/b"}) << "<documents>"
        << "<documents>";
    // The unusable game folder is replaced by the installation's location, and the save folder
    // beside it is still honoured: one bad value does not discard the other.
    QTest::newRow("stored folder of the wrong type")
        << QVariant(QStringList{"/a", "/b"}) << QVariant("/lists/") << true
        << QVariant("/games/xel") << "/games/xel"
        << "/lists/";
  }
  void folders() {
    QFETCH(QVariant, gameDir);
    QFETCH(QVariant, saveDir);
    QFETCH(bool, installed);
    QFETCH(QVariant, location);
    QFETCH(QString, expectedGameDir);
    QFETCH(QString, expectedSaveDir);
    // The rows are written with "/"; Windows' folders have "\", which the
    // program keeps, and adds before "Search".
    const auto native = [](QVariant &value) {
      // Only texts are converted. The string lists and the invalid "not stored" values must pass
      // through unchanged, since their type is what those rows test.
      if (value.typeId() == QMetaType::QString)
        value = QDir::toNativeSeparators(value.toString());
    };
    native(gameDir);
    native(saveDir);
    native(location);
    expectedGameDir = QDir::toNativeSeparators(expectedGameDir);
    expectedSaveDir = QDir::toNativeSeparators(expectedSaveDir);
    TValues program;
    // An invalid value is left out altogether, so the key is really missing from the file and not
    // present with an empty value.
    if (gameDir.isValid())
      program["GameDir"] = gameDir;
    if (saveDir.isValid())
      program["SaveDir"] = saveDir;
    Store(ProgramPath(), program);
    if (installed) {
      // The version makes the entry exist even when it has no location, which keeps "entry without
      // a location" distinct from "nothing anywhere".
      TValues entry{{"Version", 3}};
      if (location.isValid())
        entry["Location"] = location;
      Store(InstallationPath(), entry);
    }
    Start();
    // The placeholder has no separator in it, so the conversion above leaves it intact. It is
    // filled in on a copy because replace() changes the string it is called on.
    QCOMPARE(Main().UserSettings().GameDir(),
             QString(expectedGameDir).replace("<documents>", Documents()));
    QCOMPARE(Main().UserSettings().SaveDir(),
             QString(expectedSaveDir).replace("<documents>", Documents()));
  }

  void aStoredLayoutComesBack() {
    // Columns in reverse index order, every third one shown (and "Name"),
    // each with its own width.
    TValues values{{"WindowWidth", 900}, {"WindowHeight", 500}, {"WindowLeft", 40},
                   {"WindowTop", 30},    {"WindowState", 0},    {"Interested", 1},
                   {"GameDir", "/g/"},   {"SaveDir", "/s/"}};
    // With 76 columns, column 0 is stored at position 75 and column 75 at position 0, with widths
    // from 30 to 105. As no two columns share a position or a width, any mix-up between columns
    // shows.
    for (int column = 0; column < ColumnCount; ++column) {
      values[Column("Position", column)] = ColumnCount - 1 - column;
      values[Column("Width", column)] = 30 + column;
      values[Column("Visible", column)] = column % 3 == 0 || column == NameColumn ? 1 : 0;
    }
    Store(ProgramPath(), values);
    Start();
    TMainWindow &main = Main();
    QCOMPARE(main.geometry(), QRect(40, 30, 900, 500));
    QVERIFY(main.UserSettings().Interested());
    QCOMPARE(main.UserSettings().GameDir(), QString("/g/"));
    QCOMPARE(main.UserSettings().SaveDir(), QString("/s/"));
    QHeaderView &header = Header();
    // The widths are read through WidthOf because about two thirds of the columns are hidden here,
    // and a stored width must be restored for those as well.
    for (int column = 0; column < ColumnCount; ++column) {
      QCOMPARE(header.visualIndex(column), ColumnCount - 1 - column);
      QCOMPARE(header.isSectionHidden(column), !(column % 3 == 0 || column == NameColumn));
      QCOMPARE(WidthOf(header, column), 30 + column);
    }
  }

  void closingStoresEveryValue() {
    Start();
    TMainWindow &main = Main();
    main.setGeometry(70, 80, 720, 410);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QHeaderView &header = Header();
    header.setSectionHidden(11, true);            // "Club", as the header menu does
    // moveSection takes visual positions, not column numbers, so column 3 is first looked up where
    // it stands now.
    header.moveSection(header.visualIndex(3), 0); // "Age" first
    header.resizeSection(0, 99);                  // "Ability"
    header.setSectionHidden(10, false);           // "Caps" shown
    main.UserSettings().SetInterested(true);
    main.UserSettings().SetGameDir("/games/");
    main.UserSettings().SetSaveDir("/lists/");
    // Taken before the windows are destroyed, to be compared with the next start. The club's width
    // is read although the column is hidden, since hiding must not lose it.
    const std::vector<int> order = DisplayOrder(header);
    const int clubWidth = WidthOf(header, 11);
    main.close();

    QSettings stored(ProgramPath(), QSettings::IniFormat);
    // Column 41 leads the default order, so moving column 3 to the front pushes it from position 0
    // to 1. Column 11 is stored as hidden but with its width, and column 75, never shown, is
    // stored too.
    const TValues expected{
        {"WindowState", 0},         {"WindowLeft", 70},         {"WindowTop", 80},
        {"WindowWidth", 720},       {"WindowHeight", 410},      {"Interested", 1},
        {"GameDir", "/games/"},     {"SaveDir", "/lists/"},     {Column("Position", 3), 0},
        {Column("Width", 0), 99},   {Column("Visible", 11), 0}, {Column("Width", 11), clubWidth},
        {Column("Visible", 10), 1}, {Column("Visible", 75), 0}, {Column("Position", 41), 1},
        {Column("Visible", 41), 1}};
    // Compared as texts, because a value from an INI file may come back as a string where a number
    // was stored.
    for (const auto &[key, value] : expected)
      QCOMPARE(stored.value(key).toString(), value.toString());
    stored.beginGroup("Columns/Players");
    // Exactly three keys for each column, position, width and visibility: the count catches both
    // missing and stray entries.
    QCOMPARE(stored.childKeys().size(), 3 * ColumnCount);
    stored.endGroup();

    // The next start comes back the same.
    Windows.reset();
    Start();
    QCOMPARE(Main().geometry(), QRect(70, 80, 720, 410));
    QCOMPARE(DisplayOrder(Header()), order);
    QVERIFY(Header().isSectionHidden(11));
    QVERIFY(!Header().isSectionHidden(10));
    QCOMPARE(Header().sectionSize(0), 99);
    QCOMPARE(WidthOf(Header(), 11), clubWidth);
    QVERIFY(Main().UserSettings().Interested());
    QCOMPARE(Main().UserSettings().GameDir(), QString("/games/"));
  }

  void maximisedComesBackMaximisedOverItsNormalBounds() {
    Start();
    TMainWindow &main = Main();
    main.setGeometry(50, 60, 640, 400);
    main.show();
    // The window must really be on the screen with its normal bounds before it is maximised, as
    // those are the bounds expected in the file.
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.showMaximized();
    // The window system maximises in its own time, so the state and the size are polled instead of
    // being read once.
    QTRY_VERIFY(main.isMaximized());
    // Maximised, the window has grown to cover the screen.
    QTRY_VERIFY(main.width() > 640 && main.height() > 400);
    main.close();

    QSettings stored(ProgramPath(), QSettings::IniFormat);
    QCOMPARE(stored.value("WindowState").toInt(), 2);
    // Although the window covers the screen when it closes, the file holds the bounds it had
    // before, so that leaving the maximised state later has something to return to.
    QCOMPARE(QRect(stored.value("WindowLeft").toInt(), stored.value("WindowTop").toInt(),
                   stored.value("WindowWidth").toInt(), stored.value("WindowHeight").toInt()),
             QRect(50, 60, 640, 400));

    Windows.reset();
    Start();
    // Already set before the window is shown. The state is a set of flags, hence the test by mask
    // and not by equality.
    QVERIFY(Main().windowState() & Qt::WindowMaximized);
    Main().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Main()));
    QTRY_VERIFY(Main().isMaximized());
    Main().showNormal();
    QTRY_COMPARE(Main().geometry(), QRect(50, 60, 640, 400));
  }

  // Width and height fall back to their defaults one by one, but the place counts only as a pair:
  // with either coordinate missing or unreadable, the window is centred.
  void windowPlacement_data() {
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QSize>("size");   // -1: the default width or height
    QTest::addColumn<QPoint>("place"); // (-1, -1): centred
    const QPoint centred(-1, -1);
    QTest::newRow("stored place and size") << QVariantMap{{"WindowWidth", 700},
                                                          {"WindowHeight", 400},
                                                          {"WindowLeft", 10},
                                                          {"WindowTop", 20}}
                                           << QSize(700, 400) << QPoint(10, 20);
    QTest::newRow("left without top")
        << QVariantMap{{"WindowWidth", 700}, {"WindowHeight", 400}, {"WindowLeft", 10}}
        << QSize(700, 400) << centred;
    QTest::newRow("top without left")
        << QVariantMap{{"WindowWidth", 700}, {"WindowHeight", 400}, {"WindowTop", 20}}
        << QSize(700, 400) << centred;
    // Only the width falls back; the readable height of 400 stays.
    QTest::newRow("unreadable width")
        << QVariantMap{{"WindowWidth", "wide"}, {"WindowHeight", 400}} << QSize(-1, 400) << centred;
    QTest::newRow("unreadable top")
        << QVariantMap{{"WindowLeft", 10}, {"WindowTop", "high"}} << QSize(-1, -1) << centred;
    // Zero and negative sizes are treated like missing ones.
    QTest::newRow("a size of nothing")
        << QVariantMap{{"WindowWidth", 0}, {"WindowHeight", -5}} << QSize(-1, -1) << centred;
  }
  void windowPlacement() {
    QFETCH(QVariantMap, stored);
    QFETCH(QSize, size);
    QFETCH(QPoint, place);
    // The rows use QVariantMap, which Qt's test data can carry as it is, while Store() takes the
    // map with its own key order.
    TValues values;
    for (auto entry = stored.begin(); entry != stored.end(); ++entry)
      values[entry.key()] = entry.value();
    Store(ProgramPath(), values);
    Start();
    // Resolved only after Start(), because DefaultSize() measures with the running window's header
    // font.
    if (size.width() < 0)
      size.setWidth(DefaultSize().width());
    if (size.height() < 0)
      size.setHeight(DefaultSize().height());
    QCOMPARE(Main().geometry(), place == QPoint(-1, -1) ? Centred(size) : QRect(place, size));
  }

  // A stored place on no screen (a monitor since removed, a damaged value)
  // opens on the primary screen, centred in its available area and no
  // larger than nine tenths of it (the frame's room); the settings keep
  // their values until the window moves.
  void aWindowOnNoScreenComesOntoThePrimaryOne_data() {
    // The stored sizes are also the expected ones before bounding, so a row whose size fits the
    // screen must come back with that size and only a new place.
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QSize>("size"); // bounded by the available area below
    const int lowest = std::numeric_limits<int>::min();
    QTest::newRow("far above, very high") << QVariantMap{{"WindowLeft", 100},
                                                         {"WindowTop", lowest},
                                                         {"WindowWidth", 955},
                                                         {"WindowHeight", 99999999}}
                                          << QSize(955, 99999999);
    QTest::newRow("far to the right") << QVariantMap{{"WindowLeft", 100000},
                                                     {"WindowTop", 10},
                                                     {"WindowWidth", 500},
                                                     {"WindowHeight", 300}}
                                      << QSize(500, 300);
    // From -290 with a height of 300, only 10 pixels reach below the top of a screen that starts
    // at 0. That is too little to count as being on it.
    QTest::newRow("only the bottom edge on the screen") << QVariantMap{{"WindowLeft", 0},
                                                                       {"WindowTop", -290},
                                                                       {"WindowWidth", 500},
                                                                       {"WindowHeight", 300}}
                                                        << QSize(500, 300);
    // No place is stored, so this is the ordinary centred case; the size alone brings in the
    // limit.
    QTest::newRow("centred, too large to be")
        << QVariantMap{{"WindowWidth", 99999999}, {"WindowHeight", 99999999}}
        << QSize(99999999, 99999999);
  }
  void aWindowOnNoScreenComesOntoThePrimaryOne() {
    QFETCH(QVariantMap, stored);
    QFETCH(QSize, size);
    TValues values;
    for (auto entry = stored.begin(); entry != stored.end(); ++entry)
      values[entry.key()] = entry.value();
    Store(ProgramPath(), values);
    Start();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Each dimension is limited on its own. With an available area of 1920 x 1040 the limit is
    // 1728 x 936, so 955 x 99999999 becomes 955 x 936, the width untouched.
    QRect expected(QPoint(), size.boundedTo(area.size() * 0.9));
    expected.moveCenter(area.center());
    QCOMPARE(Main().geometry(), expected);

    // Shown and closed without being moved: the corrected place must not overwrite the stored one,
    // so that a monitor connected again gets its window back.
    Main().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Main()));
    Main().close();
    for (auto entry = stored.begin(); entry != stored.end(); ++entry)
      QCOMPARE(QSettings(ProgramPath(), QSettings::IniFormat).value(entry.key()).toInt(),
               entry.value().toInt());

    // The second half of the rule: once the window has been given new bounds, closing stores those
    // in place of the old values.
    Windows.reset();
    Start();
    Main().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Main()));
    Main().setGeometry(20, 30, 400, 200);
    Main().close();
    QSettings moved(ProgramPath(), QSettings::IniFormat);
    QCOMPARE(QRect(moved.value("WindowLeft").toInt(), moved.value("WindowTop").toInt(),
                   moved.value("WindowWidth").toInt(), moved.value("WindowHeight").toInt()),
             QRect(20, 30, 400, 200));
  }

  // Money in short form is kept once the user turns it on, and only then:
  // a user who never did keeps exactly the settings he had.
  void shortMoneyIsStoredOnceTurnedOn() {
    Start();
    Main().show();
    Main().close();
    QVERIFY(!QSettings(ProgramPath(), QSettings::IniFormat).contains("ShortMoney"));
    Windows.reset();
    Start();
    // Checked in the session's results as well as in the settings, since a restored choice has to
    // reach the number format that the results use.
    QVERIFY(!Main().Session().Results().NumberFormat().ShortMoney);
    Main().UserSettings().SetShortMoney(true);
    Main().show();
    Main().close();
    QCOMPARE(QSettings(ProgramPath(), QSettings::IniFormat).value("ShortMoney").toInt(), 1);
    Windows.reset();
    Start();
    QVERIFY(Main().UserSettings().ShortMoney());
    QVERIFY(Main().Session().Results().NumberFormat().ShortMoney);
    Main().UserSettings().SetShortMoney(false);
    Main().show();
    Main().close();
    // Unlike the CSV encoding, switching this off again leaves the key in the file with 0; it is
    // absent only until the first time it is turned on.
    QCOMPARE(QSettings(ProgramPath(), QSettings::IniFormat).value("ShortMoney").toInt(), 0);
  }

  // The own club is stored only while one is chosen, as its place and short
  // name; a half-stored or negative one reads as none.
  void myClubIsStoredOnlyWhileChosen() {
    Start();
    Main().show();
    Main().close();
    QVERIFY(!QSettings(ProgramPath(), QSettings::IniFormat).contains("MyClubPlace"));
    Windows.reset();
    Start();
    QVERIFY(!Main().UserSettings().MyClub().Chosen());
    // The letter outside ASCII shows that the name survives the way into the file and back.
    Main().UserSettings().SetMyClub({3, QString::fromUtf8("K\u00f8lby")});
    Main().show();
    Main().close();
    Windows.reset();
    Start();
    QCOMPARE(Main().UserSettings().MyClub(), (TMyClub{3, QString::fromUtf8("K\u00f8lby")}));
    // An empty club means none chosen, and closing must then remove both keys, not just one.
    Main().UserSettings().SetMyClub({});
    Main().show();
    Main().close();
    const QSettings none(ProgramPath(), QSettings::IniFormat);
    QVERIFY(!none.contains("MyClubPlace") && !none.contains("MyClubName"));

    // In turn: a place without a name, a negative place, and a place that is not a number. Each
    // must read as no club.
    for (const TValues &stored :
         {TValues{{"MyClubPlace", 2}}, TValues{{"MyClubPlace", -1}, {"MyClubName", "Rovers"}},
          TValues{{"MyClubPlace", "two"}, {"MyClubName", "Rovers"}}}) {
      Windows.reset();
      // Store() only adds or replaces keys, so without clearing, a name from an earlier round
      // would complete the half-stored club of a later one.
      QSettings(ProgramPath(), QSettings::IniFormat).clear();
      Store(ProgramPath(), stored);
      Start();
      QVERIFY(!Main().UserSettings().MyClub().Chosen());
    }
  }

  // "Agility" (5): hidden by default at position 12.
  void aColumnStopsAtItsFirstMissingValue_data() {
    // A column's values are read in the order position, width, visibility. Those before the first
    // missing or unreadable one apply, and the rest keep their defaults, even if they are stored.
    QTest::addColumn<QVariantMap>("stored"); // names without the column number
    QTest::addColumn<int>("position");       // -1: the default one
    QTest::addColumn<int>("width");          // -1: the default one
    QTest::addColumn<bool>("shown");
    QTest::newRow("all three") << QVariantMap{{"Position", 0}, {"Width", 120}, {"Visible", 1}} << 0
                               << 120 << true;
    // Visibility is stored as 1 but comes after the missing width, so the column stays hidden as
    // by default.
    QTest::newRow("width missing")
        << QVariantMap{{"Position", 0}, {"Visible", 1}} << 0 << -1 << false;
    QTest::newRow("visibility missing")
        << QVariantMap{{"Position", 0}, {"Width", 120}} << 0 << 120 << false;
    // With the first value missing nothing of the column is used, neither the width of 120 nor the
    // visibility.
    QTest::newRow("position missing")
        << QVariantMap{{"Width", 120}, {"Visible", 1}} << -1 << -1 << false;
    QTest::newRow("position unreadable")
        << QVariantMap{{"Position", "first"}, {"Width", 120}, {"Visible", 1}} << -1 << -1 << false;
    QTest::newRow("width unreadable")
        << QVariantMap{{"Position", 0}, {"Width", "wide"}, {"Visible", 1}} << 0 << -1 << false;
  }
  void aColumnStopsAtItsFirstMissingValue() {
    QFETCH(QVariantMap, stored);
    QFETCH(int, position);
    QFETCH(int, width);
    QFETCH(bool, shown);
    constexpr int agility = 5;
    // The defaults, from a window that reads no settings at all.
    TAppWindows plain;
    QHeaderView &defaults = *plain.Main().ListView()->header();

    TValues values;
    for (auto entry = stored.begin(); entry != stored.end(); ++entry)
      values[Column(entry.key().toLatin1().constData(), agility)] = entry.value();
    Store(ProgramPath(), values);
    Start();
    // Position 0 is also the default place of column 41. Column 5 gets it because, on equal
    // positions, the lower index goes first.
    QCOMPARE(Header().visualIndex(agility),
             position < 0 ? defaults.visualIndex(agility) : position);
    QCOMPARE(WidthOf(Header(), agility), width < 0 ? WidthOf(defaults, agility) : width);
    QCOMPARE(!Header().isSectionHidden(agility), shown);
  }

  // The default order is 41, 43, 11, 51, 0, 53, 3, 71, 59. Stored positions act as sort keys, not
  // as exact places: columns line up by position, then by index.
  void positionsThatDoNotFit_data() {
    QTest::addColumn<QVariantMap>("positions");  // column index -> stored position
    QTest::addColumn<std::vector<int>>("shown"); // the nine default columns' order
    // -1 sorts before every default position, so column 3 moves to the front and the others keep
    // their order.
    QTest::newRow("negative") << QVariantMap{{"3", -1}}
                              << std::vector<int>{3, 41, 43, 11, 51, 0, 53, 71, 59};
    QTest::newRow("beyond the last")
        << QVariantMap{{"41", 500}} << std::vector<int>{43, 11, 51, 0, 53, 3, 71, 59, 41};
    QTest::newRow("duplicate: the lower index first")
        << QVariantMap{{"0", 0}} << std::vector<int>{0, 41, 43, 11, 51, 53, 3, 71, 59};
    // Column 11 has position 2 by default, so four columns claim it and follow by index: 3, 11,
    // 59, 71. Columns 41 and 43 stay ahead, with the rest after them.
    QTest::newRow("several on one place") << QVariantMap{{"59", 2}, {"71", 2}, {"3", 2}}
                                          << std::vector<int>{41, 43, 3, 11, 59, 71, 51, 0, 53};
  }
  void positionsThatDoNotFit() {
    QFETCH(QVariantMap, positions);
    QFETCH(std::vector<int>, shown);
    TValues values;
    for (auto entry = positions.begin(); entry != positions.end(); ++entry)
      values[Column("Position", entry.key().toInt())] = entry.value();
    Store(ProgramPath(), values);
    Start();
    QCOMPARE(ShownInDisplayOrder(Header()), shown);
    // Sorted, with no equal neighbours and the full count: however odd the stored positions, no
    // column is lost or doubled, the hidden ones included.
    std::vector<int> all = DisplayOrder(Header());
    std::sort(all.begin(), all.end());
    QVERIFY(std::adjacent_find(all.begin(), all.end()) == all.end());
    QCOMPARE(int(all.size()), ColumnCount);
  }

  void everyColumnOnOnePlace() {
    // Every column claims the same place: the index decides.
    TValues values;
    for (int column = 0; column < ColumnCount; ++column)
      values[Column("Position", column)] = 7;
    Store(ProgramPath(), values);
    Start();
    for (int position = 0; position < ColumnCount; ++position)
      QCOMPARE(Header().logicalIndex(position), position);
  }

  // The columns beyond the list's own 76 (the development columns, numbered
  // 76 to 79) are kept under their numbers like the 76, and only once their
  // layout is known.
  void columnsAfterTheOwnKeepTheirNumbers() {
    // Works on the writing and reading functions directly, without a window. The entries are
    // indexed by column number and hold position, width and visibility; number 76 is left as
    // constructed, so it has no layout.
    TSettingsSnapshot snapshot;
    snapshot.Columns.resize(ListColumnNumbers);
    // Column 75, for example, gets position 75 and width 40 + 75 = 115, which is expected again
    // below.
    for (int column = 0; column < ColumnCount; ++column)
      snapshot.Columns[static_cast<std::size_t>(column)] = {column, 40 + column, column == 41};
    snapshot.Columns[77] = {2, 111, false};
    snapshot.Columns[79] = {80, 95, true};
    snapshot.Columns[78] = {5, std::nullopt, true}; // never laid out in full
    QSettings settings(ProgramPath(), QSettings::IniFormat);
    QVERIFY(WriteSettings(settings, snapshot));

    const TValues expected{
        {Column("Position", 77), 2},  {Column("Width", 77), 111}, {Column("Visible", 77), 0},
        {Column("Position", 79), 80}, {Column("Width", 79), 95},  {Column("Visible", 79), 1},
        {Column("Position", 75), 75}, {Column("Width", 75), 115}, {Column("Visible", 41), 1}};
    for (const auto &[key, value] : expected)
      QCOMPARE(settings.value(key).toString(), value.toString());
    // Column 78 has a position and a visibility but no width, and nothing of it is written: a
    // column is stored with all three values or not at all.
    for (const int absent : {76, 78})
      QVERIFY(!settings.contains(Column("Position", absent)));
    settings.beginGroup("Columns/Players");
    // The 76 own columns and the two complete ones, 77 and 79, give 3 * 78 = 234 keys.
    QCOMPARE(settings.childKeys().size(), 3 * (ColumnCount + 2));
    // The group has to be closed before the settings are read back, because an open group is put
    // in front of every key that is looked up.
    settings.endGroup();

    const TStoredSettings read = ReadStoredSettings(settings);
    QCOMPARE(read.Columns.size(), std::size_t(ListColumnNumbers));
    QCOMPARE(read.Columns[77].Position, std::optional<int>(2));
    QCOMPARE(read.Columns[77].Width, std::optional<int>(111));
    QCOMPARE(read.Columns[77].Visible, std::optional<bool>(false));
    QCOMPARE(read.Columns[79].Position, std::optional<int>(80));
    // Columns that were not written come back with empty values, while the list still has an entry
    // for every number.
    QVERIFY(!read.Columns[76].Position && !read.Columns[78].Position);
    QCOMPARE(read.Columns[75].Width, std::optional<int>(115));
  }

  void settingsThatCannotBeWrittenStoreNothing() {
    // A settings file below a plain file cannot be created.
    const QString blocker = Folder->filePath("plain");
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Built by hand instead of through Start(), which would use the writable file in the folder.
    // No installation store is set here.
    TSettingsStores stores;
    stores.Program = std::make_unique<QSettings>(blocker + "/program.ini", QSettings::IniFormat);
    Windows = std::make_unique<TAppWindows>(std::move(stores));
    Main().DialogService().SetAnswersOnly(true);
    QCOMPARE(Main().geometry().size(), DefaultSize());
    Main().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Main()));
    // Closing still works, quietly: no message, and the file in the way is
    // neither replaced nor written to.
    QVERIFY(Main().close());
    QVERIFY(!Main().isVisible());
    QVERIFY(Main().DialogService().Requests().empty());
    QVERIFY(QFileInfo(blocker).isFile());
    QCOMPARE(QFileInfo(blocker).size(), 0);
  }

private:
  // 796 x 425, grown with the font as the column widths are.
  QSize DefaultSize() {
    // Needs a started window, since the font metrics come from its header. Call it only after
    // Start().
    const QFontMetrics metrics = Header().fontMetrics();
    return {DesignPixels(796, metrics), DesignPixels(425, metrics)};
  }
  // The user's documents folder as the program remembers a folder.
  static QString Documents() {
    // The separator at the end is part of the remembered form, so the comparisons with GameDir()
    // and SaveDir() depend on it.
    return QDir::toNativeSeparators(
               QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) +
           QDir::separator();
  }
  // Neither file exists until something is stored, and QSettings reads a missing file as empty.
  // That is how a test gets a first run or a game that is not installed.
  QString ProgramPath() const { return Folder->filePath("program.ini"); }
  QString InstallationPath() const { return Folder->filePath("installation.ini"); }

  static void Store(const QString &path, const TValues &values) {
    QSettings settings(path, QSettings::IniFormat);
    for (const auto &[key, value] : values)
      settings.setValue(key, value);
    // setValue() only changes the values in memory; the status tells of a failed write only after
    // they have been synchronised to the file.
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
  }

  // Builds the windows on whatever the two files hold at this moment, so a test must call Store()
  // first. The stores are moved into the windows, and the test keeps no access to them.
  void Start() {
    TSettingsStores stores;
    stores.Program = std::make_unique<QSettings>(ProgramPath(), QSettings::IniFormat);
    stores.Installation = std::make_unique<QSettings>(InstallationPath(), QSettings::IniFormat);
    Windows = std::make_unique<TAppWindows>(std::move(stores));
  }
  // Valid only between Start() and the next Windows.reset(). References taken from here or from
  // Header() must not be used beyond that reset.
  TMainWindow &Main() { return Windows->Main(); }
  QHeaderView &Header() { return *Main().ListView()->header(); }

  // Declared before Windows, so it is destroyed after it: the folder outlasts the windows that
  // work on its files.
  std::unique_ptr<QTemporaryDir> Folder;
  std::unique_ptr<TAppWindows> Windows;
};

TALVORAN_GUI_TEST(TestSettings)
#include "test_settings.moc"
