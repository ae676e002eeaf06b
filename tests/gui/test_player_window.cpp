// The player details window: every text it shows is the one the core builds
// for the person, it is laid out from the core's grid table, opens centred
// over the main window on the Profile page, opens on a double click only for
// exactly one selected row, colours the 1-20 attributes on a scale that reads
// without colour vision and draws the seven ratings as bars.
//
// Runs under a German locale, whose separators differ from the defaults, so
// that the window must take money and ratings from the user's locale.
#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "app/app_windows.h"
#include "app/game_session.h"
#include "common/ansi_codec.h"
#include "database_test_access.h"
#include "details/details_grid.h"
#include "details/details_labels.h"
#include "details/player_attribute_scale.h"
#include "details/player_details.h"
#include "details/player_details_command.h"
#include "details/player_rating_chart.h"
#include "details/player_window.h"
#include "game_session_test_access.h"
#include "gui_test_main.h"
#include "gui_world.h"
#include "list/player_list_model.h"
#include "list/player_list_view.h"
#include "original_scout_rating.h"

using namespace talvoran;

namespace {

enum class TPerson { Loaned, NoContract, NoPlayingData, MissingLinks };

// Four persons in the main window's database: a player on loan with a common
// name, a second nationality, three bonuses, two clauses and a Bosman
// departure; a player without club or contract; a person without playing
// data; a player whose name and nation links are missing.
class TPersonsWorld {
public:
  explicit TPersonsWorld(TXelDatabase &database) {
    TDatabaseTestAccess access(database);
    access.SetCurrentDate({180, 2001, 0});
    TNationRecord norland;
    norland.ShortName.Assign("Norland");
    norland.Nationality.Assign("Norlandish");
    TNationRecord estria;
    estria.ShortName.Assign("Estria");
    estria.Nationality.Assign("Estrian");
    const TNationRecord &home = access.AddNation(norland);
    const TNationRecord &second = access.AddNation(estria);
    TClubRecord lending;
    lending.Name.Assign("Brimley Rovers");
    lending.ShortName.Assign("Brimley");
    TClubRecord borrowing;
    borrowing.Name.Assign("Varnholm Athletic");
    borrowing.ShortName.Assign("Varnholm");
    const TClubRecord &brimley = access.AddClub(lending);
    const TClubRecord &varnholm = access.AddClub(borrowing);

    TPlayerRecord player;
    player.CurrentAbility = 142;
    player.PotentialAbility = 171;
    player.HomeReputation = 8450;
    player.CurrentReputation = 6120;
    player.WorldReputation = 5030;
    player.Midfielder = 20;
    player.AttackingMidfielder = 16;
    player.LeftSide = 18;
    player.Central = 15;
    player.Acceleration = 20;
    player.Aggression = 3;
    player.Agility = 15;
    player.Flair = 14;
    player.LongShots = 11;
    player.Vision = 17;
    player.Leadership = 9;
    player.Movement = 12;
    player.PlayerPace = 18;
    player.FreeKicks = 7;
    player.Passing = 19;
    player.Technique = 16;
    player.LeftFoot = 20;
    player.RightFoot = 8;
    player.Morale = 13;
    player.Versatility = 5;
    const TPlayerRecord &loanedPlayer = access.AddPlayer(player);

    TStaffRecord person;
    person.FirstName = &access.AddFirstName(TDatabaseTestAccess::Name("J\xF6rg"));
    person.SecondName = &access.AddSecondName(TDatabaseTestAccess::Name("Adler"));
    person.CommonName = &access.AddCommonName(TDatabaseTestAccess::Name("J\xF6ggi"));
    person.DateOfBirth = {100, 1978, 0};
    person.Nation = &home;
    person.SecondNation = &second;
    person.InternationalApps = 1;
    person.InternationalGoals = 1;
    person.Club = &varnholm;
    person.Value = 1250000;
    person.Determination = 17;
    person.Loyality = 6;
    person.Player = &loanedPlayer;
    TContractRecord contract;
    contract.Club = &brimley;
    contract.WeeklyWage = 12500;
    contract.GoalBonus = 1000;
    contract.AssistBonus = 500;
    contract.CleanSheetBonus = 250;
    contract.NonPromotionRelease = 1;
    contract.MinimumFeeRelease = 2;
    contract.ReleaseFee = 2500000;
    contract.StartDate = {100, 2000, 1};
    contract.EndDate = {150, 2004, 1};
    contract.ContractType = 1;
    contract.LeavingOnBosman = 1;
    contract.TransferStatus = 1;
    contract.SquadStatus = 2;
    person.Contract = &access.AddContract(contract);
    TContractRecord loan;
    loan.Club = &varnholm;
    loan.WeeklyWage = 12500;
    loan.EndDate = {150, 2002, 0};
    loan.GoalBonus = loan.AssistBonus = loan.CleanSheetBonus = -1;
    person.LoanContract = &access.AddContract(loan);
    Loaned = &access.AddStaff(person);

    TPlayerRecord keeper;
    keeper.Goalkeeper = 19;
    keeper.Handling = 18;
    keeper.Reflexes = 20;
    keeper.OneOnOnes = 16;
    TStaffRecord free;
    free.FirstName = &access.AddFirstName(TDatabaseTestAccess::Name("Otto"));
    free.SecondName = &access.AddSecondName(TDatabaseTestAccess::Name("Falk"));
    free.DateOfBirth = {10, 1982, 0};
    free.Nation = &second;
    free.InternationalApps = 3;
    free.Value = 40000;
    free.Player = &access.AddPlayer(keeper);
    NoContract = &access.AddStaff(free);

    TStaffRecord coach;
    coach.FirstName = &access.AddFirstName(TDatabaseTestAccess::Name("Ivo"));
    coach.SecondName = &access.AddSecondName(TDatabaseTestAccess::Name("Dane"));
    coach.DateOfBirth = {200, 1960, 1};
    coach.Nation = &home;
    coach.Club = &varnholm;
    coach.Determination = 14;
    coach.Ambition = 19;
    TContractRecord staffContract;
    staffContract.Club = &varnholm;
    staffContract.WeeklyWage = 3000;
    staffContract.GoalBonus = staffContract.AssistBonus = staffContract.CleanSheetBonus = -1;
    staffContract.StartDate = {5, 1999, 0};
    staffContract.EndDate = {5, 2003, 0};
    coach.Contract = &access.AddContract(staffContract);
    NoPlayingData = &access.AddStaff(coach);

    TStaffRecord unnamed;
    unnamed.Player = &access.AddPlayer(player);
    unnamed.InternationalApps = 2;
    unnamed.InternationalGoals = 3;
    MissingLinks = &access.AddStaff(unnamed);
  }

  const TStaffRecord &Person(TPerson which) const {
    switch (which) {
    case TPerson::Loaned:
      return *Loaned;
    case TPerson::NoContract:
      return *NoContract;
    case TPerson::NoPlayingData:
      return *NoPlayingData;
    case TPerson::MissingLinks:
      return *MissingLinks;
    }
    return *Loaned;
  }

private:
  const TStaffRecord *Loaned = nullptr;
  const TStaffRecord *NoContract = nullptr;
  const TStaffRecord *NoPlayingData = nullptr;
  const TStaffRecord *MissingLinks = nullptr;
};

// Watches the details window while a blocking call runs: records each time it
// is shown, lets the test act on it, then closes it the way the title bar's
// close button does.
class TShowingWatcher : public QObject {
public:
  struct TShowing {
    QString Title;
    int Page = -1;
    QRect Frame;
    bool Modal = false;
  };

  explicit TShowingWatcher(TPlayerWindow &window, std::function<void(TPlayerWindow &)> act = {})
      : Window(window), Act(std::move(act)) {
    Window.installEventFilter(this);
  }
  ~TShowingWatcher() override { Window.removeEventFilter(this); }

  std::vector<TShowing> Showings;

protected:
  bool eventFilter(QObject *object, QEvent *event) override {
    if (object == &Window && event->type() == QEvent::Show) {
      Showings.push_back({Window.windowTitle(), Window.Pages()->currentIndex(), {}, false});
      QTimer::singleShot(0, &Window, [this] {
        // Once the window runs, with its frame in place: nothing else may
        // take input meanwhile.
        Showings.back().Frame = Window.frameGeometry();
        Showings.back().Modal = QApplication::activeModalWidget() == &Window;
        if (Act)
          Act(Window);
        Window.close();
      });
    }
    return false;
  }

private:
  TPlayerWindow &Window;
  std::function<void(TPlayerWindow &)> Act;
};

QString Shown(const std::string &bytes) {
  return TAnsiCodec().ToQString(bytes).replace("\r\n", "\n");
}

QString Latin(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The page a widget lies on: the objectName of its ancestor directly inside
// the page control's stack.
QString PageOf(const QWidget *widget) {
  for (; widget; widget = widget->parentWidget())
    if (widget->objectName().startsWith("Fts"))
      return widget->objectName();
  return {};
}

} // namespace

Q_DECLARE_METATYPE(TPerson)

class TestPlayerWindow : public QObject {
  Q_OBJECT

private slots:
  void init() {
    Windows = testing::StartShownProgram();
    QVERIFY(Windows);
    People = std::make_unique<TPersonsWorld>(TGameSessionTestAccess::Database(Main().Session()));
  }
  void cleanup() {
    if (Window().isVisible())
      Window().close();
    Windows.reset();
    People.reset();
  }

  void showsEveryTextOfTheCore_data() {
    QTest::addColumn<TPerson>("person");
    QTest::newRow("on loan, bonuses, clauses") << TPerson::Loaned;
    QTest::newRow("without contract") << TPerson::NoContract;
    QTest::newRow("without playing data") << TPerson::NoPlayingData;
    QTest::newRow("missing name and nation links") << TPerson::MissingLinks;
  }
  void showsEveryTextOfTheCore() {
    QFETCH(TPerson, person);
    // Another person first: every showing has to rewrite every text.
    const TPerson other = person == TPerson::Loaned ? TPerson::NoContract : TPerson::Loaned;
    Window().ShowPlayer(People->Person(other), TPlayerWindow::TShowMode::NonBlocking);
    Window().close();
    const TStaffRecord &shown = People->Person(person);
    Window().ShowPlayer(shown, TPlayerWindow::TShowMode::NonBlocking);
    QVERIFY(Window().isVisible());

    const TPlayerDetails expected = BuildPlayerDetails(
        shown, Main().Session().Database().CurrentDate(), NumberFormatFromLocale(QLocale::system()),
        Main().Session().Ratings().Scheme());
    QCOMPARE(Window().windowTitle(), Shown(expected.Title));
    // FpnlCaption, FpnlBorn, FpnlPosition, 63 value labels, 4 page labels.
    QCOMPARE(expected.Texts.size(), std::size_t(70));
    for (const TDetailsField field : DetailsFields()) {
      const auto *label = Window().findChild<QLabel *>(DetailsLabelName(field));
      QVERIFY2(label, DetailsFieldName(field).data());
      QCOMPARE(label->text(), Shown(expected.Text(field)));
    }

    // The bars are the seven rows' figures.
    const std::optional<TScoutRatingChart::TRatings> bars = Window().RatingChart()->Ratings();
    QCOMPARE(bars.has_value(), shown.Player != nullptr);
    if (shown.Player) {
      QCOMPARE(bars->size(), std::size_t(7));
      for (std::size_t c = 0; c < 7; ++c)
        QCOMPARE((*bars)[c], original::RateClass(shown, static_cast<int>(c)));
    }
  }

  // The texts above, checked once against literal text, so that decoding,
  // the locale's separators and the window caption are the intended ones.
  void loanedPlayerInWords() {
    Window().ShowPlayer(People->Person(TPerson::Loaned), TPlayerWindow::TShowMode::NonBlocking);
    QCOMPARE(Window().windowTitle(), QString::fromUtf8("Jörg Adler (Varnholm Athletic)"));
    QCOMPARE(Label("FpnlCaption"), QString::fromUtf8("Jöggi (Varnholm)"));
    QCOMPARE(Label("FpnlBorn"), QString("Born 11.4.1978 (Age 23). Norlandish (1 cap/1 goal)."));
    QCOMPARE(Label("FlblCreativity"), QString("17"));
    QCOMPARE(Label("FlblHomeReputation"), QString("8450"));
    QVERIFY(Label("FlblScoutRatingMidfielder").contains(QRegularExpression("^\\d+,\\d\\d %$")));
    const QStringList captions = Label("FlblContractLabels").split('\n');
    const QStringList values = Label("FlblContractInformation").split('\n');
    // "Clauses" stands beside the first of the two clauses.
    QCOMPARE(captions.size(), values.size() - 1);
    QCOMPARE(captions.last(), QString("Clauses"));
    QCOMPARE(values.at(1), QString::fromUtf8("£12.500 per week"));
    QCOMPARE(captions.at(5), QString("Loan Details"));
    QCOMPARE(values.at(5), QString("On loan from Brimley until 31.5.2002"));
    QCOMPARE(values.last(), QString::fromUtf8("Minimum Fee Release Clause (£2.500.000)"));
    QCOMPARE(Label("FlblTransferInformation").split('\n').at(1), QString::fromUtf8("£1.250.000"));
  }

  void personWithoutPlayingDataShowsHisOwnData() {
    Window().ShowPlayer(People->Person(TPerson::NoPlayingData),
                        TPlayerWindow::TShowMode::NonBlocking);
    QCOMPARE(Label("FpnlCaption"), QString("Ivo Dane (Varnholm)"));
    QCOMPARE(Label("FlblDetermination"), QString("14"));
    QCOMPARE(Label("FlblAmbition"), QString("19"));
    for (const char *empty :
         {"FlblAcceleration", "FlblAbility", "FlblScoutRatingGoalkeeper", "FpnlPosition"})
      QCOMPARE(Label(empty), QString());
    // His contract is his own data.
    QCOMPARE(Label("FlblContractInformation").split('\n').at(1),
             QString::fromUtf8("£3.000 per week"));
  }

  void pagesAndGridFollowTheTable() {
    QTabWidget *pages = Window().Pages();
    QCOMPARE(pages->objectName(), QString("FpcData"));
    const QStringList names = {"FtsProfile", "FtsHidden", "FtsContract", "FtsTransfer",
                               "FtsRatings"};
    const QStringList titles = {"&Profile", "&Hidden", "&Contract", "&Transfer", "&Ratings"};
    QCOMPARE(pages->count(), names.size());
    for (int i = 0; i < pages->count(); ++i) {
      QCOMPARE(pages->widget(i)->objectName(), names.at(i));
      QCOMPARE(pages->tabText(i), titles.at(i));
    }
    for (const TDetailsGridCell &cell : DetailsGrid()) {
      const QString page = cell.Page == TDetailsPage::Profile ? "FtsProfile" : "FtsHidden";
      const auto *caption = Window().findChild<QLabel *>(DetailsCaptionLabelName(cell));
      QVERIFY2(caption, cell.Caption.data());
      QCOMPARE(caption->text(), Latin(cell.Caption));
      QCOMPARE(PageOf(caption), page);
      if (cell.Kind == TDetailsCellKind::Heading) {
        QVERIFY(caption->font().bold());
        QVERIFY(caption->font().underline());
        continue;
      }
      const auto *value = Window().findChild<QLabel *>(DetailsLabelName(*cell.Field));
      QVERIFY2(value, cell.Caption.data());
      QCOMPARE(PageOf(value), page);
      const Qt::Alignment along =
          cell.ValueAlignment == TDetailsValueAlignment::Center ? Qt::AlignHCenter : Qt::AlignRight;
      QVERIFY(value->alignment() & along);
    }
    // The control names the labels have always had, whatever the tables say.
    for (const auto &[name, caption] : {std::pair{"FlblLongShotsLabel", "Long Shots:"},
                                        std::pair{"FlblGoalkeeperScoutRatingLabel", "Goalkeeper:"},
                                        std::pair{"FlblScoutRatingsLabel", "Scout Ratings:"}}) {
      const auto *label = Window().findChild<QLabel *>(name);
      QVERIFY2(label, name);
      QCOMPARE(label->text(), QString(caption));
    }
    for (const char *name : {"FpnlCaption", "FpnlBorn", "FpnlPosition", "FlblLongShots",
                             "FlblScoutRatingAttacker", "FlblTransferInformation"})
      QVERIFY2(Window().findChild<QLabel *>(name), name);
    for (const char *name : {"FlblContractLabels", "FlblContractInformation"})
      QCOMPARE(PageOf(Window().findChild<QLabel *>(name)), QString("FtsContract"));
    for (const char *name : {"FlblTransferLabels", "FlblTransferInformation"})
      QCOMPARE(PageOf(Window().findChild<QLabel *>(name)), QString("FtsTransfer"));
    QCOMPARE(PageOf(Window().RatingChart()), QString("FtsHidden"));
    // No buttons of its own (the page control's scroll arrows aside): the
    // window is closed from its title bar.
    for (const QAbstractButton *button : Window().findChildren<QAbstractButton *>())
      QVERIFY(button->parent()->inherits("QTabBar"));
  }

  // Each caption stands level with its value on the two line pages.
  void lineCaptionsStandBesideTheirValues() {
    Window().ShowPlayer(People->Person(TPerson::Loaned), TPlayerWindow::TShowMode::NonBlocking);
    for (const auto &[labels, information] :
         {std::pair{"FlblContractLabels", "FlblContractInformation"},
          std::pair{"FlblTransferLabels", "FlblTransferInformation"}}) {
      const auto *left = Window().findChild<QLabel *>(labels);
      const auto *right = Window().findChild<QLabel *>(information);
      Window().Pages()->setCurrentWidget(left->parentWidget());
      QCOMPARE(left->y(), right->y());
      QCOMPARE(left->font(), right->font());
      QVERIFY(left->geometry().right() < right->geometry().left());
      // Nothing is cut off at the bottom or on the right.
      QVERIFY(right->height() >= right->sizeHint().height());
      QVERIFY(right->width() >= right->sizeHint().width());
    }
  }

  void doubleClickOpensOnlyForOneSelectedRow_data() {
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<bool>("opens");
    QTest::newRow("no row") << QList<int>{} << false;
    QTest::newRow("one row") << QList<int>{1} << true;
    QTest::newRow("two rows") << QList<int>{0, 2} << false;
  }
  void doubleClickOpensOnlyForOneSelectedRow() {
    QFETCH(QList<int>, selected);
    QFETCH(bool, opens);
    ListPeople();
    for (const int row : selected)
      List()->selectionModel()->select(Main().PlayerModel().index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    TShowingWatcher watcher(Window());
    Main().Commands().Details->ShowPlayerDetails();
    QCOMPARE(watcher.Showings.size(), std::size_t(opens ? 1 : 0));
    if (opens) {
      const TStaffRecord *person = Main().PlayerModel().Person(selected.constFirst());
      QCOMPARE(watcher.Showings.front().Title,
               Shown(BuildPlayerDetails(*person, Main().Session().Database().CurrentDate(), {},
                                        Main().Session().Ratings().Scheme())
                         .Title));
      QVERIFY(watcher.Showings.front().Modal);
    }
    QVERIFY(!Window().isVisible());
  }

  void doubleClickWithTheMouse() {
    ListPeople();
    const int row = 2;
    const QRect cell = List()->visualRect(Main().PlayerModel().index(row, 0));
    TShowingWatcher watcher(Window());
    // The first click of the pair selects the row, the second opens it.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(watcher.Showings.size(), std::size_t(1));
    const TStaffRecord *person = Main().PlayerModel().Person(row);
    QCOMPARE(watcher.Showings.front().Title,
             Shown(BuildPlayerDetails(*person, Main().Session().Database().CurrentDate(), {},
                                      Main().Session().Ratings().Scheme())
                       .Title));
  }

  // Enter does what the double click does: it opens the window only while
  // exactly one row is selected.
  void enterOpensOnlyForOneSelectedRow_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Return, one row") << int(Qt::Key_Return) << QList<int>{1} << true;
    QTest::newRow("keypad Enter, one row") << int(Qt::Key_Enter) << QList<int>{2} << true;
    QTest::newRow("no row") << int(Qt::Key_Return) << QList<int>{} << false;
    QTest::newRow("two rows") << int(Qt::Key_Return) << QList<int>{0, 2} << false;
  }
  void enterOpensOnlyForOneSelectedRow() {
    QFETCH(int, key);
    QFETCH(QList<int>, selected);
    QFETCH(bool, opens);
    ListPeople();
    SelectRows(selected);
    Main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Main()));
    List()->setFocus();
    TShowingWatcher watcher(Window());
    QTest::keyClick(List(), Qt::Key(key));
    QCOMPARE(watcher.Showings.size(), std::size_t(opens ? 1 : 0));
    if (opens)
      QCOMPARE(watcher.Showings.front().Title, CaptionFor(selected.constFirst()));
  }

  // A right click on a row offers "Details" for that row (and Compare); with
  // several rows selected it is offered but disabled, and below the rows
  // nothing is.
  void rowMenuOffersDetails_data() {
    QTest::addColumn<QList<int>>("selected"); // before the click
    QTest::addColumn<int>("clicked");         // -1: below the rows
    QTest::addColumn<bool>("enabled");
    QTest::newRow("a row") << QList<int>{} << 2 << true;
    QTest::newRow("another row than the selected") << QList<int>{0} << 3 << true;
    QTest::newRow("one of two selected rows") << QList<int>{0, 2} << 2 << false;
    QTest::newRow("below the rows") << QList<int>{} << -1 << false;
  }
  void rowMenuOffersDetails() {
    QFETCH(QList<int>, selected);
    QFETCH(int, clicked);
    QFETCH(bool, enabled);
    ListPeople();
    SelectRows(selected);
    const QRect last = List()->visualRect(Main().PlayerModel().index(3, 0));
    const QPoint at = clicked >= 0
                          ? List()->visualRect(Main().PlayerModel().index(clicked, 0)).center()
                          : QPoint(last.center().x(), last.bottom() + last.height());
    QVERIFY(List()->viewport()->rect().contains(at));
    // The press selects the row, the release asks for the menu.
    QTest::mouseClick(List()->viewport(), Qt::RightButton, {}, at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, List()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(List()->viewport(), &request);

    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (clicked < 0) {
      QVERIFY(!menu);
      return;
    }
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QString("FpopPlayers"));
    QStringList captions;
    for (const QAction *entry : menu->actions())
      captions << entry->text();
    QCOMPARE(captions,
             (QStringList{"Details", "Co&mpare", "Find &Similar Players", "", "&Add to Shortlist",
                          "Add to &Last Used Shortlist", "Re&move from Shortlist", "Edit &Note"}));
    QAction *details = menu->actions().constFirst();
    QCOMPARE(details->isEnabled(), enabled);
    TShowingWatcher watcher(Window());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(details).center());
    if (menu->isVisible())
      menu->close();
    QCOMPARE(watcher.Showings.size(), std::size_t(enabled ? 1 : 0));
    if (enabled)
      QCOMPARE(watcher.Showings.front().Title, CaptionFor(clicked));
  }

  void opensCentredOnTheProfilePageEveryTime() {
    // Wholly on the test screen (the default window is wider at this font
    // than the offscreen screen, and the platform shifts a window that
    // reaches past the screen's left edge, which would blur the check).
    Main().setGeometry(40, 60, 700, 400);
    ListPeople();
    List()->selectionModel()->select(Main().PlayerModel().index(0, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The user leaves the window on another page each time.
    TShowingWatcher watcher(Window(), [](TPlayerWindow &window) {
      window.Pages()->setCurrentIndex(window.Pages()->count() - 1);
    });
    Main().Commands().Details->ShowPlayerDetails();
    Main().move(Main().x() + 37, Main().y() + 11);
    Main().Commands().Details->ShowPlayerDetails();
    QCOMPARE(watcher.Showings.size(), std::size_t(2));
    for (const auto &showing : watcher.Showings)
      QCOMPARE(showing.Page, 0);
    // Centred over where the main window stands at the second showing.
    const QRect main = Main().frameGeometry();
    const QRect frame = watcher.Showings.back().Frame;
    QCOMPARE(frame.left(), main.left() + (main.width() - frame.width()) / 2);
    QCOMPARE(frame.top(), main.top() + (main.height() - frame.height()) / 2);
  }

  void attributeScaleReadsWithoutColour() {
    double previous = 2.0;
    for (int value = 1; value <= 20; ++value) {
      const auto look = AttributeLook(value);
      QVERIFY(look);
      // Each step darker than the one before, so the order shows in grey too.
      const double luminance = RelativeLuminance(look->Background);
      QVERIFY2(luminance < previous - 0.01, qPrintable(QString::number(value)));
      previous = luminance;
      const double text = RelativeLuminance(look->Text);
      const double contrast =
          (std::max(luminance, text) + 0.05) / (std::min(luminance, text) + 0.05);
      QVERIFY2(contrast >= 4.5, qPrintable(QString::number(value)));
      QCOMPARE(look->Bold, value >= 15);
    }
    for (const int outside : {-3, 0, 21, 100})
      QVERIFY(!AttributeLook(outside));
  }

  void attributeValuesAreColouredOnTheScale() {
    Window().ShowPlayer(People->Person(TPerson::Loaned), TPlayerWindow::TShowMode::NonBlocking);
    for (const auto &[name, value] :
         {std::pair{"FlblAcceleration", 20}, std::pair{"FlblAggression", 3},
          std::pair{"FlblLoyality", 6}}) {
      const auto *label = Window().findChild<QLabel *>(name);
      QVERIFY(label->autoFillBackground());
      QCOMPARE(label->palette().color(label->backgroundRole()), AttributeLook(value)->Background);
      QCOMPARE(label->palette().color(label->foregroundRole()), AttributeLook(value)->Text);
      QCOMPARE(label->font().bold(), value >= 15);
    }
    // Values on other scales, and a value of 0, are left plain.
    for (const char *plain :
         {"FlblAbility", "FlblWorldReputation", "FlblScoutRatingWing", "FlblConsistency"})
      QVERIFY2(!Window().findChild<QLabel *>(plain)->autoFillBackground(), plain);
    Window().close();
    // The look goes with the value: empty player fields lose it.
    Window().ShowPlayer(People->Person(TPerson::NoPlayingData),
                        TPlayerWindow::TShowMode::NonBlocking);
    const auto *emptied = Window().findChild<QLabel *>("FlblAcceleration");
    QVERIFY(!emptied->autoFillBackground());
    QVERIFY(!emptied->font().bold());
  }

  void ratingBarsAreDrawnToScale() {
    TScoutRatingChart chart;
    chart.resize(102, 140);
    const TScoutRatingChart::TRatings ratings = {0, 25, 50, 75, 100, 140, -10};
    chart.SetRatings(ratings);
    const QImage image = chart.grab().toImage();
    const QRgb bar = chart.palette().color(QPalette::Highlight).rgb();
    const int band = chart.height() / TScoutRatingChart::RowCount;
    const int track = chart.width() - 2;
    for (int i = 0; i < TScoutRatingChart::RowCount; ++i) {
      const int y = band * i + band / 2;
      int filled = 0;
      for (int x = 0; x < image.width(); ++x)
        filled += image.pixel(x, y) == bar;
      const double shown = std::clamp(ratings[static_cast<std::size_t>(i)], 0.0, 100.0);
      QVERIFY2(std::abs(filled - shown / 100.0 * track) <= 1.0, qPrintable(QString::number(i)));
    }
    chart.SetRatings(std::nullopt);
    const QImage empty = chart.grab().toImage();
    for (int i = 0; i < TScoutRatingChart::RowCount; ++i)
      for (int x = 0; x < empty.width(); ++x)
        QVERIFY(empty.pixel(x, band * i + band / 2) != bar);

    // A profile of two classes: two rows with a track, none below them.
    chart.SetRatings(TScoutRatingChart::TRatings{100, 100}, 2);
    const QImage two = chart.grab().toImage();
    const QRgb edge = chart.palette().color(QPalette::Mid).rgb();
    for (int i = 0; i < TScoutRatingChart::RowCount; ++i) {
      const QRgb middle = two.pixel(two.width() / 2, band * i + band / 2);
      QCOMPARE(middle == bar, i < 2);
      QVERIFY(two.pixel(0, band * i + band / 2) != (i < 2 ? bar : edge));
    }
  }

private:
  TMainWindow &Main() const { return Windows->Main(); }
  TPlayerWindow &Window() const { return *Windows->Dialogs().Player; }
  TPlayerListView *List() const { return Main().ListView(); }
  QString Label(const char *name) const {
    const auto *label = Window().findChild<QLabel *>(name);
    return label ? label->text() : QString("<no label %1>").arg(name);
  }
  void SelectRows(const QList<int> &rows) {
    for (const int row : rows)
      List()->selectionModel()->select(Main().PlayerModel().index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  // The details window's caption for the person in row.
  QString CaptionFor(int row) {
    const TStaffRecord *person = Main().PlayerModel().Person(row);
    return Shown(BuildPlayerDetails(*person, Main().Session().Database().CurrentDate(), {},
                                    Main().Session().Ratings().Scheme())
                     .Title);
  }
  // The four persons as rows of the result list.
  void ListPeople() {
    Main().Session().ReplaceResults([this](TListContents &list) {
      for (const TPerson person :
           {TPerson::Loaned, TPerson::NoContract, TPerson::NoPlayingData, TPerson::MissingLinks})
        list.Add(&People->Person(person));
    });
    List()->clearSelection();
  }

  std::unique_ptr<TAppWindows> Windows;
  std::unique_ptr<TPersonsWorld> People;
};

int RunTestPlayerWindow(int argc, char *argv[]) {
  // Separators unlike the defaults: "," for decimals, "." between thousands.
  qputenv("LC_ALL", "de_DE.UTF-8");
  QApplication application(argc, argv);
  TestPlayerWindow test;
  return QTest::qExec(&test, argc, argv);
}
TALVORAN_GUI_TEST_RUN(RunTestPlayerWindow)

#include "test_player_window.moc"
