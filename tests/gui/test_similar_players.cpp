// Find Similar Players: the action follows the selection, the list then
// holds the players most like the selected one with a sortable "Similarity"
// column, the bar's count and criteria box rank again, and any other
// results end it (column and bar gone, the sort before back).
//
// The profile's one class "Passer" (Midfielder 15+) weighs Passing alone.
// Against A (Passing 10): D 10 is 100 %, C 9 is 1 - 1/19 = 94.74 %, B 12 is
// 1 - 2/19 = 89.47 %, E 19 is 1 - 9/19 = 52.63 %.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QMenu>
#include <QSpinBox>
#include <QTest>

#include <memory>
#include <vector>

#include "app/app_windows.h"
#include "app/game_session.h"
#include "compare/compare_command.h"
#include "database_test_access.h"
#include "details/player_details_command.h"
#include "gui_test_main.h"
#include "gui_world.h"
#include "hand_made_profile.h"
#include "list/player_list_model.h"
#include "list/player_list_view.h"
#include "listed_players.h"
#include "screenshot_main.h"
#include "search/player_search_dialog.h"
#include "similar/similar_players_bar.h"
#include "similar/similar_players_command.h"

using namespace talvoran;

namespace {

// All the weight is on Passing, so the other values AddPeople gives the players, such as
// CurrentAbility, leave the expected percentages alone.
TRatingProfile PassingProfile() {
  return {.Name = "Passing",
          .Classes = {OnePositionClass("Passer", "P", TPosition::Midfielder,
                                       {{TRatingInput::Passing, 1}})}};
}

// Players "Player A".."Player E" and a coach, in that staff order.
void AddPeople(TXelDatabase &database, std::vector<const TStaffRecord *> &people) {
  // The index into people is how the tests name a person: 0 to 4 are A to E and 5 is the coach.
  // The addresses are kept while further staff are added, so this relies on AddStaff leaving
  // earlier records where they are.
  TDatabaseTestAccess access(database);
  access.SetCurrentDate({180, 2001, 0});
  // B and C are out of order on purpose: the ranking against A is D, C, B, E, which differs from
  // staff order, so a list left unranked would not pass.
  const int passing[] = {10, 12, 9, 10, 19};
  for (int i = 0; i < 5; ++i) {
    TPlayerRecord player;
    // Above the class's minimum of 15, so all five players count as a "Passer".
    player.Midfielder = 20;
    player.Passing = static_cast<std::int8_t>(passing[i]);
    // Gives 100, 110, 120, 130 and 140 for A to E, spread so that an ability limit can split them
    // in barRanksAgain.
    player.CurrentAbility = static_cast<std::uint16_t>(100 + 10 * i);
    TStaffRecord person;
    person.FirstName = &access.AddFirstName(TDatabaseTestAccess::Name("Player"));
    person.SecondName =
        &access.AddSecondName(TDatabaseTestAccess::Name(std::string(1, char('A' + i))));
    person.Player = &access.AddPlayer(player);
    people.push_back(&access.AddStaff(person));
  }
  // Player is not set, which makes this the person without playing data for whom the action has to
  // stay disabled.
  TStaffRecord coach;
  coach.FirstName = &access.AddFirstName(TDatabaseTestAccess::Name("Ivo"));
  coach.SecondName = &access.AddSecondName(TDatabaseTestAccess::Name("Dane"));
  people.push_back(&access.AddStaff(coach));
}

} // namespace

class TestSimilarPlayers : public QObject {
  Q_OBJECT

private slots:
  void init() {
    // AddPeople appends, so without this the indexes 0 to 5 would still name the people of the
    // test before.
    People.clear();
    Windows = testing::StartWithPeople(AddPeople, PassingProfile(), People);
    QVERIFY(Windows);
    ListEveryone();
  }
  void cleanup() { Windows.reset(); }

  void actionFollowsTheSelection() {
    QAction *find = Command().Action();
    QCOMPARE(find->shortcut(), QKeySequence("Ctrl+Shift+F"));
    QVERIFY(Main().findChild<QMenu *>("FmnuiSearch")->actions().contains(find));
    std::unique_ptr<QMenu> menu(Main().ListView()->CreateRowMenu(nullptr));
    QVERIFY(menu->actions().contains(find));
    QVERIFY(!find->isEnabled()); // nothing selected
    Select(5);                   // the coach
    QVERIFY(!find->isEnabled());
    // Select adds to the selection, so the coach's row would otherwise stay selected beside B's.
    Main().ListView()->clearSelection();
    Select(1);
    QVERIFY(find->isEnabled());
    // B is still selected, so this makes two players and the action has no single subject.
    Select(2); // two rows
    QVERIFY(!find->isEnabled());
    // Nothing shows before it is used.
    QVERIFY(Main().SimilarBar()->isHidden());
    QCOMPARE(SimilarityColumn(), -1);
  }

  void listsTheMostSimilarWithTheirSimilarity() {
    FindSimilarTo(0);
    QVERIFY(!Main().SimilarBar()->isHidden());
    QCOMPARE(Main().SimilarBar()->CountBox()->value(), 50);
    // Four of the six people are left: A is the subject and is not listed, and the coach has no
    // playing data. The count of 50 cuts nobody off here.
    QCOMPARE(Rows(),
             (std::vector<const TStaffRecord *>{People[3], People[2], People[1], People[4]}));
    const int column = SimilarityColumn();
    QVERIFY(column >= 0);
    QCOMPARE(Cells(column), (QStringList{"100.00 %", "94.74 %", "89.47 %", "52.63 %"}));
    // Sortable like any column: ascending puts the least similar first.
    Main().PlayerModel().SortByClickedColumn(column);
    QCOMPARE(Main().PlayerModel().SortDirection(), TSortDirection::Ascending);
    // The four percentages all differ, so ascending is the exact reverse with no ties to settle.
    QCOMPARE(Rows(),
             (std::vector<const TStaffRecord *>{People[4], People[1], People[2], People[3]}));
  }

  void barRanksAgain() {
    FindSimilarTo(0);
    // A new count ranks again by itself, without the action being triggered a second time. Two
    // keeps D (100 %) and C (94.74 %).
    Main().SimilarBar()->CountBox()->setValue(2);
    QCOMPARE(Rows(), (std::vector<const TStaffRecord *>{People[3], People[2]}));
    // Ability 115 or more leaves C (120), D (130) and E (140).
    TSearchCriteria criteria;
    criteria.AbilityMin = 115;
    Main().Windows().PlayerSearch->ShowCriteria(criteria);
    // Going from 2 to 50 is a real change, which the spin box needs to signal, so the list is
    // ranked again while the criteria are set but not in use.
    Main().SimilarBar()->CountBox()->setValue(50);
    QCOMPARE(Rows().size(), std::size_t(4)); // the box is not ticked
    Main().SimilarBar()->CriteriaBox()->setChecked(true);
    // B (110) drops out. A (100) misses the limit too but stays the player the others are measured
    // against, so the order is still D, C, E.
    QCOMPARE(Rows(), (std::vector<const TStaffRecord *>{People[3], People[2], People[4]}));
  }

  void otherResultsEndIt() {
    // Taken before the search, because showing the similar players changes the sort and the end of
    // the test expects this column back.
    const int sortBefore = Main().PlayerModel().SortColumn();
    FindSimilarTo(0);
    QVERIFY(SimilarityColumn() >= 0);
    ListEveryone();
    QVERIFY(Main().SimilarBar()->isHidden());
    QCOMPARE(SimilarityColumn(), -1);
    QCOMPARE(Command().Subject(), nullptr);
    QCOMPARE(Main().PlayerModel().SortColumn(), sortBefore);
    QCOMPARE(Main().PlayerModel().rowCount(), 6);
  }

private:
  TMainWindow &Main() { return Windows->Main(); }
  TSimilarPlayersCommand &Command() { return *Main().Commands().FindSimilar; }
  void ListEveryone() {
    testing::ListPeople(Main(), People);
    Main().ListView()->clearSelection();
  }
  // Selects the row showing People[person].
  void Select(int person) {
    // Finds the row by the record's address, so it works under any sort. The row is added to those
    // already selected, and a person not in the list selects nothing.
    const TPlayerListModel &model = Main().PlayerModel();
    for (int row = 0; row < model.rowCount(); ++row)
      if (model.Person(row) == People[static_cast<std::size_t>(person)])
        Main().ListView()->selectionModel()->select(
            model.index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  // The person must be in the current list, which the subject of an earlier search is not until
  // everyone is listed again. A failed check here returns from this helper only, not from the test
  // that called it.
  void FindSimilarTo(int person) {
    Main().ListView()->clearSelection();
    Select(person);
    QVERIFY(Command().Action()->isEnabled());
    Command().Action()->trigger();
    QCOMPARE(Command().Subject(), People[static_cast<std::size_t>(person)]);
  }
  // In the order of the model's rows, so a comparison checks the sort as well as who is listed.
  std::vector<const TStaffRecord *> Rows() {
    std::vector<const TStaffRecord *> rows;
    for (int row = 0; row < Main().PlayerModel().rowCount(); ++row)
      rows.push_back(Main().PlayerModel().Person(row));
    return rows;
  }
  QStringList Cells(int column) { return testing::ColumnTexts(Main().PlayerModel(), column); }
  // Looked up on each call because the column comes and goes; -1 means it is not there.
  int SimilarityColumn() { return Main().PlayerModel().ColumnOfNumber(SimilarColumnNumbers); }

  std::unique_ptr<TAppWindows> Windows;
  std::vector<const TStaffRecord *> People;
};

namespace {

// The main window listing the players most like A, as the user sees it.
int SaveScreenshots(const QString &folder) {
  std::vector<const TStaffRecord *> people;
  auto windows = testing::StartWithPeople(AddPeople, PassingProfile(), people);
  if (!windows)
    return 1;
  TMainWindow &main = windows->Main();
  testing::ListPeople(main, people);
  // Row 0 is taken to be A, as in staff order. The selection has to come first, since triggering a
  // disabled action does nothing.
  main.ListView()->selectionModel()->select(
      main.PlayerModel().index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  main.Commands().FindSimilar->Action()->trigger();
  main.resize(1000, 360);
  // Lets the resize and the new list be laid out before the window is grabbed.
  QApplication::processEvents();
  const QString file = folder + "/similar_players.png";
  if (!main.grab().save(file))
    return 1;
  qInfo("%s", qPrintable(file));
  return 0;
}

int RunTestSimilarPlayers(int argc, char *argv[]) {
  return testing::RunTestOrScreenshots<TestSimilarPlayers>(argc, argv, SaveScreenshots);
}

} // namespace

TALVORAN_GUI_TEST_RUN(RunTestSimilarPlayers)

#include "test_similar_players.moc"
