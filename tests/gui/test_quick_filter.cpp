// The quick filter over the result list (typing narrows the rows, the count
// text, Escape, Save of the rows shown, sorting under a filter), the hints
// drawn on an empty list, and File > Recent Saved Games (order, cap, missing
// files, Clear Menu, opening from it, kept in the settings).
//
// Run with "--screenshot DIR" to save pictures of the filter and the recent
// menu to DIR instead of running the tests.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

#include "app/app_windows.h"
#include "app/game_session.h"
#include "app/main_window.h"
#include "app/open_command.h"
#include "app/recent_saved_games_menu.h"
#include "app/status_bar.h"
#include "export/save_command.h"
#include "gui_test_main.h"
#include "gui_world.h"
#include "list/player_list_model.h"
#include "list/player_list_view.h"
#include "list/quick_filter_bar.h"
#include "list/quick_filter_command.h"
#include "results/columns.h"
#include "screenshot_main.h"
#include "search/player_search_command.h"
#include "team/team_search_command.h"

using namespace talvoran;
using namespace talvoran::testing;

// Drives the main window through its own commands and dialogs and checks what the user would see:
// rows, count text, hints, saved file and recent menu. A test first opens a small world written to
// a temporary folder, then fills the list with a search or a squad, and only then filters, sorts
// or saves it. The private helpers do these steps and read the rows back through the list model,
// so sort and filter are both in what they return. The windows are built anew for a test and torn
// down after it, while the folder is shared by the whole run.
class TestQuickFilter : public QObject {
  Q_OBJECT

private slots:
  // Qt Test calls this before each test function, and again before each row of a data-driven one,
  // so no filter text or recent list carries over.
  void init() {
    QVERIFY(Folder.isValid());
    TSettingsStores stores;
    // The settings live in a file in Folder so that a test can destroy the windows and start new
    // ones on the same settings.
    stores.Program =
        std::make_unique<QSettings>(Folder.filePath("program.ini"), QSettings::IniFormat);
    Windows = std::make_unique<TAppWindows>(std::move(stores));
    Main().DialogService().SetAnswersOnly(true);
    Main().show();
    Main().activateWindow();
    // Keyboard focus is only given inside an active window, and the typing tests depend on it.
    QVERIFY(QTest::qWaitForWindowActive(&Main()));
  }
  void cleanup() {
    // The windows go before the file: a QSettings still alive could write its values out again
    // after the removal.
    Windows.reset();
    QFile::remove(Folder.filePath("program.ini"));
  }

  void hintsOnTheEmptyList() {
    QCOMPARE(Main().ListView()->ShownHint(), QString("Open a saved game (Ctrl+O)"));
    OpenClubWorld();
    QVERIFY(!Main().ListView()->ShownHint().isEmpty());
    ListSquad(1); // Aldergate: an empty squad
    QVERIFY(Main().ListView()->ShownHint().contains("Ctrl+T"));
    // An empty list after a search needs another hint than an empty squad, so the text must follow
    // how the list was filled.
    SearchPlayers("Nobody at all");
    QCOMPARE(Main().ListView()->ShownHint(),
             QString("No players match: change the criteria (Ctrl+P)"));
    SearchPlayers("");
    QCOMPARE(Main().ListView()->ShownHint(), QString()); // rows: no hint
    QCOMPARE(Main().PlayerModel().rowCount(), 5);        // drawn, not added as rows
  }

  void typingNarrowsTheRowsLive_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");
    // Varnholm: Adler, Jörg; Berg, Anton; Corr, Emil; Dane, Ivo (no playing
    // data); Brimley: Falk, Otto.
    QTest::newRow("name, any case") << "BERG" << QStringList{"Berg, Anton"};
    // The typed text is in no name here, only in the club Brimley, so this row fails if names
    // alone are searched.
    QTest::newRow("club") << "brim" << QStringList{"Falk, Otto"};
    QTest::newRow("accent as typed") << QString::fromUtf8("jörg") << QStringList{"Adler, Jörg"};
    QTest::newRow("no folding of accents") << "jorg" << QStringList{};
    QTest::newRow("no case beyond ASCII") << QString::fromUtf8("JÖRG") << QStringList{};
    QTest::newRow("nobody") << "zzz" << QStringList{};
  }
  void typingNarrowsTheRowsLive() {
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    OpenClubWorld();
    SearchPlayers("");
    Main().Commands().QuickFilter->Action()->trigger();
    QVERIFY(Main().QuickFilterBar()->isVisible());
    // Focus arrives through the event loop, so the check is repeated until it holds or times out.
    QTRY_VERIFY(Edit()->hasFocus());
    // Key by key, accented letters too (keyClicks knows ASCII only).
    for (const QChar c : typed)
      QTest::sendKeyEvent(QTest::Click, Edit(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    // Makes sure that no key was lost, so a wrong list below is the filter's doing and not the
    // typing's.
    QCOMPARE(Edit()->text(), typed);
    QCOMPARE(Names(), shown);
    // The first number counts the rows shown and the second the rows found: "BERG" gives "1 of 5
    // Players", "zzz" gives "0 of 5 Players".
    QCOMPARE(Main().StatusBar()->PanelText(TStatusBar::ResultPanel),
             QString("%1 of 5 Players").arg(shown.size()));
    if (shown.isEmpty())
      QVERIFY(Main().ListView()->ShownHint().contains("filter"));
    QCOMPARE(Main().Commands().Save->Action()->isEnabled(), !shown.isEmpty());
  }

  void positionAndNationCellsMatchToo() {
    OpenClubWorld();
    SearchPlayers("");
    // The texts to filter by are read from the first row, so the test does not depend on how
    // positions and nations are worded.
    const QString position = Main().PlayerModel().index(0, column::Position).data().toString();
    const QString nation = Main().PlayerModel().index(0, column::Nation).data().toString();
    // An empty text is contained in every string, so the checks below would pass without testing
    // anything.
    QVERIFY(!position.isEmpty() && !nation.isEmpty());
    // Taken before any filtering, because the first row may be another player afterwards.
    const QString first = Names().first();
    for (const QString &text : {position, nation}) {
      Main().Commands().QuickFilter->FilterList(text);
      QVERIFY2(Names().contains(first), qPrintable(text));
      TPlayerListModel &model = Main().PlayerModel();
      for (int row = 0; row < model.rowCount(); ++row) {
        // The four cells are joined with a bar between them, so the end of one cell and the start
        // of the next cannot form a match together.
        QString cells;
        for (const int column :
             {NameColumn, int(column::Club), int(column::Nation), int(column::Position)})
          cells += model.index(row, column).data().toString() + "|";
        QVERIFY2(cells.contains(text, Qt::CaseInsensitive), qPrintable(cells));
      }
    }
  }

  void escapeClearsAndHidesAndTheStatusComesBack() {
    OpenClubWorld();
    SearchPlayers("");
    const QString found = Main().StatusBar()->PanelText(TStatusBar::ResultPanel);
    // Pinned here because the same text has to return once the filter is gone.
    QCOMPARE(found, QString("5 Players Found."));
    Main().Commands().QuickFilter->Action()->trigger();
    QTest::keyClicks(Edit(), "berg");
    QCOMPARE(Main().PlayerModel().rowCount(), 1);
    // One key press must do everything checked below: hide the bar, empty the edit, bring back all
    // five rows and restore the status text.
    QTest::keyClick(Edit(), Qt::Key_Escape);
    QVERIFY(!Main().QuickFilterBar()->isVisible());
    QCOMPARE(Edit()->text(), QString());
    QCOMPARE(Main().PlayerModel().rowCount(), 5);
    QCOMPARE(Main().StatusBar()->PanelText(TStatusBar::ResultPanel), found);
  }

  void sortingKeepsTheFilterAndANewSearchDropsIt() {
    OpenClubWorld();
    SearchPlayers("");
    Main().Commands().QuickFilter->FilterList("varnholm");
    const QStringList ascending = Names();
    // Dane also belongs to Varnholm but has no playing data and is not among the five found, so
    // three rows remain.
    QCOMPARE(ascending, (QStringList{"Adler, Jörg", "Berg, Anton", "Corr, Emil"}));
    // The rows are already ascending by name, so a click on the same column turns the order round.
    Main().PlayerModel().SortByClickedColumn(NameColumn); // now descending
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    QCOMPARE(Names(), descending);
    QCOMPARE(Main().ListView()->header()->count(), ColumnCount);
    SearchPlayers("");
    QCOMPARE(Main().PlayerModel().rowCount(), 5);
    // The row count alone would not show that the model has left its filtering state, so the flag
    // is checked as well.
    QVERIFY(!Main().PlayerModel().Filtering());
    QVERIFY(!Main().QuickFilterBar()->isVisible());
  }

  void saveWritesTheRowsShown() {
    OpenClubWorld();
    SearchPlayers("");
    Main().Commands().QuickFilter->FilterList("varnholm");
    QCOMPARE(Main().PlayerModel().rowCount(), 3);
    const QString path = Folder.filePath("shown.csv");
    // The path must be queued before Save is triggered, as it answers the question for a file
    // name.
    Main().DialogService().QueuePath(path);
    Main().Commands().Save->Action()->trigger();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Splitting at the line feeds gives one part more than there are lines: four line ends make
    // five parts, the last one empty.
    const QList<QByteArray> lines = file.readAll().split('\n');
    // A heading and the three rows shown (each line ends CR LF).
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines[1].startsWith("Adler"));
    QVERIFY(lines[2].startsWith("Berg"));
    QVERIFY(lines[3].startsWith("Corr"));
  }

  void recentListOrderCapAndMissingFiles() {
    TRecentSavedGamesMenu &menu = *Main().RecentMenu();
    QVERIFY(!menu.menuAction()->isEnabled());
    QStringList paths;
    for (int i = 0; i < 10; ++i)
      paths << WriteSave(Folder, QString("Game%1.sav").arg(i), ClubWorld());
    // Ten opens with room for eight leave Game9 down to Game2; Game0 and Game1 drop off the end.
    for (const QString &path : paths)
      Main().Commands().Open->OpenFile(path);
    Main().Commands().Open->OpenFile(paths[5]); // opened again: to the top, not twice
    // Reopening Game5 moves its entry to the front and adds none, so the list stays at eight and
    // the other files keep their order.
    QCOMPARE(menu.Paths().size(), TRecentSavedGamesMenu::Capacity);
    QCOMPARE(FileNames(menu.Paths()),
             (QStringList{"Game5.sav", "Game9.sav", "Game8.sav", "Game7.sav", "Game6.sav",
                          "Game4.sav", "Game3.sav", "Game2.sav"}));
    // A failed open is not listed.
    QFile bad(Folder.filePath("Broken.sav"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("not a saved game");
    bad.close();
    Main().Commands().Open->OpenFile(bad.fileName());
    QCOMPARE(FileNames(menu.Paths()).first(), QString("Game5.sav"));

    QVERIFY(QFile::remove(paths[9]));
    // The menu is not popped up here, so its entries are brought up to date by hand after the file
    // is removed.
    menu.UpdateEntries();
    const QList<QAction *> entries = menu.actions();
    QCOMPARE(entries.size(), 8 + 2); // the files, a separator, Clear Menu
    QVERIFY(entries[0]->isEnabled());
    QVERIFY(!entries[1]->isEnabled()); // Game9.sav is gone: shown disabled
    QVERIFY(entries[0]->text().contains("Game5.sav"));

    // Kept in the settings, in order, for the next run.
    Main().close();
    // From here on the reference menu points into a destroyed window, so the checks below ask the
    // new window for its menu.
    Windows.reset();
    TSettingsStores stores;
    stores.Program =
        std::make_unique<QSettings>(Folder.filePath("program.ini"), QSettings::IniFormat);
    Windows = std::make_unique<TAppWindows>(std::move(stores));
    QCOMPARE(FileNames(Main().RecentMenu()->Paths()).first(), QString("Game5.sav"));
    // Still eight: the deleted Game9.sav is only disabled in the menu, not dropped from the stored
    // list.
    QCOMPARE(Main().RecentMenu()->Paths().size(), 8);
  }

  void openingFromTheMenuIsOpenAndClearMenuEmptiesIt() {
    const QString spring = WriteSave(Folder, "Spring.sav", ClubWorld());
    const QString autumn = WriteSave(Folder, "Autumn.sav", ClubWorld());
    Main().Commands().Open->OpenFile(spring);
    Main().Commands().Open->OpenFile(autumn);
    TRecentSavedGamesMenu &menu = *Main().RecentMenu();
    menu.UpdateEntries();
    // The newest file comes first, so Autumn is entry 0 and Spring entry 1.
    menu.actions()[1]->trigger(); // Spring
    QVERIFY(Main().Session().Database().Loaded());
    QCOMPARE(Main().StatusBar()->PanelText(TStatusBar::GamePanel), QString("Spring"));
    QVERIFY(Main().Commands().PlayerSearch->Action()->isEnabled());
    // Opening from the menu counts as an open like any other and moves Spring to the top.
    QCOMPARE(FileNames(menu.Paths()), (QStringList{"Spring.sav", "Autumn.sav"}));

    QAction *clear = menu.actions().last();
    QCOMPARE(clear->objectName(), QString("FmnuiClearRecent"));
    clear->trigger();
    QVERIFY(menu.Paths().isEmpty());
    QVERIFY(!menu.menuAction()->isEnabled());
  }

private:
  TMainWindow &Main() { return Windows->Main(); }
  // Looked up on each call, so it stays right after the windows are rebuilt.
  QLineEdit *Edit() { return Main().QuickFilterBar()->findChild<QLineEdit *>("FedQuickFilter"); }

  void OpenClubWorld() {
    Main().Commands().Open->OpenFile(WriteSave(Folder, "Spring.sav", ClubWorld()));
    QVERIFY(Main().Session().Database().Loaded());
  }
  void SearchPlayers(const QString &name) {
    // The handler must be set before the command is triggered, since a modal dialog holds up the
    // caller until it closes. An empty name sets no limit and finds all five players.
    OnNextModal([name](QDialog &dialog) {
      dialog.findChild<QLineEdit *>("FedName")->setText(name);
      dialog.accept();
    });
    Main().Commands().PlayerSearch->Action()->trigger();
    // The window is active again once the dialog is gone, as for a user.
    Main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Main()));
  }
  // The argument is a position in the dialog's club box, not an id of the club.
  void ListSquad(int club) {
    OnNextModal([club](QDialog &dialog) {
      dialog.findChild<QComboBox *>("FcmbClub")->setCurrentIndex(club);
      dialog.accept();
    });
    Main().Commands().TeamSearch->Action()->trigger();
  }
  QStringList Names() {
    QStringList names;
    for (int row = 0; row < Main().PlayerModel().rowCount(); ++row)
      names << Main().PlayerModel().index(row, NameColumn).data().toString();
    return names;
  }
  static QStringList FileNames(const QStringList &paths) {
    QStringList names;
    for (const QString &path : paths)
      names << QFileInfo(path).fileName();
    return names;
  }

  // Declared before Windows and so destroyed after it: the folder outlives the windows that keep
  // files in it.
  QTemporaryDir Folder;
  std::unique_ptr<TAppWindows> Windows;
};

namespace {

// The filter at work in the main window and the recent menu, as pictures in
// folder.
int SaveFilterScreenshots(const QString &folder) {
  QTemporaryDir games;
  TAppWindows windows;
  TMainWindow &main = windows.Main();
  main.DialogService().SetAnswersOnly(true);
  main.show();
  if (!QTest::qWaitForWindowExposed(&main))
    return 1;
  for (const char *name : {"Autumn 2001.sav", "A season with a rather long name.sav", "Spring.sav"})
    main.Commands().Open->OpenFile(WriteSave(games, name, ClubWorld()));
  // This file was never written, so it stands for a saved game that has since been removed.
  main.RecentMenu()->Add(games.filePath("Gone.sav")); // shown disabled
  main.Commands().Open->OpenFile(games.filePath("Spring.sav"));
  OnNextModal([](QDialog &dialog) { dialog.accept(); });
  main.Commands().PlayerSearch->Action()->trigger();
  main.Commands().QuickFilter->Action()->trigger();
  QTest::keyClicks(main.QuickFilterBar()->findChild<QLineEdit *>("FedQuickFilter"), "norl");
  // Lets pending layout and painting finish, so the picture shows the filtered list.
  QApplication::processEvents();
  const auto save = [&folder](QWidget &widget, const QString &name) {
    const QString file = QDir(folder).filePath(name);
    qInfo("%s (%dx%d)", qPrintable(file), widget.width(), widget.height());
    return widget.grab().save(file);
  };
  if (!save(main, "quick_filter.png"))
    return 1;
  main.QuickFilterBar()->findChild<QLineEdit *>("FedQuickFilter")->setText("zzz");
  QApplication::processEvents();
  if (!save(main, "quick_filter_nobody.png"))
    return 1;
  TRecentSavedGamesMenu &recent = *main.RecentMenu();
  // Unlike exec, popup returns at once, so the open menu can be grabbed by the lines that follow.
  recent.popup(main.mapToGlobal(QPoint(40, 40)));
  QApplication::processEvents();
  if (!save(recent, "recent_menu.png"))
    return 1;
  recent.hide();
  auto *file = main.findChild<QMenu *>("FmnuiFile");
  file->popup(main.mapToGlobal(QPoint(0, 20)));
  QApplication::processEvents();
  return save(*file, "file_menu.png") ? 0 : 1;
}

} // namespace

// The result is the exit code; the screenshot function gives 1 as soon as a picture cannot be
// saved.
int RunTestQuickFilter(int argc, char **argv) {
  return talvoran::testing::RunTestOrScreenshots<TestQuickFilter>(argc, argv,
                                                                  SaveFilterScreenshots);
}
TALVORAN_GUI_TEST_RUN(RunTestQuickFilter)

#include "test_quick_filter.moc"
