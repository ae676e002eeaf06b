// Comparing players: Compare is enabled for 2 to 6 selected rows, the window's
// cells are the details window's texts, the best values are bold and
// underlined, columns can be removed down to two, a header double click opens
// that player's details, the chart overlays every player, and the window
// keeps its size.
//
// Runs under a German locale so that ratings and money must follow it in both
// windows alike.
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <set>
#include <vector>

#include "app/app_windows.h"
#include "app/game_session.h"
#include "common/ansi_codec.h"
#include "compare/compare_command.h"
#include "compare/compare_window.h"
#include "compare/comparison_chart.h"
#include "database_test_access.h"
#include "details/details_labels.h"
#include "details/player_details_command.h"
#include "details/player_window.h"
#include "game_session_test_access.h"
#include "gui_test_main.h"
#include "gui_world.h"
#include "list/player_list_model.h"
#include "list/player_list_view.h"
#include "original_scout_rating.h"
#include "screenshot_main.h"
#include "similar/similar_players_command.h"

using namespace talvoran;

namespace {

constexpr int PlayerCount = 7;

// Seven players (one without a contract, two sharing the best passing) and a
// coach without playing data, all in the main window's database.
void AddPeople(TXelDatabase &database, std::vector<const TStaffRecord *> &players,
               const TStaffRecord *&coach) {
  TDatabaseTestAccess access(database);
  access.SetCurrentDate({180, 2001, 0});
  TNationRecord nation;
  nation.Nationality.Assign("Norlandish");
  const TNationRecord &home = access.AddNation(nation);
  TClubRecord club;
  club.Name.Assign("Varnholm Athletic");
  club.ShortName.Assign("Varnholm");
  const TClubRecord &varnholm = access.AddClub(club);
  for (int i = 0; i < PlayerCount; ++i) {
    TPlayerRecord player;
    player.Midfielder = 20;
    player.Passing = static_cast<std::int8_t>(i == 1 || i == 2 ? 18 : 5 + i);
    player.InjuryProneness = static_cast<std::int8_t>(1 + i);
    player.Acceleration = static_cast<std::int8_t>(20 - i);
    player.CurrentAbility = static_cast<std::int16_t>(100 + 7 * i);
    TStaffRecord person;
    person.FirstName = &access.AddFirstName(TDatabaseTestAccess::Name("Player"));
    person.SecondName =
        &access.AddSecondName(TDatabaseTestAccess::Name(std::string(1, char('A' + i))));
    person.DateOfBirth = {static_cast<std::uint16_t>(10 * i), 1980, 0};
    person.Nation = &home;
    person.Club = &varnholm;
    person.Value = 100000 * (i + 1);
    person.Player = &access.AddPlayer(player);
    if (i != 3) {
      TContractRecord contract;
      contract.Club = &varnholm;
      contract.WeeklyWage = 1000 * (i + 1);
      contract.GoalBonus = contract.AssistBonus = contract.CleanSheetBonus = -1;
      contract.StartDate = {5, 2000, 1};
      contract.EndDate = {5, static_cast<std::uint16_t>(2004 + i % 2), 1};
      person.Contract = &access.AddContract(contract);
    }
    players.push_back(&access.AddStaff(person));
  }
  TStaffRecord staff;
  staff.FirstName = &access.AddFirstName(TDatabaseTestAccess::Name("Ivo"));
  staff.SecondName = &access.AddSecondName(TDatabaseTestAccess::Name("Dane"));
  coach = &access.AddStaff(staff);
}

// The line of the table showing key, and its group's heading.
QTreeWidgetItem *Line(QTreeWidget &table, const QString &key) {
  for (int g = 0; g < table.topLevelItemCount(); ++g)
    for (int r = 0; r < table.topLevelItem(g)->childCount(); ++r)
      if (table.topLevelItem(g)->child(r)->data(0, Qt::UserRole).toString() == key)
        return table.topLevelItem(g)->child(r);
  return nullptr;
}

void GiveLongName(TXelDatabase &database, const TStaffRecord &player, const char *first,
                  const char *second) {
  TDatabaseTestAccess access(database);
  auto &person = const_cast<TStaffRecord &>(player);
  person.FirstName = &access.AddFirstName(TDatabaseTestAccess::Name(first));
  person.SecondName = &access.AddSecondName(TDatabaseTestAccess::Name(second));
}

void GiveLongPositions(const TStaffRecord &person) {
  auto &player = const_cast<TPlayerRecord &>(*person.Player);
  player.Defender = player.DefensiveMidfielder = player.RightSide = player.Central = 20;
}

} // namespace

class TestCompareWindow : public QObject {
  Q_OBJECT

private slots:
  void init() {
    Windows = testing::StartShownProgram();
    QVERIFY(Windows);
    Players.clear();
    AddPeople(TGameSessionTestAccess::Database(Main().Session()), Players, Coach);
    Main().Session().ReplaceResults([this](TListContents &list) {
      for (const TStaffRecord *player : Players)
        list.Add(player);
    });
    Main().ListView()->clearSelection();
  }
  void cleanup() { Windows.reset(); }

  void compareFollowsTheSelection_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("none") << 0 << false;
    QTest::newRow("one") << 1 << false;
    QTest::newRow("two") << 2 << true;
    QTest::newRow("six") << 6 << true;
    QTest::newRow("seven") << 7 << false;
  }
  void compareFollowsTheSelection() {
    QFETCH(int, rows);
    QFETCH(bool, enabled);
    // Every other row first, so that the selection is several ranges.
    for (int row = 0; row < rows; ++row)
      Select((row * 2) % PlayerCount);
    QCOMPARE(Main().ListView()->selectionModel()->selectedRows().size(), rows);
    QAction *compare = Main().Commands().Compare->Action();
    QCOMPARE(compare->isEnabled(), enabled);
    // Disabled, it says what it needs.
    QCOMPARE(compare->toolTip(), enabled ? QString("Compare the selected players side by side")
                                         : QString("Select 2 to 6 players to compare them"));
    QCOMPARE(compare->shortcut(), QKeySequence("Ctrl+M"));
    // The same action in the Search menu, the tool bar and the rows' menu.
    QVERIFY(Main().findChild<QMenu *>("FmnuiSearch")->actions().contains(compare));
    QVERIFY(Main().findChild<QWidget *>("FtbtnCompare"));
    std::unique_ptr<QMenu> menu(Main().ListView()->CreateRowMenu(nullptr));
    QCOMPARE(menu->actions().mid(0, 3),
             (QList<QAction *>{Main().Commands().Details->Action(), compare,
                               Main().Commands().FindSimilar->Action()}));
    QVERIFY(!compare->icon().isNull());
  }

  void cellsAreTheDetailsTexts() {
    for (const int row : {4, 1, 3})
      Select(row);
    TCompareWindow &window = RunCompare();
    QTreeWidget &table = *window.Table();
    QCOMPARE(table.columnCount(), 4);
    const TPlayerComparison &comparison = window.Comparison();
    // Columns in list order.
    QCOMPARE(comparison.Persons,
             (std::vector<const TStaffRecord *>{Players[1], Players[3], Players[4]}));
    QStringList groups;
    for (int g = 0; g < table.topLevelItemCount(); ++g)
      groups << table.topLevelItem(g)->text(0);
    QCOMPARE(groups, (QStringList{"Profile", "Hidden", "Ratings", "Contract"}));

    TPlayerWindow &details = *Windows->Dialogs().Player;
    int compared = 0;
    for (std::size_t p = 0; p < comparison.Persons.size(); ++p) {
      details.ShowPlayer(*comparison.Persons[p], TPlayerWindow::TShowMode::NonBlocking);
      for (const TComparisonRow &row : comparison.Rows) {
        const QTreeWidgetItem *line = Line(table, QString::fromStdString(row.Key));
        QVERIFY2(line, row.Key.c_str());
        const QString cell = line->text(static_cast<int>(p) + 1);
        // Rows named after a details field show that field's text.
        std::optional<TDetailsField> named;
        for (const TDetailsField f : DetailsFields())
          if (DetailsFieldName(f) == row.Key)
            named = f;
        if (!named)
          continue;
        const auto *label = details.findChild<QLabel *>(DetailsLabelName(*named));
        QVERIFY2(label, row.Key.c_str());
        QCOMPARE(cell, label->text());
        ++compared;
      }
      details.close();
    }
    // Every attribute, the position and the seven ratings, for each player.
    QCOMPARE(compared, 3 * (56 + 1 + 7));
    // The facts the details window shows inside longer texts.
    QCOMPARE(Line(table, "Wage")->text(2), QString("-")); // no contract
    QCOMPARE(Line(table, "Value")->text(1), QString::fromUtf8("£200.000"));
  }

  void bestValuesStandOutAndColumnsCanBeRemoved() {
    for (const int row : {0, 1, 2, 6})
      Select(row);
    TCompareWindow &window = RunCompare();
    QTreeWidget &table = *window.Table();
    const auto bold = [&](const QString &key) {
      QList<int> columns;
      for (int c = 1; c < table.columnCount(); ++c)
        if (Line(table, key)->font(c).bold() && Line(table, key)->font(c).underline())
          columns << c;
      return columns;
    };
    QCOMPARE(bold("Passing"), (QList<int>{2, 3}));      // a tie
    QCOMPARE(bold("InjuryProneness"), (QList<int>{1})); // the lowest
    QCOMPARE(bold("Acceleration"), (QList<int>{1}));
    QCOMPARE(bold("Age"), QList<int>{});
    // The 1-20 scale of the details window colours the attributes only.
    QVERIFY(Line(table, "Passing")->background(2).style() != Qt::NoBrush);
    QCOMPARE(Line(table, "Ability")->background(1).style(), Qt::NoBrush);

    window.RemovePlayer(0);
    QCOMPARE(table.columnCount(), 4);
    QCOMPARE(bold("Acceleration"), (QList<int>{1})); // worked out again among the rest
    QCOMPARE(window.Chart()->Series().size(), std::size_t(3));
    window.RemovePlayer(0);
    window.RemovePlayer(0); // two remain: nothing more is removed
    QCOMPARE(table.columnCount(), 3);
    QCOMPARE(window.Comparison().Persons,
             (std::vector<const TStaffRecord *>{Players[2], Players[6]}));
  }

  void chartOverlaysEveryPlayerInItsOwnColour() {
    for (int row = 0; row < 6; ++row)
      Select(row);
    TCompareWindow &window = RunCompare();
    const auto &series = window.Chart()->Series();
    QCOMPARE(series.size(), std::size_t(6));
    std::set<QRgb> colours;
    for (std::size_t p = 0; p < series.size(); ++p) {
      QCOMPARE(series[p].Name, Line(*window.Table(), "Name")->text(static_cast<int>(p) + 1));
      // The built-in ratings of the player in that column.
      const TStaffRecord &person = *window.Comparison().Persons[p];
      QCOMPARE(series[p].Ratings.size(), std::size_t(7));
      for (std::size_t c = 0; c < 7; ++c)
        QCOMPARE(series[p].Ratings[c], original::RateClass(person, static_cast<int>(c)));
      colours.insert(TComparisonChart::SeriesColour(static_cast<int>(p)).rgb());
    }
    QCOMPARE(colours.size(), std::size_t(6));
    QCOMPARE(window.Chart()->ClassNames().size(), 7);
  }

  // Two players known by one nickname are told apart by their full names in
  // the headers (their tooltips hold the whole text) and in the legend.
  void nicknameTwinsAreToldApart() {
    TDatabaseTestAccess access(TGameSessionTestAccess::Database(Main().Session()));
    const TNameRecord &kiko = access.AddCommonName(TDatabaseTestAccess::Name("Kiko"));
    for (const int p : {0, 2})
      const_cast<TStaffRecord *>(Players[static_cast<std::size_t>(p)])->CommonName = &kiko;
    for (const int row : {0, 1, 2})
      Select(row);
    TCompareWindow &window = RunCompare();
    const QStringList expected{"Kiko (Player A)", "Player B", "Kiko (Player C)"};
    const auto &series = window.Chart()->Series();
    QCOMPARE(series.size(), std::size_t(3));
    for (int p = 0; p < 3; ++p) {
      QCOMPARE(window.Table()->headerItem()->toolTip(p + 1).section('\n', 0, 0), expected[p]);
      QCOMPARE(series[static_cast<std::size_t>(p)].Name, expected[p]);
    }
  }

  // Long names and positions go on two lines and are never cut: the
  // header keeps every letter, each column is as wide as its texts need, and
  // the window opens wide enough to show the whole table. After a player is
  // removed the table is as narrow as its columns again, the chart taking
  // the room.
  void longNamesAndPositionsAreNotCut() {
    GiveLongName(0, "Miloino", "Alada-Jolowski");
    GiveLongName(1, "Bartholomew", "Featherstonehaugh");
    GiveLongPositions(2);
    Select(0);
    Select(1);
    TCompareWindow &window = RunCompare();
    QTreeWidget &table = *window.Table();
    CheckNothingCut(table);
    // Whole: on two lines where the font makes it wider than a column should
    // be, on one where it is narrower (Wine's fonts).
    const QString header = table.headerItem()->text(1);
    QVERIFY2(header == "Miloino\nAlada-Jolowski" || header == "Miloino Alada-Jolowski",
             qPrintable(header));
    // The window grows to show the table whole as far as the screen lets it
    // (most of it): only a window held back by the screen may scroll (Wine's
    // wider fonts on the small offscreen screen).
    const auto wholeOrAsWideAsAllowed = [&window, &table] {
      return table.horizontalScrollBar()->maximum() == 0 ||
             window.width() + 1 >=
                 static_cast<int>(window.screen()->availableGeometry().width() * 0.9);
    };
    QVERIFY(wholeOrAsWideAsAllowed());

    Main().ListView()->clearSelection();
    for (const int row : {0, 1, 2})
      Select(row);
    RunCompare();
    CheckNothingCut(table);
    QCOMPARE(Line(table, "Position")->text(3),
             QString("Defender/Defensive Midfielder (Right/Central)"));
    const int before = table.width();
    // A table the screen held back (it scrolled) may keep its width.
    const bool heldBack = table.horizontalScrollBar()->maximum() > 0;
    window.RemovePlayer(2);
    CheckNothingCut(table);
    QVERIFY(table.width() < before || heldBack);
    QVERIFY(table.width() <= TableWidth(table));
    QVERIFY(wholeOrAsWideAsAllowed());
  }

  // Six players, two of them with long names: the radar keeps a readable
  // size beside the table.
  void sixPlayersLeaveTheRadarReadable() {
    GiveLongName(0, "Miloino", "Alada-Jolowski");
    GiveLongName(1, "Bartholomew", "Featherstonehaugh");
    GiveLongPositions(0);
    GiveLongPositions(2);
    for (int row = 0; row < 6; ++row)
      Select(row);
    TCompareWindow &window = RunCompare();
    QVERIFY2(window.Chart()->RadarRadius() >= window.Chart()->ReadableRadius(),
             qPrintable(QString("%1 < %2")
                            .arg(window.Chart()->RadarRadius())
                            .arg(window.Chart()->ReadableRadius())));
    CheckNothingCut(*window.Table());
  }

  void headerDoubleClickOpensThatPlayersDetails() {
    Select(2);
    Select(5);
    TCompareWindow &window = RunCompare();
    QString title;
    testing::OnNextModal([&title](QDialog &dialog) {
      title = dialog.windowTitle();
      dialog.close();
    });
    emit window.Table()->header()->sectionDoubleClicked(2);
    QCOMPARE(title, QString("Player F (Varnholm Athletic)"));
  }

  void comparingStaffWithoutPlayingDataIsRefused() {
    Main().Session().ReplaceResults([this](TListContents &list) {
      for (const TStaffRecord *player : Players)
        list.Add(player);
      list.Add(Coach);
    });
    Select(0);
    for (int row = 0; row <= PlayerCount; ++row)
      if (Main().PlayerModel().Person(row) == Coach)
        Select(row);
    QCOMPARE(Main().ListView()->selectionModel()->selectedRows().size(), 2);
    Main().DialogService().QueueMessageAnswer(QMessageBox::Ok);
    Main().Commands().Compare->CompareSelectedPlayers();
    QVERIFY(!Main().Commands().Compare->Window());
    QCOMPARE(Main().DialogService().Requests().size(), std::size_t(1));
    QCOMPARE(Main().DialogService().Requests().front().Text,
             QString("Only players can be compared."));
  }

  void keepsItsSize() {
    QTemporaryDir folder;
    QSettings settings(folder.filePath("compare.ini"), QSettings::IniFormat);
    {
      TCompareWindow window(&Main(), &settings);
      QCOMPARE(window.size(), TCompareWindow::DefaultSize(window.fontMetrics()));
      window.ShowPlayers({Players[0], Players[1]}, {180, 2001, 0}, TRatingScheme(),
                         TCompareWindow::TShowMode::NonBlocking);
      window.resize(700, 450);
      window.close();
    }
    TCompareWindow again(&Main(), &settings);
    QCOMPARE(again.size(), QSize(700, 450));
  }

  // A stored size larger than the screen (a monitor since removed, a damaged
  // value) opens no larger than nine tenths of the screen's available area;
  // the setting keeps its value until the window is resized.
  void aSizeLargerThanTheScreenFitsOnIt() {
    QTemporaryDir folder;
    QSettings settings(folder.filePath("compare.ini"), QSettings::IniFormat);
    settings.setValue("Compare/Size", QSize(640, 99999999));
    const QRect area = Main().screen()->availableGeometry();
    {
      TCompareWindow window(&Main(), &settings);
      QCOMPARE(window.size(), QSize(640, qRound(area.height() * 0.9)));
      window.ShowPlayers({Players[0], Players[1]}, {180, 2001, 0}, TRatingScheme(),
                         TCompareWindow::TShowMode::NonBlocking);
      window.close();
    }
    QCOMPARE(settings.value("Compare/Size").toSize(), QSize(640, 99999999));
    {
      TCompareWindow window(&Main(), &settings);
      window.ShowPlayers({Players[0], Players[1]}, {180, 2001, 0}, TRatingScheme(),
                         TCompareWindow::TShowMode::NonBlocking);
      // Above the window's smallest size in every font it may get.
      window.resize(700, 500);
      window.close();
    }
    QCOMPARE(settings.value("Compare/Size").toSize(), QSize(700, 500));
  }

private:
  TMainWindow &Main() { return Windows->Main(); }
  void Select(int row) {
    Main().ListView()->selectionModel()->select(Main().PlayerModel().index(row, 0),
                                                QItemSelectionModel::Select |
                                                    QItemSelectionModel::Rows);
  }
  void GiveLongName(std::size_t p, const char *first, const char *second) {
    ::GiveLongName(TGameSessionTestAccess::Database(Main().Session()), *Players[p], first, second);
  }
  void GiveLongPositions(std::size_t p) { ::GiveLongPositions(*Players[p]); }
  // The header names keep every letter (their tooltips hold them whole) and
  // fit their sections; every cell fits its column.
  static void CheckNothingCut(QTreeWidget &table) {
    const auto letters = [](QString text) { return text.remove(QRegularExpression("\\s")); };
    for (int c = 1; c < table.columnCount(); ++c) {
      const QString name = table.headerItem()->toolTip(c).section('\n', 0, 0);
      QCOMPARE(letters(table.headerItem()->text(c)), letters(name));
      QVERIFY2(table.header()->sectionSizeHint(c) <= table.columnWidth(c), qPrintable(name));
      // QTreeView hides its override; the view's is public.
      QVERIFY2(static_cast<const QAbstractItemView &>(table).sizeHintForColumn(c) <=
                   table.columnWidth(c),
               qPrintable(name));
    }
  }
  // What the table needs to show every column whole.
  static int TableWidth(const QTreeWidget &table) {
    int width = 2 * table.frameWidth() + table.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int c = 0; c < table.columnCount(); ++c)
      width += table.columnWidth(c);
    return width;
  }
  // Compare through the action, closing the window as soon as it shows; the
  // window keeps what it showed.
  TCompareWindow &RunCompare() {
    testing::OnNextModal([](QDialog &dialog) { dialog.close(); });
    Main().Commands().Compare->Action()->trigger();
    [&] { QVERIFY(Main().Commands().Compare->Window()); }();
    return *Main().Commands().Compare->Window();
  }

  std::unique_ptr<TAppWindows> Windows;
  std::vector<const TStaffRecord *> Players;
  const TStaffRecord *Coach = nullptr;
};

namespace {

// Six players side by side, two of them known by one nickname and two by
// long names, as a picture in folder.
int SaveCompareScreenshot(const QString &folder) {
  auto windows = testing::StartShownProgram();
  if (!windows)
    return 1;
  TMainWindow &main = windows->Main();
  std::vector<const TStaffRecord *> players;
  const TStaffRecord *coach = nullptr;
  TXelDatabase &database = TGameSessionTestAccess::Database(main.Session());
  AddPeople(database, players, coach);
  TDatabaseTestAccess access(database);
  const TNameRecord &kiko = access.AddCommonName(TDatabaseTestAccess::Name("Kiko"));
  for (const std::size_t p : {2u, 4u})
    const_cast<TStaffRecord *>(players[p])->CommonName = &kiko;
  const std::pair<const char *, const char *> longNames[] = {{"Miloino", "Alada-Jolowski"},
                                                             {"Bartholomew", "Featherstonehaugh"}};
  for (std::size_t p = 0; p < 2; ++p) {
    GiveLongName(database, *players[p], longNames[p].first, longNames[p].second);
    GiveLongPositions(*players[p]);
  }
  TCompareWindow window(&main);
  window.ShowPlayers({players.begin(), players.begin() + 6}, {180, 2001, 0}, TRatingScheme(),
                     TCompareWindow::TShowMode::NonBlocking);
  QApplication::processEvents();
  const QString file = folder + "/compare_six_players.png";
  qInfo("%s (%dx%d)", qPrintable(file), window.width(), window.height());
  return window.grab().save(file) ? 0 : 1;
}

} // namespace

int RunTestCompareWindow(int argc, char *argv[]) {
  qputenv("LC_ALL", "de_DE.UTF-8");
  return testing::RunTestOrScreenshots<TestCompareWindow>(argc, argv, SaveCompareScreenshot);
}
TALVORAN_GUI_TEST_RUN(RunTestCompareWindow)

#include "test_compare_window.moc"
