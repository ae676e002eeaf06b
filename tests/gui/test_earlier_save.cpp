// Comparing the open game with an earlier save of the same career: the four
// progress columns (texts, their sort, empty for persons without a match),
// Forget, a baseline that fails or is not earlier (the open error, nothing
// changed), the baseline kept or dropped when another game is opened, and
// the list's model staying a sound model throughout.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>

#include "app/app_windows.h"
#include "app/game_session.h"
#include "app/open_command.h"
#include "app/status_bar.h"
#include "details/player_window.h"
#include "development/development_section.h"
#include "development/earlier_save_command.h"
#include "gui_test_main.h"
#include "gui_world.h"
#include "list/player_list_model.h"
#include "list/player_list_view.h"
#include "listed_players.h"
#include "profiles/rating_profile_library.h"
#include "profiles/rating_profiles_command.h"
#include "results/columns.h"
#include "screenshot_main.h"
#include "search/player_search_command.h"
#include "settings/settings_store.h"
#include "shown_program.h"

using namespace talvoran;
using namespace talvoran::testing;

namespace {

// ClubCareer as of year; Corr's Acceleration (an attribute the loader takes
// as stored) is 15.
sample::TWorld CareerWorld(int year) {
  sample::TWorld world = ClubCareer(year);
  PlayerOf(world, 2).Acceleration = 15;
  return world;
}

// A year on: Adler 90 -> 110, Berg 120 -> 125, Corr 150 -> 148 (value down,
// Acceleration 15 -> 12), Falk as he was, Gast retired (no playing data).
sample::TWorld CareerWorldLater(int year = 2002) {
  sample::TWorld world = CareerWorld(year);
  PlayerOf(world, 0).CurrentAbility = 125;
  PlayerOf(world, 1).CurrentAbility = 110;
  PlayerOf(world, 2).CurrentAbility = 148;
  PlayerOf(world, 2).Acceleration = 12;
  world.Staffs[2].Value = 140000;
  world.Staffs[5].Player = -1;
  return world;
}

constexpr int AbilityGain = ColumnCount;
constexpr int ValueGain = ColumnCount + 2;
constexpr int RatingGain = ColumnCount + 3;

// Every player of the world is a midfielder: "Ability" rates him CA / 2.
constexpr auto AbilityProfile = R"({ "name": "Ability",
  "classes": [ { "name": "Ability", "code": "CA", "plays": { "positions": ["Midfielder"] },
                 "weights": { "CurrentAbility": 1 } } ] })";

} // namespace

class TestEarlierSave : public QObject {
  Q_OBJECT

private slots:
  void init() {
    QVERIFY(Folder.isValid());
    QVERIFY(Program.Start());
    Earlier = WriteSave(Folder, "2001.sav", CareerWorld(2001));
    Later = WriteSave(Folder, "2002.sav", CareerWorldLater());
  }
  void cleanup() { Program.Stop(); }

  void noBaselineNoColumns() {
    QVERIFY(!Main().Commands().EarlierSave->LoadAction()->isEnabled());
    QVERIFY(!Main().Commands().EarlierSave->ForgetAction()->isEnabled());
    Main().Commands().Open->OpenFile(Later);
    FillList();
    QVERIFY(Main().Commands().EarlierSave->LoadAction()->isEnabled());
    QVERIFY(!Main().Commands().EarlierSave->ForgetAction()->isEnabled());
    QCOMPARE(Main().PlayerModel().columnCount(), ColumnCount);
    QCOMPARE(Main().ListView()->header()->count(), ColumnCount);
  }

  void progressColumnsAndTheirSort() {
    Main().Commands().Open->OpenFile(Later);
    FillList();
    Main().DialogService().QueuePath(Earlier);
    Main().Commands().EarlierSave->LoadAction()->trigger();
    QCOMPARE(Main().DialogService().Requests().back().Caption,
             QString("Compare With an Earlier Save"));
    QVERIFY(Main().Session().EarlierSave().Development());
    QVERIFY(Main().Commands().EarlierSave->ForgetAction()->isEnabled());

    TPlayerListModel &model = Main().PlayerModel();
    QCOMPARE(model.columnCount(), ColumnCount + 4);
    const QStringList captions{"Ability +/-", "Pot Ability +/-", "Value +/-", "Scout Rating +/-"};
    QHeaderView &header = *Main().ListView()->header();
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(model.headerData(ColumnCount + i, Qt::Horizontal).toString(), captions[i]);
      QVERIFY(!header.isSectionHidden(ColumnCount + i));
      QVERIFY(header.sectionSize(ColumnCount + i) >=
              header.fontMetrics().horizontalAdvance(captions[i]));
    }

    // The first click lists the largest gain first; persons without a match
    // (Dane and Gast have no playing data) stay below everyone both ways.
    model.SortByClickedColumn(AbilityGain);
    QCOMPARE(ColumnTexts(model, NameColumn),
             QStringList({"Adler, J\u00f6rg", "Berg, Anton", "Falk, Otto", "Corr, Emil",
                          "Dane, Ivo", "Gast, Paul"}));
    QCOMPARE(ColumnTexts(model, AbilityGain), QStringList({"+20", "+5", "0", "-2", "", ""}));
    model.SortByClickedColumn(AbilityGain);
    QCOMPARE(ColumnTexts(model, AbilityGain), QStringList({"-2", "0", "+5", "+20", "", ""}));
    model.SortByClickedColumn(ValueGain);
    // Only Corr's value moved, shown plain like the list's "Value".
    const QStringList values = ColumnTexts(model, ValueGain);
    QCOMPARE(values.first(), QString("0"));
    QCOMPARE(values.at(3), QString("-10000"));
    QCOMPARE(ColumnTexts(model, NameColumn).at(3), QString("Corr, Emil"));
  }

  void forgetRemovesTheColumns() {
    Main().Commands().Open->OpenFile(Later);
    FillList();
    Main().Commands().EarlierSave->LoadFile(Earlier);
    Main().PlayerModel().SortByClickedColumn(AbilityGain);
    Main().Commands().EarlierSave->ForgetAction()->trigger();
    QVERIFY(!Main().Session().EarlierSave().Loaded());
    QVERIFY(!Main().Commands().EarlierSave->ForgetAction()->isEnabled());
    QCOMPARE(Main().PlayerModel().columnCount(), ColumnCount);
    QCOMPARE(Main().ListView()->header()->count(), ColumnCount);
    QCOMPARE(Main().PlayerModel().SortColumn(), NameColumn);
    QCOMPARE(Main().PlayerModel().rowCount(), 6);
  }

  void aBaselineThatFailsOrIsNotEarlierChangesNothing() {
    Main().Commands().Open->OpenFile(Later);
    FillList();
    const QString garbage = Folder.filePath("garbage.sav");
    QFile file(garbage);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a saved game");
    file.close();
    const QString newer = WriteSave(Folder, "2003.sav", CareerWorldLater(2003));
    // A file that does not load is an open error; one that loads but is not
    // earlier is told as such, with both dates.
    const QString notEarlier = "This saved game cannot be compared with the open one.\n\n"
                               "Its date %1 is not earlier than the open game's 30.6.2002.\n\n"
                               "Choose a saved game of the same career from before 30.6.2002.";
    const std::pair<QString, QString> refusals[] = {
        {"Open Error", "An error occurred while trying to open the file!\n\nLoading Blocks: "},
        {"Compare With Earlier Save", notEarlier.arg("30.6.2003")},
        {"Compare With Earlier Save", notEarlier.arg("30.6.2002")}};
    const QString paths[] = {garbage, newer, Later};
    for (int i = 0; i < 3; ++i) {
      Main().DialogService().ClearRequests();
      Main().Commands().EarlierSave->LoadFile(paths[i]);
      const auto &asked = Main().DialogService().Requests();
      QCOMPARE(asked.size(), std::size_t(1));
      QCOMPARE(asked[0].Caption, refusals[i].first);
      QVERIFY2(asked[0].Text.startsWith(refusals[i].second), qPrintable(asked[0].Text));
      QVERIFY(i > 0 || asked[0].Text.size() > refusals[i].second.size()); // and why
      QVERIFY(!Main().StatusBar()->GaugeShown());
      QVERIFY(!Main().Session().EarlierSave().Loaded());
      QCOMPARE(Main().PlayerModel().columnCount(), ColumnCount);
      QCOMPARE(Main().PlayerModel().rowCount(), 6);
      QVERIFY(Main().Session().Database().Loaded());
    }
    // With a baseline loaded, a failing one leaves it in place.
    Main().Commands().EarlierSave->LoadFile(Earlier);
    Main().Commands().EarlierSave->LoadFile(garbage);
    QVERIFY(Main().Session().EarlierSave().Development());
    QCOMPARE(Main().PlayerModel().columnCount(), ColumnCount + 4);
  }

  void openingKeepsTheBaselineOnlyWhileItIsEarlier() {
    Main().Commands().Open->OpenFile(Later);
    Main().Commands().EarlierSave->LoadFile(Earlier);
    QHeaderView &header = *Main().ListView()->header();
    header.moveSection(header.visualIndex(AbilityGain), 1);
    header.resizeSection(ValueGain, 123);

    Main().Commands().Open->OpenFile(WriteSave(Folder, "2003.sav", CareerWorldLater(2003)));
    QVERIFY(Main().Session().EarlierSave().Development());
    QCOMPARE(Main().PlayerModel().columnCount(), ColumnCount + 4);
    // Where the user put them.
    QCOMPARE(header.visualIndex(AbilityGain), 1);
    QCOMPARE(header.sectionSize(ValueGain), 123);
    FillList();
    QCOMPARE(ColumnTexts(Main().PlayerModel(), AbilityGain).count("+20"), 1);

    Main().Commands().Open->OpenFile(Earlier); // the same date: not earlier
    QVERIFY(!Main().Session().EarlierSave().Loaded());
    QCOMPARE(Main().PlayerModel().columnCount(), ColumnCount);
    QVERIFY(!Main().Commands().EarlierSave->ForgetAction()->isEnabled());
  }

  void searchOffersAMinimumAbilityGainWhileComparing() {
    Main().Commands().Open->OpenFile(Later);
    bool offered = true;
    OnNextModal([&offered](QDialog &dialog) {
      offered = dialog.findChild<QCheckBox *>("FcbMinAbilityGain")->isVisible();
      QTest::mouseClick(dialog.findChild<QPushButton *>("FbtnOK"), Qt::LeftButton);
    });
    Main().Commands().PlayerSearch->Action()->trigger();
    QVERIFY(!offered);
    QCOMPARE(Main().PlayerModel().rowCount(), 4); // Gast has retired

    Main().Commands().EarlierSave->LoadFile(Earlier);
    OnNextModal([](QDialog &dialog) {
      auto *box = dialog.findChild<QCheckBox *>("FcbMinAbilityGain");
      QVERIFY(box->isVisible());
      box->setChecked(true);
      dialog.findChild<QSpinBox *>("FspeMinAbilityGain")->setValue(5);
      QTest::mouseClick(dialog.findChild<QPushButton *>("FbtnOK"), Qt::LeftButton);
    });
    Main().Commands().PlayerSearch->Action()->trigger();
    QCOMPARE(ColumnTexts(Main().PlayerModel(), NameColumn),
             QStringList({"Adler, J\u00f6rg", "Berg, Anton"}));
  }

  void detailsShowWhatChangedSince() {
    Main().Commands().Open->OpenFile(Later);
    FillList();
    TPlayerWindow &window = *Program.Windows().Dialogs().Player;
    const auto &staff = Main().Session().Database().Staffs();
    window.ShowPlayer(staff.Items(1), TPlayerWindow::TShowMode::NonBlocking);
    QVERIFY(window.DevelopmentSection()->isHidden());
    window.close();

    Main().Commands().EarlierSave->LoadFile(Earlier);
    window.ShowPlayer(staff.Items(1), TPlayerWindow::TShowMode::NonBlocking); // Adler, +20
    const QStringList adler = window.DevelopmentSection()->Texts();
    QCOMPARE(adler.mid(0, 2), QStringList({"Since 30.6.2001:", "Ability 90 \u2192 110 \u25B2"}));
    for (const QString &change : adler.mid(2))
      QVERIFY2(QRegularExpression("^[A-Za-z ]+ \\d+ \u2192 \\d+ \u25B2$").match(change).hasMatch(),
               qPrintable(change));
    window.close();
    // Corr, -2, his value down from 150,000 to 140,000 and his acceleration
    // from 15 to 12: ability, then value, then the attributes (the value in
    // the locale's grouping).
    window.ShowPlayer(staff.Items(2), TPlayerWindow::TShowMode::NonBlocking);
    const QStringList corr = window.DevelopmentSection()->Texts();
    QCOMPARE(corr.size(), 4);
    QCOMPARE(corr.at(0), QString("Since 30.6.2001:"));
    QCOMPARE(corr.at(1), QString("Ability 150 \u2192 148 \u25BC"));
    QVERIFY2(QRegularExpression("^Value \u00a3150\\D?000 \u2192 \u00a3140\\D?000 \u25BC$")
                 .match(corr.at(2))
                 .hasMatch(),
             qPrintable(corr.at(2)));
    QCOMPARE(corr.at(3), QString("Acceleration 15 \u2192 12 \u25BC"));
    window.close();
    window.ShowPlayer(staff.Items(4), TPlayerWindow::TShowMode::NonBlocking); // Falk
    QCOMPARE(window.DevelopmentSection()->Texts(),
             QStringList{"Since 30.6.2001: nothing changed."});
    window.close();
    window.ShowPlayer(staff.Items(3), TPlayerWindow::TShowMode::NonBlocking); // Dane
    QCOMPARE(window.DevelopmentSection()->Texts(),
             QStringList{"Since 30.6.2001: not in the earlier save."});
    window.close();
  }

  // A club change is told by the clubs' names, without a rise or a fall.
  void detailsShowAClubChange() {
    sample::TWorld moved = CareerWorldLater();
    moved.Staffs[4].Club = moved.Staffs[0].Club; // Falk, from Brimley to Varnholm
    Main().Commands().Open->OpenFile(WriteSave(Folder, "moved.sav", moved));
    Main().Commands().EarlierSave->LoadFile(Earlier);
    TPlayerWindow &window = *Program.Windows().Dialogs().Player;
    window.ShowPlayer(Main().Session().Database().Staffs().Items(4),
                      TPlayerWindow::TShowMode::NonBlocking);
    QCOMPARE(window.DevelopmentSection()->Texts(),
             QStringList({"Since 30.6.2001:", "Club Brimley Rovers \u2192 Varnholm Athletic"}));
    window.close();
  }

  // What the list is measured by, when it is not the default, stands in the
  // status bar beside the date, and a double click there opens the dialog
  // that changes it; the open game's file names the window.
  void statusBarShowsTheProfileAndTheEarlierSave() {
    QVERIFY(OfferAbilityProfile());
    TStatusBar &bar = *Main().StatusBar();
    auto *profile = bar.findChild<QLabel *>("FstbStatusProfile");
    auto *since = bar.findChild<QLabel *>("FstbStatusEarlierSave");
    QVERIFY(profile && since);
    Main().Commands().Open->OpenFile(Later);
    QCOMPARE(Main().windowTitle(), QString("2002.sav \u2014 Talvoran"));
    QVERIFY(profile->isHidden());
    QVERIFY(since->isHidden());

    TRatingProfilesCommand &profiles = *Main().Commands().RatingProfiles;
    profiles.UseRatingProfile(profiles.Library().FindFile("Ability.json"));
    Main().Commands().EarlierSave->LoadFile(Earlier);
    QCOMPARE(bar.InfoPanelText(TStatusBar::ProfilePanel), QString("Profile: Ability"));
    QCOMPARE(bar.InfoPanelText(TStatusBar::EarlierSavePanel),
             QString("Since 30.6.2001 (2001.sav)"));
    QVERIFY(profile->isVisible());
    QVERIFY(since->isVisible());
    // Side by side, whole, inside the bar: the result panel gives way.
    bar.layout()->activate();
    const QRect result = bar.findChild<QWidget *>("FstbStatusPanel1Stack")->geometry();
    const QRect date = bar.findChild<QLabel *>("FstbStatusPanel2")->geometry();
    QVERIFY(result.right() < date.left());
    QVERIFY(date.right() < profile->geometry().left());
    QVERIFY(profile->geometry().right() < since->geometry().left());
    QVERIFY(since->geometry().right() < bar.width());
    for (const QLabel *panel : {profile, since})
      QVERIFY(panel->width() > panel->fontMetrics().horizontalAdvance(panel->text()));

    Main().DialogService().QueuePath({});
    QTest::mouseDClick(since, Qt::LeftButton);
    QCOMPARE(Main().DialogService().Requests().back().Caption,
             QString("Compare With an Earlier Save"));
    QString shown;
    OnNextModal([&shown](QDialog &dialog) {
      shown = dialog.objectName();
      dialog.reject();
    });
    QTest::mouseDClick(profile, Qt::LeftButton);
    QCOMPARE(shown, QString("FfrmRatingProfiles"));

    // Back to the defaults: nothing to point out.
    Main().Commands().EarlierSave->ForgetEarlierSave();
    profiles.UseRatingProfile(0);
    QVERIFY(profile->isHidden());
    QVERIFY(since->isHidden());
  }

  // Loading an earlier save brings its columns into view, however far to
  // the right they were added.
  void theNewColumnsAreScrolledIntoView() {
    TPlayerListView &list = *Main().ListView();
    list.ShowColumns(0, ColumnCount);
    Main().Commands().Open->OpenFile(Later);
    FillList();
    QHeaderView &header = *list.header();
    QCOMPARE(header.offset(), 0);
    Main().Commands().EarlierSave->LoadFile(Earlier);
    const int room = list.viewport()->width();
    for (int column = ColumnCount; column < ColumnCount + 4; ++column) {
      const int left = header.sectionViewportPosition(column);
      QVERIFY2(left >= 0 && left + header.sectionSize(column) <= room,
               qPrintable(QString("column %1 at %2 of %3").arg(column).arg(left).arg(room)));
    }
  }

  // A profile of the user's rates both saves, whether it is chosen while
  // comparing or before: Adler 45 -> 55, Berg 60 -> 62.5, Corr 75 -> 74.
  void theRatingGainFollowsTheChosenProfile() {
    QVERIFY(OfferAbilityProfile());
    Main().Commands().Open->OpenFile(Later);
    FillList();
    const auto gains = [this] {
      const TPlayerListModel &model = Main().PlayerModel();
      QMap<QString, QString> byName;
      const QStringList names = ColumnTexts(model, NameColumn);
      const QStringList texts = ColumnTexts(model, RatingGain);
      for (int row = 0; row < names.size(); ++row)
        byName[names[row]] = texts[row];
      return byName;
    };
    const QMap<QString, QString> expected{{"Adler, J\u00f6rg", "+10.00"}, {"Berg, Anton", "+2.50"},
                                          {"Corr, Emil", "-1.00"},        {"Dane, Ivo", ""},
                                          {"Falk, Otto", "0.00"},         {"Gast, Paul", ""}};

    Main().Commands().EarlierSave->LoadFile(Earlier);
    Main().Commands().RatingProfiles->UseRatingProfile(
        Main().Commands().RatingProfiles->Library().FindFile("Ability.json"));
    QCOMPARE(gains(), expected);
    Main().Commands().EarlierSave->ForgetEarlierSave();
    Main().Commands().EarlierSave->LoadFile(Earlier);
    QCOMPARE(gains(), expected);
  }

  void progressColumnLayoutIsStoredOnceShown() {
    const QString ini = Folder.filePath("program.ini");
    const auto start = [&ini] {
      TSettingsStores stores;
      stores.Program = std::make_unique<QSettings>(ini, QSettings::IniFormat);
      auto windows = std::make_unique<TAppWindows>(std::move(stores));
      windows->Main().DialogService().SetAnswersOnly(true);
      windows->Main().show();
      return windows;
    };
    // Never shown: nothing of theirs is written.
    auto windows = start();
    windows->Main().Commands().Open->OpenFile(Later);
    QVERIFY(windows->Main().close());
    windows.reset();
    QVERIFY(!QSettings(ini, QSettings::IniFormat).contains("Columns/Players/Position76"));
    QVERIFY(QSettings(ini, QSettings::IniFormat).contains("Columns/Players/Position75"));

    windows = start();
    windows->Main().Commands().Open->OpenFile(Later);
    windows->Main().Commands().EarlierSave->LoadFile(Earlier);
    QHeaderView *header = windows->Main().ListView()->header();
    header->moveSection(header->visualIndex(ValueGain), 0);
    header->resizeSection(AbilityGain, 111);
    header->setSectionHidden(ColumnCount + 1, true);
    QVERIFY(windows->Main().close()); // stored with the baseline still loaded
    windows.reset();

    windows = start();
    windows->Main().Commands().Open->OpenFile(Later);
    header = windows->Main().ListView()->header();
    QCOMPARE(header->count(), ColumnCount);
    QCOMPARE(header->logicalIndex(0), NameColumn); // the 76 as they were
    windows->Main().Commands().EarlierSave->LoadFile(Earlier);
    QCOMPARE(header->visualIndex(ValueGain), 0);
    QCOMPARE(header->sectionSize(AbilityGain), 111);
    QVERIFY(!header->isSectionHidden(ColumnCount + 1)); // a new baseline shows all four
  }

private:
  TMainWindow &Main() { return Program.Main(); }
  // The profiles command lists the "Ability" profile beside the built-in one.
  bool OfferAbilityProfile() {
    const QString profiles = Folder.filePath("profiles");
    QFile file(profiles + "/Ability.json");
    if (!QDir().mkpath(profiles) || !file.open(QIODevice::WriteOnly))
      return false;
    file.write(AbilityProfile);
    file.close();
    Main().Commands().RatingProfiles->SetFolder(profiles);
    return true;
  }
  void FillList() { ListEveryPerson(Main()); }

  QTemporaryDir Folder;
  TShownProgram Program;
  QString Earlier;
  QString Later;
};

namespace {

// The status bar naming the rating profile and the earlier save in use, and
// the Open error for a file that is no saved game over the window, as
// pictures in folder.
int SaveStatusScreenshots(const QString &folder) {
  QTemporaryDir games;
  auto windows = StartShownProgram();
  if (!windows)
    return 1;
  TMainWindow &main = windows->Main();
  main.resize(1100, 420);
  const QString profiles = games.filePath("profiles");
  QDir().mkpath(profiles);
  QFile profile(profiles + "/Ability.json");
  if (!profile.open(QIODevice::WriteOnly) || profile.write(AbilityProfile) < 0)
    return 1;
  profile.close();
  TRatingProfilesCommand &ratings = *main.Commands().RatingProfiles;
  ratings.SetFolder(profiles);
  main.Commands().Open->OpenFile(WriteSave(games, "2002.sav", CareerWorldLater()));
  ratings.UseRatingProfile(ratings.Library().FindFile("Ability.json"));
  main.Commands().EarlierSave->LoadFile(WriteSave(games, "2001.sav", CareerWorld(2001)));
  ListEveryPerson(main);
  QApplication::processEvents();
  bool saved = main.grab().save(folder + "/status_bar_profile_and_earlier_save.png");

  // A text file given the saved game's extension.
  QFile notes(games.filePath("notes.sav"));
  if (!notes.open(QIODevice::WriteOnly) || notes.write("Shopping list: boots, shin pads\n") < 0)
    return 1;
  notes.close();
  main.DialogService().SetAnswersOnly(false);
  OnNextModal([&](QDialog &box) {
    QApplication::processEvents();
    // The box over the window, as the user sees them.
    QPixmap screen = main.grab();
    QPainter painter(&screen);
    painter.drawPixmap(box.frameGeometry().topLeft() - main.geometry().topLeft(), box.grab());
    painter.end();
    saved = screen.save(folder + "/open_error_not_a_save.png") && saved;
    saved = box.grab().save(folder + "/open_error_box.png") && saved;
    box.close();
  });
  main.Commands().Open->OpenFile(notes.fileName());
  return saved ? 0 : 1;
}

} // namespace

int RunTestEarlierSave(int argc, char **argv) {
  return RunTestOrScreenshots<TestEarlierSave>(argc, argv, SaveStatusScreenshots);
}
TALVORAN_GUI_TEST_RUN(RunTestEarlierSave)
#include "test_earlier_save.moc"
