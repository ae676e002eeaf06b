// Open through the same path as the file dialog: a generated saved game that
// loads (status texts and progress painted as they come, panels, date,
// commands), one that fails (the message, released data, disabled commands),
// and a cancelled dialog.
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "app_windows.h"
#include "club_dialog.h"
#include "gui_test_main.h"
#include "gui_world.h"
#include "player_list_model.h"
#include "status_bar.h"

#include <QComboBox>

using namespace talvoran;
using namespace talvoran::testing;

namespace {

// Records what the status bar shows each time it is painted.
class TPaintRecorder : public QObject {
public:
  explicit TPaintRecorder(TStatusBar &bar)
      : Panel0(bar.findChild<QLabel *>("FstbStatusPanel0")),
        Gauge(bar.findChild<QProgressBar *>("FstbStatusGauge")) {
    Panel0->installEventFilter(this);
    Gauge->installEventFilter(this);
  }

  QStringList Texts;         // panel 0 at each paint, repeats dropped
  std::vector<int> Progress; // the gauge at each of its paints
  int Paints = 0;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Paint) {
      ++Paints;
      if (watched == Panel0 && (Texts.isEmpty() || Texts.last() != Panel0->text()))
        Texts << Panel0->text();
      if (watched == Gauge)
        Progress.push_back(Gauge->value());
    }
    return false;
  }

private:
  QLabel *Panel0;
  QProgressBar *Gauge;
};

} // namespace

class TestOpenCommand : public QObject {
  Q_OBJECT

private slots:
  void init() {
    QVERIFY(Folder.isValid());
    Windows = StartShownProgram();
    QVERIFY(Windows);
  }
  void cleanup() { Windows.reset(); }

  void opensASavedGame() {
    const QString path = WriteSave(Folder, "Season One.sav", ClubWorld());
    Main().GameDir = "/start/here/";
    Main().DialogService().QueuePath(path);
    Main().OpenAction()->trigger();

    const auto &asked = Main().DialogService().Requests();
    QCOMPARE(asked.size(), std::size_t(1));
    QCOMPARE(asked[0].Kind, TDialogService::TKind::OpenFile);
    QCOMPARE(asked[0].Caption, QString("Open a Saved Game"));
    QCOMPARE(asked[0].Directory, QString("/start/here/"));
    QCOMPARE(asked[0].Filter, QString("Xel Saved Game (*.sav)"));

    QVERIFY(Main().Database().Loaded());
    QCOMPARE(Main().GameName, QString("Season One"));
    QCOMPARE(Main().GameDir, QDir::toNativeSeparators(Folder.path() + "/"));
    TStatusBar &bar = *Main().StatusBar();
    QCOMPARE(bar.PanelText(TStatusBar::GamePanel), QString("Season One"));
    QCOMPARE(bar.PanelText(TStatusBar::ResultPanel), QString());
    QVERIFY(!bar.GaugeShown());
    QVERIFY(bar.findChild<QLabel *>("FstbStatusPanel1")->alignment() & Qt::AlignLeft);
    QCOMPARE(bar.PanelText(TStatusBar::DatePanel), QString("30.6.2001")); // day 180 of 2001
    QVERIFY(Main().OpenAction()->isEnabled());
    QVERIFY(Main().PlayerSearchAction()->isEnabled());
    QVERIFY(Main().TeamSearchAction()->isEnabled());
    QVERIFY(!Main().SaveAction()->isEnabled());
    // The club chooser now lists the game's clubs in their stored order.
    const QComboBox *clubs = Windows->Dialogs().Club->ClubList();
    QCOMPARE(clubs->count(), 3);
    QCOMPARE(clubs->itemText(0), QString("Varnholm"));
    QCOMPARE(clubs->itemText(1), QString("Aldergate"));
    QCOMPARE(clubs->currentIndex(), -1);
    // So does the player search dialog's nation list.
    QCOMPARE(Main().findChild<QComboBox *>("FcmbNation")->count(), 2);
  }

  void showsEachStageAndItsProgressAsItLoads() {
    const QString path = WriteSave(Folder, "big.sav", LargeWorld(3000));
    TPaintRecorder recorder(*Main().StatusBar());
    Main().OpenFile(path);
    QVERIFY(Main().Database().Loaded());

    const QStringList stages{"Clearing List",        "Loading Blocks",       "Loading Nations",
                             "Loading Divisions",    "Loading Clubs",        "Loading First Names",
                             "Loading Second Names", "Loading Common Names", "Loading Players",
                             "Loading Non Players",  "Loading Staff",        "Loading Contracts"};
    QCOMPARE(recorder.Texts.mid(0, stages.size()), stages);
    QVERIFY(recorder.Progress.size() > 3);
    QCOMPARE(recorder.Progress.front(), 0);
    QVERIFY(std::find(recorder.Progress.begin(), recorder.Progress.end(), 50) !=
            recorder.Progress.end());
    QCOMPARE(recorder.Progress.back(), 100);
    // 3,000 players, 3,000 persons and 3,000 contracts report 9,000 times;
    // only changes reach the screen (at most 101 positions per stage).
    QVERIFY2(recorder.Paints < 2 * 12 * 102, qPrintable(QString::number(recorder.Paints)));
  }

  void openingClearsTheList() {
    Main().OpenFile(WriteSave(Folder, "first.sav", ClubWorld()));
    FillList();
    QVERIFY(Main().PlayerModel().rowCount() > 0);
    Main().SaveAction()->setEnabled(true);
    Main().OpenFile(WriteSave(Folder, "second.sav", ClubWorld()));
    QCOMPARE(Main().PlayerModel().rowCount(), 0);
    QCOMPARE(Main().Contents().Count(), 0);
    QVERIFY(!Main().SaveAction()->isEnabled());
    QCOMPARE(Main().StatusBar()->PanelText(TStatusBar::GamePanel), QString("second"));
  }

  void aFileThatFailsToLoad() {
    Main().OpenFile(WriteSave(Folder, "good.sav", ClubWorld()));
    FillList();
    sample::TSaveOptions options;
    options.OmitBlocks = {"club.dat"};
    const QString broken = WriteSave(Folder, "broken.sav", ClubWorld(), options);
    Main().DialogService().ClearRequests();
    Main().DialogService().QueueMessageAnswer(QMessageBox::Ok);
    Main().OpenFile(broken);

    const auto &asked = Main().DialogService().Requests();
    QCOMPARE(asked.size(), std::size_t(1));
    QCOMPARE(asked[0].Kind, TDialogService::TKind::Message);
    QCOMPARE(asked[0].Caption, QString("Open Error"));
    QCOMPARE(asked[0].Text, QString("An error occured while trying to open the file!"));
    QCOMPARE(asked[0].Icon, QMessageBox::Critical);
    QVERIFY2(asked[0].DetailedText.contains("club.dat"), qPrintable(asked[0].DetailedText));

    QVERIFY(!Main().Database().Loaded());
    QCOMPARE(Main().Database().Nations().Count(), 0);
    QCOMPARE(Main().PlayerModel().rowCount(), 0);
    TStatusBar &bar = *Main().StatusBar();
    QCOMPARE(bar.PanelText(TStatusBar::GamePanel), QString());
    QCOMPARE(bar.PanelText(TStatusBar::ResultPanel), QString());
    QCOMPARE(bar.PanelText(TStatusBar::DatePanel), QString());
    QVERIFY(!bar.GaugeShown());
    QVERIFY(!Main().PlayerSearchAction()->isEnabled());
    QVERIFY(!Main().TeamSearchAction()->isEnabled());
    QVERIFY(!Main().SaveAction()->isEnabled());
    QVERIFY(Main().OpenAction()->isEnabled());
    // No choice list keeps records of the released game.
    QCOMPARE(Windows->Dialogs().Club->ClubList()->count(), 0);
    QCOMPARE(Main().findChild<QComboBox *>("FcmbNation")->count(), 0);
  }

  void aFileThatIsNotASavedGame() {
    QFile junk(QDir(Folder.path()).filePath("junk.sav"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("this is not a saved game at all");
    junk.close();
    Main().OpenFile(junk.fileName());
    QCOMPARE(Main().DialogService().Requests().size(), std::size_t(1));
    QCOMPARE(Main().DialogService().Requests()[0].Caption, QString("Open Error"));
    QVERIFY(!Main().Database().Loaded());
    QVERIFY(!Main().TeamSearchAction()->isEnabled());
  }

  void cancellingChangesNothing() {
    Main().OpenFile(WriteSave(Folder, "kept.sav", ClubWorld()));
    FillList();
    const int rows = Main().PlayerModel().rowCount();
    Main().SaveAction()->setEnabled(true);
    Main().DialogService().QueuePath({});
    Main().OpenSavedGame();
    QVERIFY(Main().Database().Loaded());
    QCOMPARE(Main().PlayerModel().rowCount(), rows);
    QCOMPARE(Main().GameName, QString("kept"));
    QCOMPARE(Main().StatusBar()->PanelText(TStatusBar::GamePanel), QString("kept"));
    QVERIFY(Main().SaveAction()->isEnabled());
    QVERIFY(Main().TeamSearchAction()->isEnabled());
  }

  void aDroppedSavedGameOpens() {
    const QString path = WriteSave(Folder, "Dropped.sav", ClubWorld());
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
    enter.setAccepted(false);
    QApplication::sendEvent(&Main(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(&Main(), &drop);
    QVERIFY(Main().Database().Loaded());
    QCOMPARE(Main().GameName, QString("Dropped"));

    QMimeData other;
    other.setUrls({QUrl::fromLocalFile(QDir(Folder.path()).filePath("notes.txt"))});
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &other, Qt::LeftButton, {});
    refused.setAccepted(false);
    QApplication::sendEvent(&Main(), &refused);
    QVERIFY(!refused.isAccepted());
  }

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
    Main().OpenFile(WriteSave(Folder, fileName, ClubWorld()));
    QVERIFY(Main().Database().Loaded());
    QCOMPARE(Main().GameName, gameName);
    QCOMPARE(Main().StatusBar()->PanelText(TStatusBar::GamePanel), gameName);
  }

private:
  TMainWindow &Main() { return Windows->Main(); }
  // Rows as a search leaves them.
  void FillList() {
    for (const TStaffRecord &person : Main().Database().Staffs())
      Main().Contents().Add(&person);
    Main().PlayerModel().UpdateRowCount();
  }

  QTemporaryDir Folder;
  std::unique_ptr<TAppWindows> Windows;
};

TALVORAN_GUI_TEST(TestOpenCommand)
#include "test_open_command.moc"
