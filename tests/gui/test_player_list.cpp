// The result list: the model over the core list (checked by Qt's model
// tester) and the view's header: default layout, header-click sorting,
// the column menu and incremental search.
#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/design_metrics.h"
#include "database_test_access.h"
#include "gui_test_main.h"
#include "list/list_columns.h"
#include "list/player_list_model.h"
#include "list/player_list_view.h"
#include "results/columns.h"

using namespace talvoran;

namespace {

// These numbers are logical sections of the header and columns of the model. They stay the same
// when a column is moved, so the tests use visualIndex() wherever a place on the screen is meant.
constexpr int AbilityColumn = 0;
constexpr int AgeColumn = 3;
constexpr int DateOfBirthColumn = 20;
constexpr int NationColumn = 43;
constexpr int ScoutRatingColumn = 59;

// One row of the test world. BirthDay counts days within the year, so with the current date at day
// 180 of 2001, adler (1980, day 200) is still 20 while Dane (1980, day 20) is already 21. That is
// what separates the two by age.
struct TPersonSpec {
  const char *First;
  const char *Second;
  int Ability;
  int BirthYear;
  int BirthDay;
  int Midfield; // position rating; the scout rating grows with the attributes below
  int Attributes;
};

// Five players whose orders differ under every tested column.
const TPersonSpec People[] = {
    {"Anton", "Berg", 120, 1975, 10, 20, 12}, {"J\xF6rg", "adler", 90, 1980, 200, 20, 18},
    {"Emil", "Corr", 150, 1978, 50, 20, 6},   {"Ivo", "Dane", 60, 1980, 20, 20, 15},
    {"Otto", "Falk", 110, 1969, 300, 20, 9},
};

// Two columns a feature might add beyond every number in use today: the
// year of birth (sorted from the earliest) and the length of the surname.
class TExtraColumns final : public TListColumns {
public:
  // Three ways of counting meet here. In the model the two columns are 76 and 77, in the stored
  // layout they are First and First + 1, and the methods below receive 0 or 1, counted within this
  // group.
  static constexpr int First = ListColumnNumbers;

  // Keeps a reference, so the list must outlive this object. Sort needs it to get from a row
  // number to the person.
  explicit TExtraColumns(const TListContents &list) : List(list) {}
  int FirstNumber() const override { return First; }
  int Count() const override { return 2; }
  TColumnHeading Heading(int column) const override {
    return {.Caption = column == 0 ? "Born" : "Letters", .WidestText = "0000"};
  }
  // The surname's length is counted in bytes of the code page, one per letter: "adler" gives 5,
  // "Berg" gives 4.
  std::string Text(int column, const TStaffRecord &person) const override {
    return std::to_string(column == 0 ? person.DateOfBirth.Year
                                      : person.SecondName->Name.View().size());
  }
  // Reorders row numbers, not people: a number in rows is an index into List.Items. Rows with
  // equal keys keep the order they came in, in both directions, because descending swaps the
  // comparison instead of reversing the result.
  void Sort(std::span<std::int32_t> rows, int column, TSortDirection direction) const override {
    std::stable_sort(rows.begin(), rows.end(), [&](std::int32_t a, std::int32_t b) {
      // The key is read back from the displayed text. This works because both columns produce
      // digits only; std::stoi would throw on text without a number.
      const auto key = [&](std::int32_t row) { return std::stoi(Text(column, *List.Items(row))); };
      // The comparisons must be strict. With <= two equal keys would each come before the other,
      // which std::stable_sort does not allow.
      return direction == TSortDirection::Ascending ? key(a) < key(b) : key(a) > key(b);
    });
  }

private:
  const TListContents &List;
};

} // namespace

// Each test works on a chain of fresh objects: database, ratings, core list, model and view.
// FillAll() puts people into the core list, UpdateRowCount() makes the model show them,
// ClickHeader() sorts as a user would, and Surnames() reads the resulting order back. The model
// tester watches the model through all of it.
class TestPlayerList : public QObject {
  Q_OBJECT

private slots:
  // Qt Test calls this before each test function, and again for each data row, so no sort, layout
  // or selection is carried from one to the next.
  void init() {
    Database = std::make_unique<TXelDatabase>();
    TDatabaseTestAccess world(*Database);
    // A fixed date makes the ages fixed too: Falk 31, Berg 26, Corr 23, Dane 21, adler 20.
    world.SetCurrentDate({180, 2001, 0});
    // People refer to the nation by address, so the record has to be the one inside the database,
    // not the local n that it is made from.
    const TNationRecord &nation = world.AddNation([] {
      TNationRecord n;
      n.ShortName.Assign("Norland");
      return n;
    }());
    for (const TPersonSpec &spec : People) {
      TPlayerRecord player;
      player.CurrentAbility = static_cast<std::uint16_t>(spec.Ability);
      player.Midfielder = static_cast<std::int8_t>(spec.Midfield);
      // Side and position are the same for all five, which leaves the attributes to decide the
      // scout rating: adler 18, Dane 15, Berg 12, Falk 9, Corr 6.
      player.Central = 20;
      for (std::int8_t *attribute : {&player.Passing, &player.Technique, &player.Vision,
                                     &player.Decisions, &player.Teamwork, &player.Stamina})
        *attribute = static_cast<std::int8_t>(spec.Attributes);
      TStaffRecord person;
      // Names and playing data go into the database before the person, who points to them. The
      // addresses taken here must remain valid while the rest of the people are added.
      person.FirstName = &world.AddFirstName(TDatabaseTestAccess::Name(spec.First));
      person.SecondName = &world.AddSecondName(TDatabaseTestAccess::Name(spec.Second));
      person.DateOfBirth = {static_cast<std::uint16_t>(spec.BirthDay),
                            static_cast<std::uint16_t>(spec.BirthYear), 0};
      person.Nation = &nation;
      person.Player = &world.AddPlayer(player);
      world.AddStaff(person);
    }
    // Each object is built from one made before it, so this order cannot be changed.
    Ratings = std::make_unique<TRatingStore>(*Database);
    List = std::make_unique<TListContents>(*Ratings, TNumberFormat{});
    Model = std::make_unique<TPlayerListModel>(*List);
    // Attached while the model is still empty, so that it also sees the rows arrive. In this mode
    // a broken model rule is reported as a failure of the running test.
    Tester = std::make_unique<QAbstractItemModelTester>(
        Model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    View = std::make_unique<TPlayerListView>();
    View->SetPlayerModel(Model.get());
    View->resize(900, 300);
  }
  // Takes things down from the outside in: the view and the tester go before the model they
  // observe, and the model goes before the list it reads.
  void cleanup() {
    View.reset();
    Tester.reset();
    Model.reset();
    List.reset();
    Ratings.reset();
    Database.reset();
  }

  void rowsAppearOnlyWithUpdateRowCount() {
    // Filling the core list does not touch the model. The rows show up in one step with
    // UpdateRowCount().
    FillAll();
    QCOMPARE(Model->rowCount(), 0);
    Model->UpdateRowCount();
    QCOMPARE(Model->rowCount(), 5);
    QCOMPARE(Model->columnCount(), 76);
    // The rows are hidden before the list is cleared, so that the view is never left with rows
    // whose people are gone.
    Model->HideRows();
    List->Clear();
    QCOMPARE(Model->rowCount(), 0);
    QCOMPARE(Model->Contents().Count(), 0);
  }

  void cellTextsAreDecodedFromTheCodePage() {
    FillAll();
    Model->UpdateRowCount();
    QStringList names;
    for (int row = 0; row < Model->rowCount(); ++row)
      names << Model->index(row, NameColumn).data().toString();
    // The first name is stored with the single byte F6 and has to come out as "ö". The test looks
    // for the text in any row and so does not depend on the sort.
    QVERIFY(names.contains(QString::fromUtf8("adler, Jörg")));
    QCOMPARE(Model->index(0, NationColumn).data().toString(), QString("Norland"));
    QCOMPARE(Model->headerData(NameColumn, Qt::Horizontal).toString(), QString("Name"));
  }

  void alignmentFollowsTheColumn() {
    FillAll();
    Model->UpdateRowCount();
    // The role may carry vertical flags as well. The mask leaves the horizontal part, which is
    // what differs between numbers and text.
    const auto alignment = [this](int column) {
      return Model->index(0, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
             Qt::AlignHorizontal_Mask;
    };
    QCOMPARE(alignment(AbilityColumn), Qt::AlignRight);
    QCOMPARE(alignment(NameColumn), Qt::AlignLeft);
  }

  void defaultColumnLayout() {
    // The list is empty here: the layout has to be in place as soon as the view has its model,
    // before any search.
    const QHeaderView *header = View->header();
    QCOMPARE(header->count(), 76);
    for (const TColumnInfo &column : Columns()) {
      QCOMPARE(header->visualIndex(column.Index), column.DefaultPosition);
      QCOMPARE(header->isSectionHidden(column.Index), !column.DefaultVisible);
      // Qt reports a size of 0 for a hidden section, so the width can be compared for visible
      // columns only. The default width is converted with the header's own font metrics, as the
      // expected value must be.
      if (column.DefaultVisible)
        QCOMPARE(header->sectionSize(column.Index),
                 DesignPixels(column.DefaultWidth, header->fontMetrics()));
    }
    QVERIFY(header->sectionsMovable());
    QVERIFY(header->sectionsClickable());
    QVERIFY(!header->isSortIndicatorShown());
    QVERIFY(View->uniformRowHeights());
    QVERIFY(!View->rootIsDecorated());
    QCOMPARE(View->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(View->selectionBehavior(), QAbstractItemView::SelectRows);
  }

  // Header clicks as a user makes them; the expected orders are the
  // people's surnames.
  void headerClickSorts_data() {
    // A row names the column and the order after the first and the second click. For ability the
    // first click gives 150, 120, 110, 90, 60. Age and date of birth share their orders, since the
    // oldest person has the earliest date.
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("firstClick");
    QTest::addColumn<QStringList>("secondClick");
    // Number columns list the largest first on the first click.
    QTest::newRow("ability (number)")
        << AbilityColumn << QStringList{"Corr", "Berg", "Falk", "adler", "Dane"}
        << QStringList{"Dane", "adler", "Falk", "Berg", "Corr"};
    // Age is a number too: the oldest first.
    QTest::newRow("age (number)") << AgeColumn
                                  << QStringList{"Falk", "Berg", "Corr", "Dane", "adler"}
                                  << QStringList{"adler", "Dane", "Corr", "Berg", "Falk"};
    // Date of birth: the earliest first; same year, earlier day first.
    QTest::newRow("date of birth (date)")
        << DateOfBirthColumn << QStringList{"Falk", "Berg", "Corr", "Dane", "adler"}
        << QStringList{"adler", "Dane", "Corr", "Berg", "Falk"};
    // Scout rating: the highest first.
    QTest::newRow("scout rating") << ScoutRatingColumn
                                  << QStringList{"adler", "Dane", "Berg", "Falk", "Corr"}
                                  << QStringList{"Corr", "Falk", "Berg", "Dane", "adler"};
  }
  // The third click must give the first order again, which shows that clicks switch between two
  // orders and do not run through a third, unsorted state.
  void headerClickSorts() {
    QFETCH(int, column);
    QFETCH(QStringList, firstClick);
    QFETCH(QStringList, secondClick);
    FillAll();
    Model->UpdateRowCount();
    ClickHeader(column);
    QCOMPARE(Model->SortColumn(), column);
    QCOMPARE(Surnames(), firstClick);
    ClickHeader(column);
    QCOMPARE(Surnames(), secondClick);
    ClickHeader(column);
    QCOMPARE(Surnames(), firstClick);
  }

  void nameStartsSortedAndFlipsOnItsFirstClick() {
    FillAll();
    Model->UpdateRowCount();
    // Text columns compare ASCII letters without case.
    const QStringList alphabetical{"adler", "Berg", "Corr", "Dane", "Falk"};
    // Nobody has clicked yet, and people were added as Berg, adler, Corr, Dane, Falk, so the model
    // itself has sorted by name. A plain byte comparison would put "adler" last, because 'a' is 97
    // and 'F' is 70.
    QCOMPARE(Surnames(), alphabetical);
    // The list is already sorted by this column, so the first click turns the order round instead
    // of setting it.
    ClickHeader(NameColumn);
    QStringList reversed = alphabetical;
    std::reverse(reversed.begin(), reversed.end());
    QCOMPARE(Surnames(), reversed);
    ClickHeader(NameColumn);
    QCOMPARE(Surnames(), alphabetical);
  }

  void otherMouseButtonsDoNotSort() {
    FillAll();
    Model->UpdateRowCount();
    View->show();
    // Section positions and mouse events are meant for a window that is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(View.get()));
    const QStringList before = Surnames();
    QHeaderView *header = View->header();
    // A point 5 pixels inside the section's left edge, at half the header's height.
    const QPoint inAbility(header->sectionViewportPosition(AbilityColumn) + 5,
                           header->height() / 2);
    QTest::mousePress(header->viewport(), Qt::RightButton, {}, inAbility);
    QTest::mouseRelease(header->viewport(), Qt::RightButton, {}, inAbility);
    QCOMPARE(Model->SortColumn(), NameColumn);
    QCOMPARE(Surnames(), before);
    // A right click may leave a context menu open, which would take the mouse and keys of what
    // follows.
    closeMenus();
  }

  void sortIsKeptAcrossSearches() {
    FillAll();
    Model->UpdateRowCount();
    // The order is chosen once, before the second filling. The same order afterwards therefore
    // comes from the model's remembered sort and not from a new click.
    ClickHeader(AbilityColumn);
    Model->HideRows();
    List->Clear();
    FillAll();
    Model->UpdateRowCount();
    QCOMPARE(Surnames(), QStringList({"Corr", "Berg", "Falk", "adler", "Dane"}));
  }

  // A group of columns a feature adds follows the list's own 76, sorts, and
  // takes its layout along when it goes, to get it back when it comes again;
  // the own columns keep their places among themselves meanwhile.
  void extraColumnsComeAndGoWithTheirLayout() {
    FillAll();
    Model->UpdateRowCount();
    TExtraColumns extra(*List);
    QHeaderView &header = *View->header();
    Model->AddColumns(extra);
    QCOMPARE(Model->columnCount(), 78);
    QCOMPARE(header.count(), 78);
    QCOMPARE(Model->headerData(76, Qt::Horizontal).toString(), QString("Born"));
    // The model's column 77 is the second of the group, so its number is First + 1.
    QCOMPARE(Model->ColumnNumber(77), TExtraColumns::First + 1);
    // New: shown at the right end, in their order.
    QCOMPARE(header.visualIndex(76), 76);
    QCOMPARE(header.visualIndex(77), 77);
    QVERIFY(!header.isSectionHidden(76) && !header.isSectionHidden(77));
    // Calls the model directly, because ClickHeader() would also show the column and move it to
    // the front, and the layout is tested next. In the order expected below, adler and Dane, both
    // born in 1980, stay in their earlier order by name.
    Model->SortByClickedColumn(76);
    QCOMPARE(Surnames(), QStringList({"Falk", "Berg", "Corr", "adler", "Dane"}));
    QCOMPARE(Model->index(0, 76).data().toString(), QString("1969"));

    // moveSection() takes positions, not column numbers, hence the visualIndex() calls. Afterwards
    // Born stands first with a width of 123, Letters is hidden and Age is at position 5.
    header.moveSection(header.visualIndex(76), 0);
    header.resizeSection(76, 123);
    header.setSectionHidden(77, true);
    header.moveSection(header.visualIndex(AgeColumn), 5);
    // The order of the list's own columns with the two extra ones skipped. Born stands in front of
    // Age, so Age, at position 5 now, is entry 4 here and must be at position 4 once the group is
    // gone.
    std::vector<int> own;
    for (int position = 0; position < header.count(); ++position)
      if (header.logicalIndex(position) < 76)
        own.push_back(header.logicalIndex(position));

    Model->RemoveColumns(extra);
    QCOMPARE(Model->columnCount(), 76);
    QCOMPARE(header.count(), 76);
    // The list was sorted by a column that no longer exists, so the sort falls back to the name.
    QCOMPARE(Model->SortColumn(), NameColumn);
    QCOMPARE(Surnames(), QStringList({"adler", "Berg", "Corr", "Dane", "Falk"}));
    for (int position = 0; position < 76; ++position)
      QCOMPARE(header.logicalIndex(position), own[static_cast<std::size_t>(position)]);

    Model->AddColumns(extra);
    // Born returns to the front, which pushes Age from position 4 back to 5.
    QCOMPARE(header.visualIndex(76), 0);
    QCOMPARE(header.sectionSize(76), 123);
    QVERIFY(header.isSectionHidden(77));
    QCOMPARE(header.visualIndex(AgeColumn), 5);
    // The layout holds them under their numbers.
    const TColumnLayout layout = View->ColumnLayout();
    // The layout is indexed by column number, not by the model's column, so it reaches up to the
    // group's last number, First + 1.
    QCOMPARE(layout.size(), std::size_t(TExtraColumns::First + 2));
    const TColumnState &born = layout[TExtraColumns::First];
    QCOMPARE(born.Position, std::optional<int>(0));
    QCOMPARE(born.Width, std::optional<int>(123));
    QCOMPARE(born.Visible, std::optional<bool>(true));
    QCOMPARE(layout[TExtraColumns::First + 1].Visible, std::optional<bool>(false));
    QCOMPARE(layout[AgeColumn].Position, std::optional<int>(5));
  }

  // A new list (each search, team search or open clears the list, fills it
  // and shows it) starts at its first row with nothing selected, wherever
  // the previous one was scrolled to.
  void aNewListShowsFromItsFirstRow_data() {
    // With five rows again the count is the same as before, so the count alone cannot tell the
    // view that the list is a new one. With four, the last row of the old list has no counterpart.
    QTest::addColumn<int>("rows"); // in the new list
    QTest::newRow("as many rows") << 5;
    QTest::newRow("fewer rows") << 4;
  }
  void aNewListShowsFromItsFirstRow() {
    QFETCH(int, rows);
    FillAll();
    Model->UpdateRowCount();
    // Room for two rows only.
    View->resize(900, View->header()->sizeHint().height() + 2 * View->sizeHintForRow(0) +
                          2 * View->frameWidth());
    View->show();
    QVERIFY(QTest::qWaitForWindowExposed(View.get()));
    // Ctrl+End makes the last row current and scrolls to it. The click then selects it, in the
    // middle of where it is drawn.
    QTest::keyClick(View.get(), Qt::Key_End, Qt::ControlModifier);
    QTest::mouseClick(View->viewport(), Qt::LeftButton, {},
                      View->visualRect(View->currentIndex()).center());
    // Checks the starting point: without a scrolled view and a selected row, the comparisons at
    // the end would prove nothing.
    QVERIFY(View->verticalScrollBar()->value() > 0);
    QCOMPARE(View->selectionModel()->selectedRows().size(), 1);

    Model->HideRows();
    List->Clear();
    for (int row = 0; row < rows; ++row)
      List->Add(&Database->Staffs().Items(row));
    Model->UpdateRowCount();
    // The point is in viewport coordinates, just inside the top left corner, so this is the row
    // that is really drawn first.
    QCOMPARE(View->indexAt(QPoint(1, 1)).row(), 0);
    QCOMPARE(View->verticalScrollBar()->value(), 0);
    QVERIFY(View->selectionModel()->selectedRows().isEmpty());
  }

  void selectionFollowsItsRowWhenSorting() {
    FillAll();
    Model->UpdateRowCount();
    View->selectionModel()->setCurrentIndex(Model->index(1, NameColumn),
                                            QItemSelectionModel::ClearAndSelect |
                                                QItemSelectionModel::Rows);
    // The record identifies the person. A row number means someone else as soon as the order
    // changes, so the comparisons after the sort go through Person().
    const TStaffRecord *selected = Model->Person(View->currentIndex().row());
    ClickHeader(AbilityColumn);
    QCOMPARE(Model->Person(View->currentIndex().row()), selected);
    QCOMPARE(View->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(Model->Person(View->selectionModel()->selectedRows().constFirst().row()), selected);
  }

  void headerMenuListsColumnsInDisplayOrder() {
    // With Ability moved to the front, Name becomes the second entry. The menu must follow the
    // positions on the screen, not the column numbers.
    View->header()->moveSection(View->header()->visualIndex(AbilityColumn), 0);
    // The menu is handed to the caller, and the unique_ptr deletes it at the end of the test.
    std::unique_ptr<QMenu> menu(View->CreateHeaderMenu(nullptr));
    QCOMPARE(menu->objectName(), QString("FpopHeader"));
    const QList<QAction *> entries = menu->actions();
    QCOMPARE(entries.size(), 76);
    QCOMPARE(entries[0]->text(), QString("Ability"));
    QCOMPARE(entries[1]->text(), QString("Name"));
    for (QAction *entry : entries) {
      // An entry carries its column number as data, which is how EntryFor() finds it. Hidden
      // columns are listed too, unchecked, and the entry for Name is disabled because that column
      // has to stay.
      const int column = entry->data().toInt();
      QCOMPARE(entry->text(), QString::fromLatin1(Column(column).Caption));
      QCOMPARE(entry->isChecked(), Column(column).DefaultVisible);
      QCOMPARE(entry->isEnabled(), column != NameColumn);
    }
  }

  void headerMenuHidesAndShowsColumns() {
    View->show();
    QVERIFY(QTest::qWaitForWindowExposed(View.get()));
    // Through the real pop-up, as a right click opens it.
    emit View->header()->customContextMenuRequested(QPoint(5, 5));
    // The pop-up belongs to the view, so it can be found among the view's children by its object
    // name.
    auto *menu = View->findChild<QMenu *>("FpopHeader");
    QVERIFY(menu);
    EntryFor(*menu, NationColumn)->trigger();
    QVERIFY(View->header()->isSectionHidden(NationColumn));
    menu->close();

    // A second menu is built from the header's present state, so the entry must now be unchecked.
    // Triggering it brings the column back with its default width.
    std::unique_ptr<QMenu> again(View->CreateHeaderMenu(nullptr));
    QVERIFY(!EntryFor(*again, NationColumn)->isChecked());
    EntryFor(*again, NationColumn)->trigger();
    QVERIFY(!View->header()->isSectionHidden(NationColumn));
    QCOMPARE(View->header()->sectionSize(NationColumn),
             DesignPixels(Column(NationColumn).DefaultWidth, View->header()->fontMetrics()));
  }

  void lastVisibleColumnCannotBeHidden() {
    QHeaderView *header = View->header();
    // Hides Name as well, which the menu itself would not allow, to leave Ability as the single
    // visible column.
    for (int column = 0; column < 76; ++column)
      header->setSectionHidden(column, column != AbilityColumn);
    std::unique_ptr<QMenu> menu(View->CreateHeaderMenu(nullptr));
    // Ability is locked because no column would remain. Name stays locked even while hidden, and
    // Nation can be chosen since showing a column does no harm.
    QVERIFY(!EntryFor(*menu, AbilityColumn)->isEnabled());
    QVERIFY(!EntryFor(*menu, NameColumn)->isEnabled());
    QVERIFY(EntryFor(*menu, NationColumn)->isEnabled());
  }

  // Real key presses: letters typed in quick succession extend one search,
  // and after a pause the next letter starts a new one.
  void typedKeysSearchUntilAPause() {
    FillAll();
    Model->UpdateRowCount();
    View->show();
    QVERIFY(QTest::qWaitForWindowExposed(View.get()));
    View->setFocus();
    // A long interval while typing, however slow the machine, and a short one
    // for the pause, so that neither depends on the machine's speed.
    const int interval = QApplication::keyboardInputInterval();
    // The interval belongs to the whole application. The guard puts it back even when a failed
    // comparison leaves the function early.
    const auto restore =
        qScopeGuard([interval] { QApplication::setKeyboardInputInterval(interval); });
    QApplication::setKeyboardInputInterval(60000);
    QTest::keyClicks(View.get(), "adl");
    QCOMPARE(CurrentSurname(), QString("adler"));
    QApplication::setKeyboardInputInterval(50);
    // 150 ms is longer than the interval of 50 ms, so the next key starts afresh. If it were added
    // to the old search, "adlc" would match nobody and adler would stay current.
    QTest::qWait(150);
    QTest::keyClicks(View.get(), "c");
    QCOMPARE(CurrentSurname(), QString("Corr"));
  }

  void typingJumpsToTheName() {
    FillAll();
    Model->UpdateRowCount();
    View->show();
    QVERIFY(QTest::qWaitForWindowExposed(View.get()));
    View->setFocus();
    View->keyboardSearch("c");
    QCOMPARE(CurrentSurname(), QString("Corr"));
    // Continued typing narrows within the same search, ASCII letters without
    // case, and a non-ASCII letter through the code page.
    View->keyboardSearch({});
    View->keyboardSearch("A");
    QCOMPARE(CurrentSurname(), QString("adler"));
    View->keyboardSearch("d");
    View->keyboardSearch("L");
    QCOMPARE(CurrentSurname(), QString("adler"));
    View->keyboardSearch({});
    View->keyboardSearch("x");
    QCOMPARE(CurrentSurname(), QString("adler")); // no match: stays
    // The result is the row of the match, 0 because adler is first by name, or -1 for none. "Jo"
    // does not match "Jö": letters are folded by case, not by accent.
    QCOMPARE(Model->FindIncremental(QString::fromUtf8("adler, Jö"), 0), 0);
    QCOMPARE(Model->FindIncremental(QString::fromUtf8("adler, Jo"), 0), -1);
  }

private:
  // Adds the addresses of the database's own records, in the order they were created. The model
  // does not show them until UpdateRowCount() is called.
  void FillAll() {
    for (const TStaffRecord &person : Database->Staffs())
      List->Add(&person);
  }
  // A left click on the column's header, brought to the front first.
  void ClickHeader(int column) {
    // Without a shown window the header has no settled geometry to aim the click at.
    if (!View->isVisible()) {
      View->show();
      QVERIFY(QTest::qWaitForWindowExposed(View.get()));
    }
    QHeaderView *header = View->header();
    // A hidden section cannot be hit, and one far to the right may lie outside the window. As a
    // side effect the column stays visible and in front for the rest of the test.
    header->setSectionHidden(column, false);
    header->moveSection(header->visualIndex(column), 0);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
  }
  // Reads the people in the order of the model's rows, from the records rather than the cell
  // texts. With the rows hidden it returns an empty list.
  QStringList Surnames() const {
    QStringList names;
    for (int row = 0; row < Model->rowCount(); ++row)
      names << QString::fromLatin1(Model->Person(row)->SecondName->Name.View());
    return names;
  }
  // Needs a current row; without one the row number passed to Person() would be -1.
  QString CurrentSurname() const {
    return QString::fromLatin1(Model->Person(View->currentIndex().row())->SecondName->Name.View());
  }
  // Returns null when no entry belongs to the column.
  static QAction *EntryFor(const QMenu &menu, int column) {
    for (QAction *entry : menu.actions())
      if (entry->data().toInt() == column)
        return entry;
    return nullptr;
  }
  static void closeMenus() {
    if (QWidget *popup = QApplication::activePopupWidget())
      popup->close();
  }

  // Declared in the order they depend on each other, so that even without cleanup() they would be
  // destroyed from the view back to the database.
  std::unique_ptr<TXelDatabase> Database;
  std::unique_ptr<TRatingStore> Ratings;
  std::unique_ptr<TListContents> List;
  std::unique_ptr<TPlayerListModel> Model;
  std::unique_ptr<QAbstractItemModelTester> Tester;
  std::unique_ptr<TPlayerListView> View;
};

TALVORAN_GUI_TEST(TestPlayerList)
#include "test_player_list.moc"
