// The main window as the program starts it: its windows, commands, menus,
// tool bar, status bar panels, dialog placement and About.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "app/app_windows.h"
#include "app/status_bar.h"
#include "details/player_window.h"
#include "export/save_command.h"
#include "gui_test_main.h"
#include "settings/preferences_dialog.h"
#include "team/club_dialog.h"

using namespace talvoran;

// Each test gets the program's whole set of windows built anew, with no game open. A command
// enabled by hand or a dialog asked for in one test cannot carry over into the next.
class TestMainWindow : public QObject {
  Q_OBJECT

private slots:
  void init() {
    Windows = std::make_unique<TAppWindows>();
    // The tests look in the service's Requests() for what was asked, since nobody is there to
    // answer a real dialog.
    Windows->Main().DialogService().SetAnswersOnly(true);
  }
  void cleanup() { Windows.reset(); }

  void startsWithItsWindows() {
    TMainWindow &main = Windows->Main();
    QCOMPARE(main.objectName(), QString("FfrmMain"));
    QCOMPARE(main.windowTitle(), QString("Talvoran 2.00"));
    const auto &dialogs = Windows->Dialogs();
    // The pairs give each dialog with its expected title. The pointer is checked first in the loop
    // because the checks after it use the dialog.
    const std::vector<std::pair<QDialog *, QString>> expected = {
        {dialogs.Preferences, "Preferences"},
        {dialogs.Club, "Choose Club"},
        {dialogs.Player, "Player Name (Club)"}};
    for (const auto &[dialog, caption] : expected) {
      QVERIFY(dialog);
      QCOMPARE(dialog->windowTitle(), caption);
      QCOMPARE(dialog->parent(), &main);
      QVERIFY(dialog->isModal());
    }
    // Created in the program's start order, after the main window.
    const QObjectList children = main.children();
    QVERIFY(children.indexOf(dialogs.Preferences) < children.indexOf(dialogs.Club));
    QVERIFY(children.indexOf(dialogs.Club) < children.indexOf(dialogs.Player));
  }

  // Each row describes one command as it stands at the start. Only Open is enabled, because the
  // others need a game or a list. The column names must match those fetched in actions(), which Qt
  // Test runs once for each row.
  void actions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("button");
    QTest::newRow("open") << "FacOpen"
                          << "&Open"
                          << "Open a saved game"
                          << "Ctrl+O" << true << "FtbtnOpen";
    // Save has no hint, so its status tip is expected to be empty. Its tool tip is left unchecked,
    // because Qt makes one from the action's text when none is set.
    QTest::newRow("save") << "FactSave"
                          << "&Save"
                          << ""
                          << "Ctrl+S" << false << "FtbtnSave";
    QTest::newRow("player search") << "FactPlayerSearch"
                                   << "&Player Search"
                                   << "Search for a player"
                                   << "Ctrl+P" << false << "FtbtnPlayerSearch";
    QTest::newRow("team search") << "FactTeamSearch"
                                 << "&Team Search"
                                 << "List the players of a team"
                                 << "Ctrl+T" << false << "FtbtnTeamSearch";
    QTest::newRow("compare") << "FactCompare"
                             << "Co&mpare"
                             << "Compare the selected players side by side"
                             << "Ctrl+M" << false << "FtbtnCompare";
  }
  void actions() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(QString, shortcut);
    QFETCH(bool, enabled);
    QFETCH(QString, button);
    TMainWindow &main = Windows->Main();
    // Commands and buttons are looked up by object name, so renaming an object breaks this test
    // even when the window looks the same.
    auto *action = main.findChild<QAction *>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->statusTip(), hint);
    // A disabled Compare says what it needs instead (test_compare_window).
    if (!hint.isEmpty() && name != "FactCompare")
      QCOMPARE(action->toolTip(), hint);
    // The text is parsed into a key sequence first, so keys are compared and not the way they are
    // spelled.
    QCOMPARE(action->shortcut(), QKeySequence(shortcut));
    QCOMPARE(action->isEnabled(), enabled);
    QVERIFY(!action->icon().isNull());
    auto *toolButton = main.findChild<QToolButton *>(button);
    QVERIFY(toolButton);
    // A button tied to its command as default action takes its icon, tips and enabled state from
    // it, so these need no check of their own.
    QCOMPARE(toolButton->defaultAction(), action);
  }

  // The keys reach the commands through the window, and a disabled command's
  // key does nothing.
  void shortcutsRunOnlyEnabledCommands() {
    TMainWindow &main = Windows->Main();
    main.show();
    main.activateWindow();
    // Qt delivers a window's shortcuts only while that window is active. Without this wait the
    // keys could be lost, and the first check, which expects nothing to happen, would pass for the
    // wrong reason.
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // This is a reference to the service's own list, so the sizes read below grow as requests come
    // in.
    const auto &asked = main.DialogService().Requests();

    // Save, Player Search and Team Search are all disabled without a game, so three key presses
    // must leave no request.
    for (const Qt::Key key : {Qt::Key_S, Qt::Key_P, Qt::Key_T})
      QTest::keyClick(&main, key, Qt::ControlModifier);
    QCOMPARE(asked.size(), std::size_t(0));

    QTest::keyClick(&main, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(asked.size(), std::size_t(1));
    QCOMPARE(asked[0].Kind, TDialogService::TKind::OpenFile);

    // Save is enabled by hand, with no game or list behind it, so that only the way from key to
    // command is tried. The count goes from 1 to 2, and the new request must be for saving.
    main.Commands().Save->Action()->setEnabled(true);
    QTest::keyClick(&main, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(asked.size(), std::size_t(2));
    QCOMPARE(asked[1].Kind, TDialogService::TKind::SaveFile);
  }

  void toolBarIsFixed() {
    auto *bar = Windows->Main().findChild<QToolBar *>("FtbActions");
    QVERIFY(bar);
    QVERIFY(!bar->isMovable());
    QVERIFY(!bar->isFloatable());
    // Separators have no caption to compare and are written as "-", so their places count in the
    // order as well.
    QStringList order;
    for (QAction *action : bar->actions())
      order << (action->isSeparator() ? "-" : action->objectName());
    QCOMPARE(order, QStringList({"FacOpen", "FactSave", "-", "FactPlayerSearch", "FactTeamSearch",
                                 "FactCompare"}));
  }

  // The items are object names in menu order. An entry added to a menu, moved within it or left
  // without a name makes its row fail.
  void menus_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("file") << "FmnuiFile"
                          << "&File" << QStringList{"FacOpen",
                                                    "FmnuiRecentSavedGames",
                                                    "FactSave",
                                                    "FactOpenScoutList",
                                                    "FactKeepAsShortlist",
                                                    "FmnuiCompare",
                                                    "FmnuiForget",
                                                    "-",
                                                    "FmnuiExit"};
    QTest::newRow("options") << "FmnuiOptions"
                             << "&Options"
                             << QStringList{"FmnuiPreferences", "FmnuiRatingProfiles"};
    QTest::newRow("search") << "FmnuiSearch"
                            << "&Search" << QStringList{"FactPlayerSearch", "FactTeamSearch",
                                                        "FactSquadDepth",   "-",
                                                        "FactCompare",      "FactFindSimilar",
                                                        "FactQuickFilter"};
    QTest::newRow("shortlists") << "FmnuiShortlists"
                                << "Short&lists"
                                << QStringList{"FactShowShortlists",
                                               "-",
                                               "FactNewShortlist",
                                               "FactRenameShortlist",
                                               "FactDeleteShortlist",
                                               "-",
                                               "FactAddToShortlist",
                                               "FactAddToLastShortlist",
                                               "FactRemoveFromShortlist",
                                               "FactEditNote",
                                               "-",
                                               "FactMarkShortlisted"};
    QTest::newRow("help") << "FmnuiHelp"
                          << "&Help" << QStringList{"FmnuiAbout"};
  }
  // An action without an object name would enter the list as an empty string, so it shows up as a
  // difference rather than being passed over.
  void menus() {
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QStringList, items);
    auto *m = Windows->Main().findChild<QMenu *>(menu);
    QVERIFY(m);
    QCOMPARE(m->title(), caption);
    QStringList order;
    for (QAction *action : m->actions())
      order << (action->isSeparator() ? "-" : action->objectName());
    QCOMPARE(order, items);
  }

  // The letters after the ampersands are F, O, S, L and H, so no two menus share an Alt key.
  // Shortlists is marked at its l because Search has the S.
  void menuBarOrder() {
    QStringList order;
    for (QAction *action : Windows->Main().menuBar()->actions())
      order << action->text();
    QCOMPARE(order, QStringList({"&File", "&Options", "&Search", "Short&lists", "&Help"}));
  }

  void menuItemCaptions() {
    TMainWindow &main = Windows->Main();
    QCOMPARE(main.findChild<QAction *>("FmnuiExit")->text(), QString("&Exit"));
    QCOMPARE(main.findChild<QAction *>("FmnuiPreferences")->text(), QString("&Preferences"));
    QCOMPARE(main.findChild<QAction *>("FmnuiAbout")->text(), QString("&About"));
  }

  // The widths lie at, above and below the default, so the middle panel has to both grow and
  // shrink.
  void statusPanelsFollowTheWidth_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("default") << 796;
    QTest::newRow("wide") << 1200;
    QTest::newRow("narrow") << 600;
  }
  // The middle panel takes what the margin leaves of the bar. With the design margin of 240, a bar
  // of 796 gives it 556 pixels, 1200 gives 960 and 600 gives 360; a larger font raises the margin
  // and lowers these.
  void statusPanelsFollowTheWidth() {
    QFETCH(int, width);
    TMainWindow &main = Windows->Main();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.resize(width, 425);
    TStatusBar *bar = main.StatusBar();
    auto *panel0 = bar->findChild<QLabel *>("FstbStatusPanel0");
    auto *panel1 = bar->findChild<QStackedWidget *>("FstbStatusPanel1Stack");
    auto *panel2 = bar->findChild<QLabel *>("FstbStatusPanel2");
    // A resize may reach the bar only after events have been handled, so the check is repeated
    // while the event loop runs. The panel widths are read once the bar has its new size.
    QTRY_COMPARE(bar->width(), width);
    // The design sizes (145, width - 240, 50) grow with the font in use.
    QVERIFY(bar->GamePanelPixelWidth() >= 145);
    QVERIFY(bar->DatePanelPixelWidth() >= 50);
    QVERIFY(bar->ResultPanelPixelMargin() >= 240);
    QTRY_COMPARE(panel1->width(), bar->width() - bar->ResultPanelPixelMargin());
    QCOMPARE(panel0->width(), bar->GamePanelPixelWidth());
    QCOMPARE(panel2->width(), bar->DatePanelPixelWidth());
    // QRect's right() is the last pixel inside the rectangle, so strictly less means that the
    // panels may touch but not overlap.
    QVERIFY(panel0->geometry().right() < panel1->geometry().left());
    QVERIFY(panel1->geometry().right() < panel2->geometry().left());
  }

  // A panel that took its minimum width from the wide window would hold the window open. Going
  // from 1200 to 640 shows that the middle panel gives its space back.
  void windowShrinksAgain() {
    TMainWindow &main = Windows->Main();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.resize(1200, 425);
    QTRY_COMPARE(main.width(), 1200);
    main.resize(640, 425);
    QTRY_COMPARE(main.width(), 640);
    QTRY_COMPARE(main.StatusBar()->findChild<QStackedWidget *>("FstbStatusPanel1Stack")->width(),
                 main.StatusBar()->width() - main.StatusBar()->ResultPanelPixelMargin());
  }

  // The text is centred only until a game is open; the test of the open command expects it on the
  // left afterwards. The alignment is a set of flags, so one of them is masked out.
  void panelOneStartsCentred() {
    auto *panel1 = Windows->Main().StatusBar()->findChild<QLabel *>("FstbStatusPanel1");
    QVERIFY(panel1->alignment() & Qt::AlignHCenter);
    QVERIFY(!Windows->Main().StatusBar()->GaugeShown());
  }

  // The gauge is painted by hand: filled in the highlight colour up to its
  // position, the percentage readable on top.
  void gaugeFillsUpToItsPosition() {
    TMainWindow &main = Windows->Main();
    TStatusBar &bar = *main.StatusBar();
    // 42 is chosen so that the samples below can lie close on both sides of the edge: 38 per cent
    // must be filled and 46 per cent must not.
    bar.ShowGauge(42);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto *gauge = bar.findChild<QProgressBar *>("FstbStatusGauge");
    QCOMPARE(gauge->text(), QString("42%"));
    // Sample points are fractions of the image's own width, so they hold for whatever size the
    // gauge has been given.
    const QImage image = gauge->grab().toImage();
    const QColor highlight = gauge->palette().color(QPalette::Highlight);
    const QColor base = gauge->palette().color(QPalette::Base);
    const int middle = image.height() / 2;
    QCOMPARE(image.pixelColor(image.width() * 10 / 100, middle), highlight);
    QCOMPARE(image.pixelColor(image.width() * 38 / 100, middle), highlight);
    // This point is near the middle of the width, where a percentage drawn in the centre could
    // cover it. It is therefore taken two pixels below the top edge instead of at half height.
    QCOMPARE(image.pixelColor(image.width() * 46 / 100, 2), base);
    QCOMPARE(image.pixelColor(image.width() * 95 / 100, middle), base);
  }

  void about() {
    TMainWindow &main = Windows->Main();
    // Triggering the action runs the command as a click on the menu item would.
    main.findChild<QAction *>("FmnuiAbout")->trigger();
    const auto &asked = main.DialogService().Requests();
    QCOMPARE(asked.size(), std::size_t(1));
    QCOMPARE(asked[0].Caption, QString("Talvoran 2.00"));
    QCOMPARE(asked[0].Icon, QMessageBox::NoIcon);
    // Only the start, the credit and the licence at the end are compared, so the text between them
    // may change freely.
    QVERIFY(asked[0].Text.startsWith("Talvoran 2.00"));
    QVERIFY(asked[0].Text.contains("Written by"));
    QVERIFY(asked[0].Text.endsWith("Licence: MIT <https://spdx.org/licenses/MIT.html>"));
  }

  // The drawing is rendered (not a blank or missing resource) and every window
  // the main window owns, the About box among them, shows it in its title bar.
  void programIcon() {
    const auto &main = Windows->Main();
    const QIcon icon = main.windowIcon();
    QVERIFY(!icon.isNull());
    // QIcon returns a smaller pixmap when it has no image as large as the one asked for, so the
    // size check at 256 shows that the drawing really scales that far.
    for (const int size : {16, 32, 256}) {
      const QImage image = icon.pixmap(size).toImage();
      QCOMPARE(image.size(), QSize(size, size));
      // The pitch fills the middle; the rounded corners stay transparent.
      QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
      QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }
    // An empty list would let the loop below pass without checking anything, so it is ruled out
    // first.
    const QList<QDialog *> owned = main.findChildren<QDialog *>();
    QVERIFY(!owned.isEmpty());
    // QIcon has no equality operator. Copies of one icon share a cache key, so equal keys mean the
    // dialog shows the main window's icon and not another one like it.
    for (const QDialog *dialog : owned)
      QCOMPARE(dialog->windowIcon().cacheKey(), icon.cacheKey());
  }

  // Closing hides the window but does not destroy it: Windows still owns it, so it can be asked
  // whether it is visible.
  void exitClosesTheWindow() {
    TMainWindow &main = Windows->Main();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.findChild<QAction *>("FmnuiExit")->trigger();
    QVERIFY(!main.isVisible());
  }

private:
  // References to the main window or its dialogs are valid only within one test, because cleanup
  // destroys them through this pointer.
  std::unique_ptr<TAppWindows> Windows;
};

TALVORAN_GUI_TEST(TestMainWindow)
#include "test_main_window.moc"
