// The Player Search command: the criteria dialog, the search with its status
// texts and progress, the rows sorted by the current sort, the count in the
// status bar and the Save command's state.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/app_windows.h"
#include "app/game_session.h"
#include "app/open_command.h"
#include "app/status_bar.h"
#include "export/save_command.h"
#include "gui_test_main.h"
#include "gui_world.h"
#include "list/player_list_model.h"
#include "results/columns.h"
#include "search/player_search_command.h"

using namespace talvoran;
using namespace talvoran::testing;

namespace {

// Panel 0's texts as painted, repeats dropped.
class TStatusRecorder : public QObject {
public:
  // Must be created before the action under test, since texts painted earlier are not seen. The
  // label is looked up by its object name.
  explicit TStatusRecorder(TStatusBar &bar) : Panel0(bar.findChild<QLabel *>("FstbStatusPanel0")) {
    Panel0->installEventFilter(this);
  }
  QStringList Texts;

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    // The filter runs before the label handles the event, so this is the text about to be painted.
    // A text that was set but replaced before any painting is not recorded.
    if (event->type() == QEvent::Paint && (Texts.isEmpty() || Texts.last() != Panel0->text()))
      Texts << Panel0->text();
    // Lets the event go on to the label, which would otherwise never be drawn.
    return false;
  }

private:
  QLabel *Panel0;
};

} // namespace

// Every test starts the program anew with a loaded saved game, runs the command through its real
// action and dialog with Search(), and then compares the rows, the status bar and the Save action.
class TestPlayerSearchCommand : public QObject {
  Q_OBJECT

private slots:
  void init() {
    QVERIFY(Folder.isValid());
    Windows = StartShownProgram();
    QVERIFY(Windows);
    // The game is written to a file and opened with the Open command, so the session is filled in
    // the same way as in use.
    Main().Commands().Open->OpenFile(WriteSave(Folder, "Winter.sav", ClubWorld()));
    QVERIFY(Main().Session().Database().Loaded());
  }
  void cleanup() { Windows.reset(); }

  void searchWithoutCriteriaListsEveryPlayer() {
    TStatusRecorder recorder(*Main().StatusBar());
    Search({}, "FbtnOK");
    // Everyone with playing data, the person without it left out, sorted by
    // "Name".
    QCOMPARE(ShownSurnames(), QStringList({"Adler", "Berg", "Corr", "Falk", "Gast"}));
    TStatusBar &bar = *Main().StatusBar();
    QCOMPARE(bar.PanelText(TStatusBar::GamePanel), QString("Winter"));
    QCOMPARE(bar.PanelText(TStatusBar::ResultPanel), QString("5 Players Found."));
    QVERIFY(!bar.GaugeShown());
    QVERIFY(Main().Commands().Save->Action()->isEnabled());
    // Painted while the search blocks the event loop.
    const qsizetype clearing = recorder.Texts.indexOf("Clearing List");
    QVERIFY(clearing >= 0);
    // value() returns an empty string past the end of the list, so a missing second text fails the
    // comparison instead of reading out of range.
    QCOMPARE(recorder.Texts.value(clearing + 1), QString("Checking Players"));
  }

  void searchThatFindsNothing() {
    // The first search fills the list and enables Save, so the second has something to take away.
    Search({}, "FbtnOK");
    Search("Nobody", "FbtnOK");
    QCOMPARE(Main().PlayerModel().rowCount(), 0);
    QCOMPARE(Main().StatusBar()->PanelText(TStatusBar::ResultPanel), QString("0 Players Found."));
    QVERIFY(!Main().Commands().Save->Action()->isEnabled());
  }

  void searchByName() {
    Search("Corr", "FbtnOK");
    QCOMPARE(ShownSurnames(), QStringList({"Corr"}));
    QCOMPARE(Main().StatusBar()->PanelText(TStatusBar::ResultPanel), QString("1 Players Found."));
  }

  void repeatedSearchesDoNotAddUp() {
    Search({}, "FbtnOK");
    Search({}, "FbtnOK");
    // Both the core list and the model are checked, because either could keep the rows of the
    // first search.
    QCOMPARE(Main().Session().Results().Count(), 5);
    QCOMPARE(Main().PlayerModel().rowCount(), 5);
  }

  void cancellingChangesNothing() {
    Search("Corr", "FbtnOK");
    // The empty name would find five players if the search ran, so the single row left shows that
    // it did not.
    Search({}, "FbtnCancel");
    QCOMPARE(ShownSurnames(), QStringList({"Corr"}));
    QCOMPARE(Main().StatusBar()->PanelText(TStatusBar::ResultPanel), QString("1 Players Found."));
    QVERIFY(Main().Commands().Save->Action()->isEnabled());
  }

  void rowsFollowTheCurrentSort() {
    Main().PlayerModel().SortByClickedColumn(0); // "Ability": the best first
    Search({}, "FbtnOK");
    // Abilities 150, 120, 110, 90, 80.
    QCOMPARE(ShownSurnames(), QStringList({"Corr", "Berg", "Falk", "Adler", "Gast"}));
  }

private:
  TMainWindow &Main() { return Windows->Main(); }

  void Search(const QString &name, const char *button) {
    // The handler has to be in place before the action is triggered: the dialog is modal, and
    // trigger() does not return until it is closed. The name is set every time, so an earlier
    // search's text cannot linger.
    OnNextModal([name, button](QDialog &dialog) {
      dialog.findChild<QLineEdit *>("FedName")->setText(name);
      QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);
    });
    Main().Commands().PlayerSearch->Action()->trigger();
  }
  QStringList ShownSurnames() {
    QStringList names;
    for (int row = 0; row < Main().PlayerModel().rowCount(); ++row)
      names << QString::fromLatin1(Main().PlayerModel().Person(row)->SecondName->Name.View());
    return names;
  }

  // Declared before the windows and therefore removed after them, when the program no longer uses
  // the saved game.
  QTemporaryDir Folder;
  std::unique_ptr<TAppWindows> Windows;
};

TALVORAN_GUI_TEST(TestPlayerSearchCommand)
#include "test_player_search_command.moc"
