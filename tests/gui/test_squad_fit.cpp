// The user's own club: Preferences' "My Club" offers the open game's clubs,
// the "Squad Fit" column comes (hidden) with a chosen club and goes without
// one, and Squad Depth lists the club's squad per class.
//
// The profile weighs Passing alone (a rating is Passing x 5): "Wing" (W,
// Midfielder 15+) and "Defender" (D, Defender 15+). Rovers' squad: wings A
// (Passing 12, 60) and B (10, 50), no defender. Also listed: C, a wing of
// United (16: fit +20.00), D, a defender (9: Rovers has none, +45.00), and a
// coach without playing data.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/app_windows.h"
#include "app/game_session.h"
#include "database_test_access.h"
#include "gui_test_main.h"
#include "gui_world.h"
#include "hand_made_profile.h"
#include "list/player_list_model.h"
#include "list/player_list_view.h"
#include "listed_players.h"
#include "screenshot_main.h"
#include "settings/preferences_command.h"
#include "settings/user_settings.h"
#include "squad/squad_command.h"
#include "squad/squad_depth_dialog.h"

using namespace talvoran;

namespace {

// Wing is listed before Defender, and the depth test expects its headings in that same order.
TRatingProfile SquadProfile() {
  return {
      .Name = "Passing",
      .Classes = {
          OnePositionClass("Wing", "W", TPosition::Midfielder, {{TRatingInput::Passing, 1}}),
          OnePositionClass("Defender", "D", TPosition::Defender, {{TRatingInput::Passing, 1}})}};
}

// Clubs "United" then "Rovers"; players "Player A".."Player D" and a coach,
// in that staff order.
void AddSquadPeople(TXelDatabase &database, std::vector<const TStaffRecord *> &people) {
  // Creating the access object also marks the database as loaded, so the world counts as an open
  // game without a file.
  TDatabaseTestAccess access(database);
  access.SetCurrentDate({180, 2001, 0});
  TClubRecord united;
  united.ShortName.Assign("United");
  // Links have to point at the stored record that AddClub returns, not at the local one passed in.
  // Stored records keep their addresses, so this reference stays good while more clubs and people
  // are added.
  TClubRecord &unitedClub = access.AddClub(united);
  TClubRecord rovers;
  rovers.ShortName.Assign("Rovers");
  // Rovers is added second and so has index 1, which the tests and the screenshots use in
  // TMyClub{1, "Rovers"}.
  TClubRecord &roversClub = access.AddClub(rovers);
  struct TPlayer {
    int Passing;
    bool Defender;
    TClubRecord *Club;
  };
  // Row order gives the letters A to D and the order of the list. The last player has no club, so
  // he enters no squad.
  const TPlayer players[] = {{12, false, &roversClub},
                             {10, false, &roversClub},
                             {16, false, &unitedClub},
                             {9, true, nullptr}};
  for (int i = 0; i < 4; ++i) {
    TPlayerRecord player;
    // The position set next is 20, well over the threshold of 15. The other one is left alone, so
    // each player plays a single class.
    player.Passing = static_cast<std::int8_t>(players[i].Passing);
    (players[i].Defender ? player.Defender : player.Midfielder) = 20;
    TStaffRecord person;
    person.FirstName = &access.AddFirstName(TDatabaseTestAccess::Name("Player"));
    person.SecondName =
        &access.AddSecondName(TDatabaseTestAccess::Name(std::string(1, char('A' + i))));
    person.Player = &access.AddPlayer(player);
    person.Club = players[i].Club;
    person.DateOfBirth = {100, static_cast<std::uint16_t>(1975 + 3 * i), 0};
    // The list and the squad keep the address of the stored record, since the local person ends
    // with this pass of the loop.
    const TStaffRecord &added = access.AddStaff(person);
    people.push_back(&added);
    // A club link on the person does not put him in the club's squad, so both sides are set here.
    // He takes the first null slot: A lands in Rovers' first, B in the second. The search has to
    // find a free slot, as its result is written through directly.
    if (TClubRecord *club = players[i].Club)
      *std::find(club->Squad.begin(), club->Squad.end(), nullptr) = &added;
  }
  // Player is left unset, which makes the coach the case of a listed person without a rating or a
  // fit.
  TStaffRecord coach;
  coach.FirstName = &access.AddFirstName(TDatabaseTestAccess::Name("Ivo"));
  coach.SecondName = &access.AddSecondName(TDatabaseTestAccess::Name("Dane"));
  people.push_back(&access.AddStaff(coach));
}

// Chooses the club box's entry with text in the next Preferences, then OK.
void ChooseMyClub(TMainWindow &main, const QString &text, QStringList *offered = nullptr) {
  // The handler has to be in place before ShowPreferences opens the dialog. It captures by
  // reference, so it must also run before this function returns.
  testing::OnNextModal([&](QDialog &dialog) {
    auto *box = dialog.findChild<QComboBox *>("FcmbMyClub");
    QVERIFY(box);
    if (offered)
      for (int i = 0; i < box->count(); ++i)
        *offered << box->itemText(i);
    // The text must match an entry exactly, letter case included; findText gives -1 otherwise,
    // which would clear the selection.
    box->setCurrentIndex(box->findText(text));
    dialog.findChild<QPushButton *>("FbtnOK")->click();
  });
  main.Commands().Preferences->ShowPreferences();
}

} // namespace

// Each test runs on its own freshly built world: Qt Test calls init before and cleanup after every
// test slot. The tests change the club through Preferences or the settings, then read the outcome
// from the list's model, its header and the dialogs.
class TestSquadFit : public QObject {
  Q_OBJECT

private slots:
  void init() {
    // AddSquadPeople only appends, so the pointers into the previous test's world have to go
    // first.
    People.clear();
    Windows = testing::StartWithPeople(AddSquadPeople, SquadProfile(), People);
    // Main() dereferences Windows. A failure here ends init, and Qt Test then skips the test
    // itself.
    QVERIFY(Windows);
    testing::ListPeople(Main(), People);
  }
  void cleanup() { Windows.reset(); }

  void columnComesHiddenWithTheClubAndGoesWithoutIt() {
    QCOMPARE(FitColumn(), -1); // no club by default
    QVERIFY(!Command().DepthAction()->isEnabled());

    QStringList offered;
    ChooseMyClub(Main(), "Rovers", &offered);
    QCOMPARE(offered, (QStringList{"(none)", "United", "Rovers"}));
    // The stored index counts the game's clubs and not the box's entries: Rovers is entry 2 in the
    // box, after "(none)", but club 1.
    QCOMPARE(Main().UserSettings().MyClub(), (TMyClub{1, "Rovers"}));
    const int column = FitColumn();
    QVERIFY(column >= 0);
    QVERIFY(Main().ListView()->header()->isSectionHidden(column));
    QVERIFY(Command().DepthAction()->isEnabled());

    // The header's menu shows it.
    std::unique_ptr<QMenu> menu(Main().ListView()->CreateHeaderMenu(nullptr));
    QAction *entry = nullptr;
    for (QAction *action : menu->actions())
      if (action->text() == "Squad Fit")
        entry = action;
    QVERIFY(entry);
    QVERIFY(!entry->isChecked());
    // Triggering the checkable entry switches it on, as a click in the menu would.
    entry->trigger();
    QVERIFY(!Main().ListView()->header()->isSectionHidden(column));

    // A fit is the player's rating less the best one in the club's squad for that class. Rovers'
    // best wing has 60: A 60 - 60 = 0, B 50 - 60 = -10, C 80 - 60 = +20. With no defender there, D
    // keeps his full 45.
    QCOMPARE(Cells(column),
             (QStringList{"0.00 (W)", "-10.00 (W)", "+20.00 (W)", "+45.00 (D)", ""}));
    // Sortable; the coach, without a fit, last both ways.
    Main().PlayerModel().SortByClickedColumn(column);
    QCOMPARE(Cells(column),
             (QStringList{"-10.00 (W)", "0.00 (W)", "+20.00 (W)", "+45.00 (D)", ""}));
    // A second click on the same column turns the order round. The empty cell must not turn with
    // it, so this is not the plain reverse of the rows above.
    Main().PlayerModel().SortByClickedColumn(column);
    QCOMPARE(Cells(column),
             (QStringList{"+45.00 (D)", "+20.00 (W)", "0.00 (W)", "-10.00 (W)", ""}));

    // Another club: the same column, new fits (United's best wing is C, 80).
    ChooseMyClub(Main(), "United");
    QCOMPARE(FitColumn(), column);
    // The descending sort still holds after the change of club, so the rows are in order of the
    // new fits. Against C's 80 they are D +45, C 0, A 60 - 80 = -20 and B 50 - 80 = -30.
    QCOMPARE(Cells(column).first(), QString("+45.00 (D)"));
    QCOMPARE(Cells(column).last(), QString());
    QCOMPARE(Cells(column).mid(1, 3), (QStringList{"0.00 (W)", "-20.00 (W)", "-30.00 (W)"}));

    ChooseMyClub(Main(), "(none)");
    QCOMPARE(FitColumn(), -1);
    QVERIFY(!Command().DepthAction()->isEnabled());
    QVERIFY(!Main().UserSettings().MyClub().Chosen());
  }

  void clubOfAnotherGameIsKeptButNotUsed() {
    Main().UserSettings().SetMyClub({5, "Athletic"});
    // The setting was written directly and not through Preferences, so the command is told to take
    // it up.
    Command().Follow();
    QCOMPARE(FitColumn(), -1);
    QStringList offered;
    ChooseMyClub(Main(), "Athletic (not in the open game)", &offered);
    // The three usual entries and one more for the kept club.
    QCOMPARE(offered.size(), 4);
    // Pressing OK on that extra entry must leave both index and name as they were.
    QCOMPARE(Main().UserSettings().MyClub(), (TMyClub{5, "Athletic"}));
    QCOMPARE(FitColumn(), -1);
  }

  void depthListsTheSquadPerClass() {
    ChooseMyClub(Main(), "Rovers");
    QStringList rows;
    QString title;
    // The tree is flattened into strings while the dialog is open: a heading gives one row, and
    // each child gives its three columns joined by "|".
    testing::OnNextModal([&](QDialog &dialog) {
      title = dialog.windowTitle();
      const QTreeWidget *tree = dialog.findChild<QTreeWidget *>("FtvSquadDepth");
      for (int c = 0; c < tree->topLevelItemCount(); ++c) {
        const QTreeWidgetItem *heading = tree->topLevelItem(c);
        rows << heading->text(0);
        for (int p = 0; p < heading->childCount(); ++p)
          rows << heading->child(p)->text(0) + "|" + heading->child(p)->text(1) + "|" +
                      heading->child(p)->text(2);
      }
      dialog.reject();
    });
    QVERIFY(Main().findChild<QMenu *>("FmnuiSearch")->actions().contains(Command().DepthAction()));
    Command().DepthAction()->trigger();
    QCOMPARE(title, QString::fromUtf8("Squad Depth \u2014 Rovers"));
    // C is missing because he is in United's squad. A class nobody plays still gets its heading,
    // with a single "(none)" child whose first and last columns are empty.
    QCOMPARE(rows, (QStringList{"Wing (W)", "1|A, Player|60.00", "2|B, Player|50.00",
                                "Defender (D)", "|(none)|"}));
  }

private:
  TMainWindow &Main() { return Windows->Main(); }
  TSquadCommand &Command() { return *Main().Commands().Squad; }
  QStringList Cells(int column) { return testing::ColumnTexts(Main().PlayerModel(), column); }
  // Looked up afresh on each call, because the column comes and goes with the club; -1 means it is
  // not there.
  int FitColumn() { return Main().PlayerModel().ColumnOfNumber(SquadFitColumnNumbers); }

  std::unique_ptr<TAppWindows> Windows;
  std::vector<const TStaffRecord *> People;
};

namespace {

// The list with the Squad Fit column shown and sorted, and the depth view.
int SaveSquadScreenshots(const QString &folder) {
  std::vector<const TStaffRecord *> people;
  auto windows = testing::StartWithPeople(AddSquadPeople, SquadProfile(), people);
  if (!windows)
    return 1;
  TMainWindow &main = windows->Main();
  testing::ListPeople(main, people);
  main.UserSettings().SetMyClub({1, "Rovers"});
  main.Commands().Squad->Follow();
  // The column comes hidden, so it has to be shown before the picture is taken.
  main.ListView()->ShowColumns(SquadFitColumnNumbers, 1);
  main.PlayerModel().SetSort(main.PlayerModel().ColumnOfNumber(SquadFitColumnNumbers),
                             TSortDirection::Descending);
  main.resize(1100, 300);
  // Lets the resize and the repaint happen before the window is grabbed.
  QApplication::processEvents();
  QString file = folder + "/squad_fit_column.png";
  if (!main.grab().save(file))
    return 1;
  qInfo("%s", qPrintable(file));

  // Stays false if the dialog never opens or the file can't be written; both end with exit code 1.
  bool saved = false;
  file = folder + "/squad_depth.png";
  testing::OnNextModal([&](QDialog &dialog) {
    QApplication::processEvents();
    saved = dialog.grab().save(file);
    dialog.reject();
  });
  main.Commands().Squad->ShowDepth();
  if (!saved)
    return 1;
  qInfo("%s", qPrintable(file));

  // Reset, or the success of the previous picture would hide a failure of this one.
  saved = false;
  file = folder + "/preferences_my_club.png";
  testing::OnNextModal([&](QDialog &dialog) {
    QApplication::processEvents();
    saved = dialog.grab().save(file);
    dialog.reject();
  });
  main.Commands().Preferences->ShowPreferences();
  if (!saved)
    return 1;
  qInfo("%s", qPrintable(file));
  return 0;
}

int RunTestSquadFit(int argc, char *argv[]) {
  return testing::RunTestOrScreenshots<TestSquadFit>(argc, argv, SaveSquadScreenshots);
}

} // namespace

TALVORAN_GUI_TEST_RUN(RunTestSquadFit)

#include "test_squad_fit.moc"
