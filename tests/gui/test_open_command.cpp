// Open through the same path as the file dialog: a generated saved game that
// loads (status texts and progress painted as they come, panels, date,
// commands), one that fails (the message; the game open before stays, with its
// list and commands), and a cancelled dialog.
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "app/app_windows.h"
#include "app/game_session.h"
#include "app/open_command.h"
#include "app/recent_saved_games_menu.h"
#include "app/status_bar.h"
#include "export/save_command.h"
#include "gui_test_main.h"
#include "gui_world.h"
#include "list/player_list_model.h"
#include "listed_players.h"
#include "results/columns.h"
#include "search/player_search_command.h"
#include "settings/user_settings.h"
#include "shown_program.h"
#include "team/club_dialog.h"
#include "team/team_search_command.h"

#include <QComboBox>
#include <QPushButton>

using namespace talvoran;
using namespace talvoran::testing;

namespace {

// Records what the status bar shows each time it is painted.
class TPaintRecorder : public QObject {
public:
  // The recorder finds the two widgets by object name and watches them as an event filter. Qt
  // drops a filter when its object is destroyed, so a recorder local to a test need not be
  // detached.
  explicit TPaintRecorder(TStatusBar &bar)
      : Panel0(bar.findChild<QLabel *>("FstbStatusPanel0")),
        Gauge(bar.findChild<QProgressBar *>("FstbStatusGauge")) {
    Panel0->installEventFilter(this);
    Gauge->installEventFilter(this);
  }

  QStringList Texts;         // panel 0 at each paint, repeats dropped
  std::vector<int> Progress; // the gauge at each of its paints
  // Counts the paints of both widgets together, including those that add no new text.
  int Paints = 0;

protected:
  // The filter sees a paint event before the widget handles it, so it reads the value that is
  // about to be drawn. A value set and replaced between two paints is never recorded, which is the
  // point: only what reached the screen counts.
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Paint) {
      ++Paints;
      if (watched == Panel0 && (Texts.isEmpty() || Texts.last() != Panel0->text()))
        Texts << Panel0->text();
      if (watched == Gauge)
        Progress.push_back(Gauge->value());
    }
    // Returning true would swallow the event, and the widgets would no longer be painted.
    return false;
  }

private:
  QLabel *Panel0;
  QProgressBar *Gauge;
};

} // namespace

// Most tests call OpenFile with a path. Those that concern the dialog go through the command's
// action or OpenSavedGame, and one sends drag and drop events to the window.
class TestOpenCommand : public QObject {
  Q_OBJECT

private slots:
  void init() {
    QVERIFY(Folder.isValid());
    // The list stays a sound model while games come, fail and go.
    QVERIFY(Program.Start());
  }
  void cleanup() { Program.Stop(); }

  void opensASavedGame() {
    const QString path = WriteSave(Folder, "Season One.sav", ClubWorld());
    // The dialog must start in this folder. After a successful open the setting changes to the
    // folder of the opened file, which is checked further down.
    Main().UserSettings().SetGameDir("/start/here/");
    // The answer must be queued before the command is triggered, because the command asks for the
    // path during that call.
    Main().DialogService().QueuePath(path);
    Main().Commands().Open->Action()->trigger();

    const auto &asked = Main().DialogService().Requests();
    QCOMPARE(asked.size(), std::size_t(1));
    QCOMPARE(asked[0].Kind, TDialogService::TKind::OpenFile);
    QCOMPARE(asked[0].Caption, QString("Open a Saved Game"));
    QCOMPARE(asked[0].Directory, QString("/start/here/"));
    QCOMPARE(asked[0].Filter, QString("Xel Saved Game (*.sav)"));

    QVERIFY(Main().Session().Database().Loaded());
    QCOMPARE(Main().Session().GameName(), QString("Season One"));
    // The folder is kept with the platform's separators and with one at the end.
    QCOMPARE(Main().UserSettings().GameDir(), QDir::toNativeSeparators(Folder.path() + "/"));
    TStatusBar &bar = *Main().StatusBar();
    QCOMPARE(bar.PanelText(TStatusBar::GamePanel), QString("Season One"));
    QCOMPARE(bar.PanelText(TStatusBar::ResultPanel), QString());
    QVERIFY(!bar.GaugeShown());
    // Opening a game moves this panel's text from the centre to the left.
    QVERIFY(bar.findChild<QLabel *>("FstbStatusPanel1")->alignment() & Qt::AlignLeft);
    QCOMPARE(bar.PanelText(TStatusBar::DatePanel), QString("30.6.2001")); // day 180 of 2001
    QCOMPARE(Main().windowTitle(), QString("Season One.sav \u2014 Talvoran"));
    QVERIFY(Main().Commands().Open->Action()->isEnabled());
    QVERIFY(Main().Commands().PlayerSearch->Action()->isEnabled());
    QVERIFY(Main().Commands().TeamSearch->Action()->isEnabled());
    // A game alone does not enable Save; it needs a list, and opening leaves the list empty.
    QVERIFY(!Main().Commands().Save->Action()->isEnabled());
    // The club chooser now lists the game's clubs in their stored order.
    const QComboBox *clubs = Program.Windows().Dialogs().Club->ClubList();
    QCOMPARE(clubs->count(), 3);
    QCOMPARE(clubs->itemText(0), QString("Varnholm"));
    QCOMPARE(clubs->itemText(1), QString("Aldergate"));
    // An index of -1 means that no club is chosen: filling the chooser must not select its first
    // entry.
    QCOMPARE(clubs->currentIndex(), -1);
    // So does the player search dialog's nation list.
    QCOMPARE(Main().findChild<QComboBox *>("FcmbNation")->count(), 2);
  }

  void showsEachStageAndItsProgressAsItLoads() {
    const QString path = WriteSave(Folder, "big.sav", LargeWorld(3000));
    // The recorder must be in place before the open starts, or the first stage would be missed.
    TPaintRecorder recorder(*Main().StatusBar());
    Main().Commands().Open->OpenFile(path);
    QVERIFY(Main().Session().Database().Loaded());

    // These twelve stages are the 12 in the limit on paints below. Two widgets, twelve stages and
    // 102 paints each make 2,448, far fewer than the 9,000 reports.
    const QStringList stages{"Clearing List",        "Loading Blocks",       "Loading Nations",
                             "Loading Divisions",    "Loading Clubs",        "Loading First Names",
                             "Loading Second Names", "Loading Common Names", "Loading Players",
                             "Loading Non Players",  "Loading Staff",        "Loading Contracts"};
    // Only the first twelve texts are compared, because the panel goes on to show other text, such
    // as the game's name, once loading is done.
    QCOMPARE(recorder.Texts.mid(0, stages.size()), stages);
    QVERIFY(recorder.Progress.size() > 3);
    QCOMPARE(recorder.Progress.front(), 0);
    // Finding 50 shows that the gauge is also painted on the way and does not just jump from 0 to
    // 100.
    QVERIFY(std::find(recorder.Progress.begin(), recorder.Progress.end(), 50) !=
            recorder.Progress.end());
    QCOMPARE(recorder.Progress.back(), 100);
    // 3,000 players, 3,000 persons and 3,000 contracts report 9,000 times;
    // only changes reach the screen (at most 101 positions per stage).
    QVERIFY2(recorder.Paints < 2 * 12 * 102, qPrintable(QString::number(recorder.Paints)));
  }

  void openingClearsTheList() {
    Main().Commands().Open->OpenFile(WriteSave(Folder, "first.sav", ClubWorld()));
    FillList();
    QVERIFY(Main().PlayerModel().rowCount() > 0);
    // Save is enabled by hand so that finding it disabled afterwards can only be the work of the
    // second open.
    Main().Commands().Save->Action()->setEnabled(true);
    // Both files hold the same world, so an empty list cannot come from a difference in their
    // players.
    Main().Commands().Open->OpenFile(WriteSave(Folder, "second.sav", ClubWorld()));
    QCOMPARE(Main().PlayerModel().rowCount(), 0);
    QCOMPARE(Main().Session().Results().Count(), 0);
    QVERIFY(!Main().Commands().Save->Action()->isEnabled());
    QCOMPARE(Main().StatusBar()->PanelText(TStatusBar::GamePanel), QString("second"));
  }

  // A file that fails to load says why and leaves the game that was open as
  // it was: its list, its panels, its commands and its choice lists.
  void aFileThatFailsToLoadKeepsTheOpenGame() {
    Main().Commands().Open->OpenFile(WriteSave(Folder, "good.sav", ClubWorld()));
    // The click is arranged before the search is triggered, since a modal dialog keeps the call
    // from returning until it is closed. OK is pressed with nothing entered.
    OnNextModal([](QDialog &dialog) {
      QTest::mouseClick(dialog.findChild<QPushButton *>("FbtnOK"), Qt::LeftButton);
    });
    Main().Commands().PlayerSearch->Action()->trigger();
    // Everyone with playing data: Dane has none.
    const QStringList found{"Adler, J\u00f6rg", "Berg, Anton", "Corr, Emil", "Falk, Otto",
                            "Gast, Paul"};
    QCOMPARE(Names(), found);
    sample::TSaveOptions options;
    options.OmitBlocks = {"club.dat"};
    const QString broken = WriteSave(Folder, "broken.sav", ClubWorld(), options);
    // Earlier requests are cleared so that the one counted below is the message about the broken
    // file.
    Main().DialogService().ClearRequests();
    Main().DialogService().QueueMessageAnswer(QMessageBox::Ok);
    Main().Commands().Open->OpenFile(broken);

    const auto &asked = Main().DialogService().Requests();
    QCOMPARE(asked.size(), std::size_t(1));
    QCOMPARE(asked[0].Kind, TDialogService::TKind::Message);
    QCOMPARE(asked[0].Caption, QString("Open Error"));
    // The fixed first line, then why, where it is read.
    QCOMPARE(asked[0].Text, QString("An error occurred while trying to open the file!\n\n"
                                    "Loading Clubs: block \"club.dat\" not found"));
    QCOMPARE(asked[0].Icon, QMessageBox::Critical);

    QVERIFY(Main().Session().Database().Loaded());
    QCOMPARE(Main().Session().Database().Clubs().Count(), 3);
    // The names are read from the list again, so this covers both the rows and their order.
    QCOMPARE(Names(), found);
    TStatusBar &bar = *Main().StatusBar();
    QCOMPARE(bar.PanelText(TStatusBar::GamePanel), QString("good"));
    // The count agrees with the five names found before the failure.
    QCOMPARE(bar.PanelText(TStatusBar::ResultPanel), QString("5 Players Found."));
    QCOMPARE(bar.PanelText(TStatusBar::DatePanel), QString("30.6.2001"));
    QCOMPARE(Main().windowTitle(), QString("good.sav \u2014 Talvoran"));
    QVERIFY(!bar.GaugeShown());
    QVERIFY(Main().Commands().PlayerSearch->Action()->isEnabled());
    QVERIFY(Main().Commands().TeamSearch->Action()->isEnabled());
    // The search enabled Save, and it stays enabled because its list is still there to be saved.
    QVERIFY(Main().Commands().Save->Action()->isEnabled());
    QVERIFY(Main().Commands().Open->Action()->isEnabled());
    QCOMPARE(Program.Windows().Dialogs().Club->ClubList()->count(), 3);
    QCOMPARE(Main().findChild<QComboBox *>("FcmbNation")->count(), 2);
    // Not remembered as a game opened.
    QCOMPARE(Main().RecentMenu()->Paths().size(), 1);
  }

  void aFileThatIsNotASavedGame() {
    QFile junk(QDir(Folder.path()).filePath("junk.sav"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("this is not a saved game at all");
    // Closing the file flushes what was written, so the open below reads the whole text.
    junk.close();
    Main().Commands().Open->OpenFile(junk.fileName());
    QCOMPARE(Main().DialogService().Requests().size(), std::size_t(1));
    QCOMPARE(Main().DialogService().Requests()[0].Caption, QString("Open Error"));
    // No game was open before this failure, so none may be open after it, and the commands that
    // need one stay disabled.
    QVERIFY(!Main().Session().Database().Loaded());
    QVERIFY(!Main().Commands().TeamSearch->Action()->isEnabled());
  }

  void cancellingChangesNothing() {
    Main().Commands().Open->OpenFile(WriteSave(Folder, "kept.sav", ClubWorld()));
    FillList();
    const int rows = Main().PlayerModel().rowCount();
    Main().Commands().Save->Action()->setEnabled(true);
    // The queued empty path is what the service hands back for a cancelled dialog. OpenSavedGame
    // is used next because it asks for a path, whereas OpenFile is given one.
    Main().DialogService().QueuePath({});
    Main().Commands().Open->OpenSavedGame();
    QVERIFY(Main().Session().Database().Loaded());
    QCOMPARE(Main().PlayerModel().rowCount(), rows);
    QCOMPARE(Main().Session().GameName(), QString("kept"));
    QCOMPARE(Main().StatusBar()->PanelText(TStatusBar::GamePanel), QString("kept"));
    QVERIFY(Main().Commands().Save->Action()->isEnabled());
    QVERIFY(Main().Commands().TeamSearch->Action()->isEnabled());
  }

  void aDroppedSavedGameOpens() {
    const QString path = WriteSave(Folder, "Dropped.sav", ClubWorld());
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
    // The flag is cleared first, so acceptance seen after sending can only have come from the
    // window.
    enter.setAccepted(false);
    // sendEvent returns when the event has been handled, so the result can be read at once.
    QApplication::sendEvent(&Main(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(&Main(), &drop);
    QVERIFY(Main().Session().Database().Loaded());
    QCOMPARE(Main().Session().GameName(), QString("Dropped"));

    // A file with another ending is turned away as soon as it is dragged in, so no drop is sent
    // for it.
    QMimeData other;
    other.setUrls({QUrl::fromLocalFile(QDir(Folder.path()).filePath("notes.txt"))});
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &other, Qt::LeftButton, {});
    refused.setAccepted(false);
    QApplication::sendEvent(&Main(), &refused);
    QVERIFY(!refused.isAccepted());
  }

  // The last row leaves nothing over: ".sav" has exactly four characters, and the game still
  // opens, with an empty name. "Autumn.sav" has ten and keeps six.
  void gameNameDropsTheLastFourCharacters_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("gameName");
    QTest::newRow("word") << "Autumn.sav"
                          << "Autumn";
    QTest::newRow("one letter") << "a.sav"
                                << "a";
    QTest::newRow("four characters") << ".sav"
                                     << "";
  }
  void gameNameDropsTheLastFourCharacters() {
    QFETCH(QString, fileName);
    QFETCH(QString, gameName);
    // The name comes from the file's own name, so each row writes a real save under it and opens
    // that.
    Main().Commands().Open->OpenFile(WriteSave(Folder, fileName, ClubWorld()));
    QVERIFY(Main().Session().Database().Loaded());
    QCOMPARE(Main().Session().GameName(), gameName);
    QCOMPARE(Main().StatusBar()->PanelText(TStatusBar::GamePanel), gameName);
  }

private:
  TMainWindow &Main() { return Program.Main(); }
  // The texts come from the model's name column, in the order in which the list shows them.
  QStringList Names() { return ColumnTexts(Main().PlayerModel(), NameColumn); }
  // Rows as a search leaves them.
  void FillList() { ListEveryPerson(Main()); }

  // The folder is declared before the program and is therefore destroyed after it, so the saves
  // outlast the program that opened them.
  QTemporaryDir Folder;
  TShownProgram Program;
};

TALVORAN_GUI_TEST(TestOpenCommand)
#include "test_open_command.moc"
