// Team search: the club chooser after an open, a club with a known squad, an
// empty squad, a cancelled chooser and typed text that names no club.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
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
#include "team/club_dialog.h"
#include "team/team_search_command.h"

using namespace talvoran;
using namespace talvoran::testing;

// Each test writes the club world to a save file and opens it in a new program, so the chooser is
// filled by a real load. Searches go through the menu action and the modal dialog, and their
// results are read from the session, the model and the status bar.
class TestTeamSearch : public QObject {
  Q_OBJECT

private slots:
  void init() {
    QVERIFY(Folder.isValid());
    Windows = StartShownProgram();
    QVERIFY(Windows);
    // The folder is shared by all tests, so the same file name is written again before each one.
    Main().Commands().Open->OpenFile(WriteSave(Folder, "Spring.sav", ClubWorld()));
    QVERIFY(Main().Session().Database().Loaded());
  }
  void cleanup() { Windows.reset(); }

  void chooserListsClubsInStoredOrder() {
    // The chooser is read without being shown: opening the game has already filled it.
    QComboBox *clubs = Chooser().ClubList();
    QCOMPARE(clubs->objectName(), QString("FcmbClub"));
    QVERIFY(clubs->isEditable());
    QStringList names;
    for (int i = 0; i < clubs->count(); ++i)
      names << clubs->itemText(i);
    // The order is not alphabetical. ChooseClub picks by these positions: 0 Varnholm, 1 Aldergate,
    // 2 Brimley.
    QCOMPARE(names, QStringList({"Varnholm", "Aldergate", "Brimley"}));
    QCOMPARE(Chooser().windowTitle(), QString("Choose Club"));
    QVERIFY(Chooser().findChild<QPushButton *>("FbtnOK")->isDefault());
  }

  void listsTheSquadInSlotOrder() {
    ChooseClub(0, "FbtnOK");
    // Slots 0, 2, 5 and 9; the last person has no playing data.
    QCOMPARE(ListedSurnames(), QStringList({"Berg", "Adler", "Corr", "Dane"}));
    QCOMPARE(Main().PlayerModel().rowCount(), 4);
    TStatusBar &bar = *Main().StatusBar();
    // The game panel shows the file's name without its extension.
    QCOMPARE(bar.PanelText(TStatusBar::GamePanel), QString("Spring"));
    QCOMPARE(bar.PanelText(TStatusBar::ResultPanel), QString("Varnholm, Reputation: 7500"));
    QVERIFY(Main().Commands().Save->Action()->isEnabled());
    // Shown by the current sort ("Name", ascending).
    QCOMPARE(Main().PlayerModel().index(0, NameColumn).data().toString(),
             QString::fromUtf8("Adler, Jörg"));
    // A person without playing data shows empty player cells.
    const int dane = RowOf("Dane");
    QCOMPARE(Main().PlayerModel().index(dane, 0).data().toString(), QString());
  }

  void anEmptySquad() {
    // A club with four people comes first, so that the empty squad has rows to clear and a Save
    // action to disable.
    ChooseClub(0, "FbtnOK");
    ChooseClub(1, "FbtnOK");
    QCOMPARE(Main().PlayerModel().rowCount(), 0);
    QCOMPARE(Main().Session().Results().Count(), 0);
    QCOMPARE(Main().StatusBar()->PanelText(TStatusBar::ResultPanel),
             QString("Aldergate, Reputation: 3000"));
    QVERIFY(!Main().Commands().Save->Action()->isEnabled());
  }

  void aSecondSearchReplacesTheFirst() {
    ChooseClub(0, "FbtnOK");
    ChooseClub(2, "FbtnOK");
    QCOMPARE(ListedSurnames(), QStringList({"Falk"}));
  }

  void cancellingChangesNothing() {
    ChooseClub(0, "FbtnOK");
    // Brimley is selected before Cancel is pressed, so a selection alone must not start a search.
    ChooseClub(2, "FbtnCancel");
    QCOMPARE(ListedSurnames(), QStringList({"Berg", "Adler", "Corr", "Dane"}));
    QCOMPARE(Main().StatusBar()->PanelText(TStatusBar::ResultPanel),
             QString("Varnholm, Reputation: 7500"));
    QVERIFY(Main().Commands().Save->Action()->isEnabled());
  }

  void typedTextMustNameAClub_data() {
    QTest::addColumn<QString>("typed");
    // An empty value means that the typed text must leave the first search standing.
    QTest::addColumn<QString>("listed");
    QTest::newRow("no such club") << "Nowhere United"
                                  << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("letter case aside") << "brimley"
                                       << "Falk";
  }
  void typedTextMustNameAClub() {
    QFETCH(QString, typed);
    QFETCH(QString, listed);
    ChooseClub(0, "FbtnOK");
    OnNextModal([typed](QDialog &dialog) {
      auto *clubs = dialog.findChild<QComboBox *>("FcmbClub");
      // The entry is set to Varnholm before the text is typed. For "brimley" the expected Falk can
      // therefore only come from the text and not from the entry selected before.
      clubs->setCurrentIndex(0);
      clubs->lineEdit()->setText(typed);
      QTest::mouseClick(dialog.findChild<QPushButton *>("FbtnOK"), Qt::LeftButton);
    });
    Main().Commands().TeamSearch->Action()->trigger();
    if (listed.isEmpty()) // nothing happened: the first search stays
      QCOMPARE(ListedSurnames(), QStringList({"Berg", "Adler", "Corr", "Dane"}));
    else
      QCOMPARE(ListedSurnames(), QStringList({listed}));
  }

  void chooserIsCentredOverTheMainWindow() {
    QPoint shownAt;
    QSize shownSize;
    // Position and size are noted while the dialog is open, and compared only after it has closed.
    OnNextModal([&](QDialog &dialog) {
      shownAt = dialog.frameGeometry().topLeft();
      shownSize = dialog.frameGeometry().size();
      dialog.reject();
    });
    Main().Commands().TeamSearch->Action()->trigger();
    const QRect main = Main().frameGeometry();
    // Frame sizes are used, so title bars and borders count. With a main window 1000 wide at left
    // 100 and a dialog 400 wide, the dialog's left edge is (1000 - 400) / 2 + 100 = 400.
    QCOMPARE(shownAt, QPoint((main.width() - shownSize.width()) / 2 + main.left(),
                             (main.height() - shownSize.height()) / 2 + main.top()));
  }

private:
  TMainWindow &Main() { return Windows->Main(); }
  TClubDialog &Chooser() { return *Windows->Dialogs().Club; }

  // Runs one whole search. The handler is registered before the action is triggered, since the
  // action opens the modal dialog; button is the object name of the one to press.
  void ChooseClub(int entry, const char *button) {
    OnNextModal([entry, button](QDialog &dialog) {
      dialog.findChild<QComboBox *>("FcmbClub")->setCurrentIndex(entry);
      QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);
    });
    Main().Commands().TeamSearch->Action()->trigger();
  }
  // The list in the order it was filled.
  QStringList ListedSurnames() {
    // Read from the session's results and not from the model, whose rows follow the current sort:
    // Berg is first here while Adler is first in the model.
    QStringList names;
    for (const TStaffRecord *person : Main().Session().Results().List())
      names << QString::fromLatin1(person->SecondName->Name.View());
    return names;
  }
  // Finds the person's row under the current sort, so the result holds only until the list is
  // sorted or filled again; -1 when nobody has the surname.
  int RowOf(const QString &surname) {
    for (int row = 0; row < Main().PlayerModel().rowCount(); ++row)
      if (QString::fromLatin1(Main().PlayerModel().Person(row)->SecondName->Name.View()) == surname)
        return row;
    return -1;
  }

  // Declared before Windows and so destroyed after it: the save file's folder outlasts the program
  // that opened it.
  QTemporaryDir Folder;
  std::unique_ptr<TAppWindows> Windows;
};

TALVORAN_GUI_TEST(TestTeamSearch)
#include "test_team_search.moc"
