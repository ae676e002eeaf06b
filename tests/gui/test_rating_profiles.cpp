// Rating profiles in the desktop program: the built-in profile changes
// nothing; choosing another re-rates the list at once (its "Scout Rating"
// cells and sort), the player search's scout-rating bounds and the details
// window's "Ratings" page; the choice is remembered in the settings; the
// profile dialog keeps the built-in profile read-only, copies, edits with the
// faults shown before saving, saves, imports and deletes profile files.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include "app/app_windows.h"
#include "app/game_session.h"
#include "app/open_command.h"
#include "common/design_metrics.h"
#include "compare/compare_command.h"
#include "compare/compare_window.h"
#include "details/player_rating_chart.h"
#include "details/player_window.h"
#include "details/rating_explanation_view.h"
#include "gui_test_main.h"
#include "gui_world.h"
#include "list/player_list_model.h"
#include "list/player_list_view.h"
#include "original_scout_rating.h"
#include "profiles/rating_profile_library.h"
#include "profiles/rating_profiles_command.h"
#include "profiles/rating_profiles_dialog.h"
#include "rating/profile_file.h"
#include "rating/rating_store.h"
#include "results/columns.h"
#include "screenshot_main.h"
#include "search/player_search_command.h"
#include "search/player_search_dialog.h"
#include "shown_program.h"

using namespace talvoran;
using namespace talvoran::testing;

namespace {

// Every player of the world is a midfielder: "Ability" rates him CA / 2.
// Berg 120 -> 60, Adler 90 -> 45, Corr 150 -> 75, Falk 110 -> 55, Gast 80 -> 40.
constexpr auto AbilityProfile = R"({ "name": "Ability",
  "classes": [ { "name": "Ability", "code": "CA", "plays": { "positions": ["Midfielder"] },
                 "weights": { "CurrentAbility": 1 } } ] })";

void WriteFile(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

} // namespace

class TestRatingProfiles : public QObject {
  Q_OBJECT

private slots:
  void init() {
    QVERIFY(Folder.isValid());
    Profiles = Folder.filePath("profiles");
    QVERIFY(QDir().mkpath(Profiles));
    WriteFile(Profiles + "/Ability.json", AbilityProfile);
    QVERIFY(Program.Start());
    Main().Commands().RatingProfiles->SetFolder(Profiles);
    Main().Commands().Open->OpenFile(WriteSave(Folder, "Spring.sav", ClubWorld()));
    QVERIFY(Main().Session().Database().Loaded());
  }
  void cleanup() {
    Program.Stop();
    QDir(Profiles).removeRecursively();
  }

  void theMenuAndTheBuiltInProfile() {
    QAction *action = Main().Commands().RatingProfiles->Action();
    QCOMPARE(action->objectName(), QString("FmnuiRatingProfiles"));
    QCOMPARE(action->text(), QString("&Rating Profiles..."));
    QVERIFY(Main().menuBar()->findChild<QMenu *>("FmnuiOptions")->actions().contains(action));
    QCOMPARE(Main().Session().RatingProfileFile(), QString());
    // The list rates with the session's ratings, the built-in profile's, as
    // the original scout rating did.
    QVERIFY(&Main().Session().Results().RatingStore() == &Main().Session().Ratings());
    ListSquad();
    for (int row = 0; row < 3; ++row) {
      const TStaffRecord &person = *Main().PlayerModel().Person(row);
      QCOMPARE(ScoutRatingText(row), QString::fromStdString(original::ScoutRatingToStr(
                                         person, Main().Session().Results().NumberFormat())));
    }
  }

  // The ratings kept for the records of the open game must not outlive
  // them: another saved game opened while a profile of the user's is in use
  // shows its own players' ratings (Adler 110 there: 55.00, not 45.00).
  void openingAnotherGameRatesItsPlayers() {
    Main().Commands().RatingProfiles->UseRatingProfile(
        Main().Commands().RatingProfiles->Library().FindFile("Ability.json"));
    ListSquad();
    QCOMPARE(Surnames(), QStringList({"Adler", "Berg", "Corr", "Dane"}));
    QCOMPARE(ScoutRatingText(0), QString("45.00 % (CA)"));
    sample::TWorld autumn = ClubWorld();
    for (sample::TWorldPlayer &player : autumn.Players)
      player.CurrentAbility = static_cast<std::uint16_t>(player.CurrentAbility + 20);
    Main().Commands().Open->OpenFile(WriteSave(Folder, "Autumn.sav", autumn));
    QVERIFY(Main().Session().Database().Loaded());
    ListSquad();
    QCOMPARE(Surnames(), QStringList({"Adler", "Berg", "Corr", "Dane"}));
    QCOMPARE(QStringList({ScoutRatingText(0), ScoutRatingText(1), ScoutRatingText(2)}),
             QStringList({"55.00 % (CA)", "70.00 % (CA)", "85.00 % (CA)"}));
  }

  void choosingAProfileReratesAndResortsTheList() {
    ListSquad();
    Main().PlayerModel().SetSort(column::ScoutRating, TSortDirection::Ascending);
    const QStringList builtIn = {ScoutRatingText(0), ScoutRatingText(1), ScoutRatingText(2)};
    Main().Commands().RatingProfiles->UseRatingProfile(
        Main().Commands().RatingProfiles->Library().FindFile("Ability.json"));
    QCOMPARE(Main().Session().RatingProfileFile(), QString("Ability.json"));
    QCOMPARE(Surnames(), QStringList({"Corr", "Berg", "Adler", "Dane"}));
    QCOMPARE(ScoutRatingText(0), QString("75.00 % (CA)"));
    QCOMPARE(ScoutRatingText(2), QString("45.00 % (CA)"));
    QCOMPARE(ScoutRatingText(3), QString());
    // Back to the built-in profile: the same cells as before.
    Main().Commands().RatingProfiles->UseRatingProfile(0);
    QCOMPARE(QStringList({ScoutRatingText(0), ScoutRatingText(1), ScoutRatingText(2)}), builtIn);
  }

  void thePlayerSearchBoundsFollowTheProfile() {
    Main().Commands().RatingProfiles->UseRatingProfile(
        Main().Commands().RatingProfiles->Library().FindFile("Ability.json"));
    OnNextModal([](QDialog &dialog) {
      dialog.findChild<QSpinBox *>("FspeScoutRatingMin")->setValue(55);
      dialog.findChild<QPushButton *>("FbtnOK")->click();
    });
    Main().Commands().PlayerSearch->SearchPlayers();
    QStringList found = Surnames();
    found.sort();
    QCOMPARE(found, QStringList({"Berg", "Corr", "Falk"}));
  }

  void theDetailsWindowTakesTheRatingApart() {
    Main().Commands().RatingProfiles->UseRatingProfile(
        Main().Commands().RatingProfiles->Library().FindFile("Ability.json"));
    ListSquad();
    TPlayerWindow &window = *Program.Windows().Dialogs().Player;
    window.ShowPlayer(*Main().PlayerModel().Person(0), TPlayerWindow::TShowMode::NonBlocking);
    TRatingExplanationView &view = *window.Explanation();
    QCOMPARE(window.Pages()->tabText(window.Pages()->indexOf(&view)), QString("&Ratings"));
    QCOMPARE(view.ClassList()->count(), 1);
    QCOMPARE(view.ClassList()->item(0)->text(), QString("Ability (CA): 45.00 %"));
    QCOMPARE(view.Chart()->Terms().size(), std::size_t{1});
    QCOMPARE(view.Chart()->Terms()[0].Points, 45.0);
    // The Hidden page's rows and chart show the profile's one class by its
    // name under a heading naming the profile; no built-in rating is left.
    const auto label = [&window](const char *name) {
      return window.findChild<QLabel *>(name)->text();
    };
    QCOMPARE(label("FlblScoutRatingsLabel"), QString("Scout Ratings (Ability):"));
    QCOMPARE(label("FlblGoalkeeperScoutRatingLabel"), QString("Ability:"));
    QCOMPARE(label("FlblScoutRatingGoalkeeper"), QString("45.00 %"));
    QCOMPARE(label("FlblDefenderScoutRatingLabel"), QString());
    QCOMPARE(label("FlblScoutRatingDefender"), QString());
    QCOMPARE(window.RatingChart()->Ratings(), std::optional(std::vector<double>{45.0}));
    QCOMPARE(window.RatingChart()->Tracks(), 1);
    window.close();

    // The built-in profile: its seven classes, each one's points adding up
    // to its rating, the largest first.
    Main().Commands().RatingProfiles->UseRatingProfile(0);
    window.ShowPlayer(*Main().PlayerModel().Person(0), TPlayerWindow::TShowMode::NonBlocking);
    QCOMPARE(view.ClassList()->count(), 7);
    QCOMPARE(window.findChild<QLabel *>("FlblScoutRatingsLabel")->text(),
             QString("Scout Ratings:"));
    QCOMPARE(window.RatingChart()->Tracks(), 7);
    for (int row = 0; row < 7; ++row) {
      view.ClassList()->setCurrentRow(row);
      double sum = 0;
      double previous = 1e9;
      for (const TExplanationTerm &term : view.Chart()->Terms()) {
        QVERIFY(term.Points <= previous);
        previous = term.Points;
        sum += term.Points;
      }
      QCOMPARE(sum, original::RateClass(*Main().PlayerModel().Person(0), row));
    }
    window.close();
  }

  void theComparisonRatesWithTheChosenProfile() {
    Main().Commands().RatingProfiles->UseRatingProfile(
        Main().Commands().RatingProfiles->Library().FindFile("Ability.json"));
    ListSquad();
    for (const int row : {0, 1})
      Main().ListView()->selectionModel()->select(Main().PlayerModel().index(row, 0),
                                                  QItemSelectionModel::Select |
                                                      QItemSelectionModel::Rows);
    OnNextModal([](QDialog &dialog) { dialog.close(); });
    Main().Commands().Compare->Action()->trigger();
    QVERIFY(Main().Commands().Compare->Window());
    const TPlayerComparison &compared = Main().Commands().Compare->Window()->Comparison();
    QCOMPARE(compared.ClassCodes, std::vector<std::string>{"CA"});
    const auto ratings =
        std::find_if(compared.Rows.begin(), compared.Rows.end(), [](const TComparisonRow &row) {
          return row.Group == TComparisonGroup::Ratings;
        });
    QVERIFY(ratings != compared.Rows.end());
    QCOMPARE(ratings->Caption, std::string("Ability"));
  }

  void theDialogCopiesEditsAndSavesWithFaultsShownFirst() {
    int saved = -1;
    OnNextModal([&](QDialog &dialog) {
      auto &profiles = static_cast<TRatingProfilesDialog &>(dialog);
      auto *list = dialog.findChild<QListWidget *>("FlstProfiles");
      auto *weights = dialog.findChild<QTableWidget *>("FtblWeights");
      auto *save = dialog.findChild<QPushButton *>("FbtnSave");
      auto *faults = dialog.findChild<QLabel *>("FlblFaults");
      // The built-in profile first, read-only.
      list->setCurrentRow(0);
      QCOMPARE(list->item(0)->text(), QString("Default (built-in)"));
      QCOMPARE(weights->editTriggers(), QAbstractItemView::NoEditTriggers);
      QVERIFY(!dialog.findChild<QPushButton *>("FbtnDelete")->isEnabled());
      QCOMPARE(weights->columnCount(), 7);
      // Rows in words, as the details window names the attributes.
      const auto row = [weights](TRatingInput input) {
        return weights->verticalHeaderItem(static_cast<int>(input))->text();
      };
      QCOMPARE(row(TRatingInput::CurrentAbility), QString("Ability"));
      QCOMPARE(row(TRatingInput::ImportantMatches), QString("Important Matches"));
      QCOMPARE(row(TRatingInput::Loyality), QString("Loyalty"));

      // New: a copy under a new name, in a file of its own.
      dialog.findChild<QPushButton *>("FbtnNew")->click();
      QCOMPARE(list->currentItem()->text(), QString("Default copy"));
      QVERIFY(QFile::exists(Profiles + "/Default copy.json"));
      QVERIFY(weights->editTriggers() != QAbstractItemView::NoEditTriggers);

      // A weight out of range is shown and cannot be saved.
      weights->item(static_cast<int>(TRatingInput::Corners), 0)->setData(Qt::EditRole, 2000);
      QVERIFY(faults->text().contains("weight must be a whole number from 0 to 1000"));
      QVERIFY(!save->isEnabled());
      weights->item(static_cast<int>(TRatingInput::Corners), 0)->setData(Qt::EditRole, 7);
      QCOMPARE(faults->text(), QString("No errors."));
      QVERIFY(save->isEnabled());
      save->click();
      saved = profiles.Selected();
      dialog.findChild<QPushButton *>("FbtnUse")->click();
    });
    Main().Commands().RatingProfiles->ShowRatingProfiles();
    QVERIFY(saved > 0);
    QCOMPARE(Main().Session().RatingProfileFile(), QString("Default copy.json"));
    const TProfileReadResult read =
        ReadProfileFile((Profiles + "/Default copy.json").toStdString());
    QVERIFY(read.Ok());
    QCOMPARE(read.Value().Classes[0].Weight(TRatingInput::Corners), 7);
    QCOMPARE(Main().Session().Ratings().Scheme().Profile(), read.Value());
  }

  // Positions and sides are ticked in lists, in the words of the details
  // window, for the class selected; its cells show the same words.
  void positionsAndSidesAreTickedInLists() {
    OnNextModal([&](QDialog &dialog) {
      const auto closer = qScopeGuard([&] {
        Main().DialogService().QueueMessageAnswer(QMessageBox::Discard);
        dialog.reject();
      });
      auto &profiles = static_cast<TRatingProfilesDialog &>(dialog);
      auto *classes = dialog.findChild<QTableWidget *>("FtblClasses");
      auto *positions = dialog.findChild<QListWidget *>("FlstPositions");
      auto *sides = dialog.findChild<QListWidget *>("FlstSides");
      QVERIFY(positions && sides);
      const auto texts = [](const QListWidget *list, bool tickedOnly) {
        QStringList found;
        for (int i = 0; i < list->count(); ++i)
          if (!tickedOnly || list->item(i)->checkState() == Qt::Checked)
            found << list->item(i)->text();
        return found;
      };
      QCOMPARE(
          texts(positions, false),
          QStringList({"Goalkeeper", "Sweeper", "Defender", "Defensive Midfielder", "Midfielder",
                       "Attacking Midfielder", "Attacker", "Wing Back", "Free Role"}));
      QCOMPARE(texts(sides, false), QStringList({"Left", "Right", "Central"}));

      // The built-in profile's wing class: shown, not changeable.
      dialog.findChild<QListWidget *>("FlstProfiles")->setCurrentRow(0);
      constexpr int Wing = 5, AttackingMidfielder = 4;
      classes->setCurrentCell(Wing, 0);
      QCOMPARE(texts(positions, true),
               QStringList({"Midfielder", "Attacking Midfielder", "Wing Back"}));
      QCOMPARE(texts(sides, true), QStringList({"Left", "Right"}));
      QCOMPARE(classes->item(Wing, 2)->text(),
               QString("Midfielder, Attacking Midfielder, Wing Back"));
      QCOMPARE(classes->item(Wing, 3)->text(), QString("Left, Right"));
      QVERIFY(!positions->isEnabled());

      // In a copy the attacking midfielder's class takes the wing backs too,
      // on the right only.
      dialog.findChild<QPushButton *>("FbtnNew")->click();
      classes->setCurrentCell(AttackingMidfielder, 0);
      QVERIFY(positions->isEnabled());
      QCOMPARE(texts(positions, true), QStringList({"Attacking Midfielder"}));
      QCOMPARE(classes->item(AttackingMidfielder, 3)->text(), QString("Any"));
      positions->item(static_cast<int>(TPosition::WingBack))->setCheckState(Qt::Checked);
      sides->item(static_cast<int>(TSide::RightSide))->setCheckState(Qt::Checked);
      QCOMPARE(classes->item(AttackingMidfielder, 2)->text(),
               QString("Attacking Midfielder, Wing Back"));
      QCOMPARE(classes->item(AttackingMidfielder, 3)->text(), QString("Right"));
      TClassRule expected = DefaultProfile().Classes[AttackingMidfielder].Plays;
      expected.Positions[static_cast<std::size_t>(TPosition::WingBack)] = true;
      expected.Sides[static_cast<std::size_t>(TSide::RightSide)] = true;
      QCOMPARE(profiles.Edited().Classes[AttackingMidfielder].Plays, expected);
      // The cells are not typed into.
      QVERIFY(!(classes->item(AttackingMidfielder, 2)->flags() & Qt::ItemIsEditable));

      // Another class shows its own ticks, and coming back these.
      classes->setCurrentCell(0, 0);
      QCOMPARE(texts(positions, true), QStringList({"Goalkeeper"}));
      QCOMPARE(texts(sides, true), QStringList());
      classes->setCurrentCell(AttackingMidfielder, 0);
      QCOMPARE(texts(positions, true), QStringList({"Attacking Midfielder", "Wing Back"}));

      // Nothing ticked: nobody plays the class, which cannot be saved.
      for (int i = 0; i < positions->count(); ++i)
        positions->item(i)->setCheckState(Qt::Unchecked);
      QVERIFY(dialog.findChild<QLabel *>("FlblFaults")->text().contains("no position is listed"));
      QVERIFY(!dialog.findChild<QPushButton *>("FbtnSave")->isEnabled());

      // A new class is selected at once, to be given its positions.
      dialog.findChild<QPushButton *>("FbtnAddClass")->click();
      QCOMPARE(classes->currentRow(), classes->rowCount() - 1);
      QCOMPARE(texts(positions, true), QStringList());
      positions->item(static_cast<int>(TPosition::FreeRole))->setCheckState(Qt::Checked);
      QCOMPARE(profiles.Edited().Classes.back().Plays.Positions,
               (std::array<bool, PositionCount>{false, false, false, false, false, false, false,
                                                false, true}));
    });
    Main().Commands().RatingProfiles->ShowRatingProfiles();
  }

  // Threshold is explained; a weight of four digits shows whole while it is
  // typed; the dialog can be made much smaller than it opens.
  void theEditorExplainsItselfAndFitsSmallScreens() {
    OnNextModal([&](QDialog &dialog) {
      const auto closer = qScopeGuard([&] {
        Main().DialogService().QueueMessageAnswer(QMessageBox::Discard);
        dialog.reject();
      });
      auto *classes = dialog.findChild<QTableWidget *>("FtblClasses");
      const QString tip = classes->horizontalHeaderItem(4)->toolTip();
      QCOMPARE(classes->horizontalHeaderItem(4)->text(), QString("Threshold"));
      QVERIFY2(tip.contains("1 to 20") && tip.contains("position"), qPrintable(tip));
      const QString line = dialog.findChild<QLabel *>("FlblThreshold")->text();
      QVERIFY2(line.startsWith("Threshold:") && line.contains("1 to 20"), qPrintable(line));

      dialog.findChild<QPushButton *>("FbtnNew")->click();
      auto *weights = dialog.findChild<QTableWidget *>("FtblWeights");
      const QModelIndex corners =
          weights->model()->index(static_cast<int>(TRatingInput::Corners), 0);
      weights->setCurrentIndex(corners);
      weights->edit(corners);
      auto *editor = qobject_cast<QSpinBox *>(weights->indexWidget(corners));
      QVERIFY(editor);
      QVERIFY2(editor->width() >= editor->minimumSizeHint().width(),
               qPrintable(
                   QString("%1 < %2").arg(editor->width()).arg(editor->minimumSizeHint().width())));
      editor->selectAll();
      QTest::keyClicks(editor, "1000");
      QCOMPARE(editor->text(), QString("1000"));
      QTest::keyClick(editor, Qt::Key_Return);
      QCoreApplication::processEvents(); // the view commits the editor's value queued
      QCOMPARE(
          weights->item(static_cast<int>(TRatingInput::Corners), 0)->data(Qt::EditRole).toInt(),
          1000);

      // Much smaller than the 900 x 600 (in the classic font's pixels) it
      // asks for, the tables still showing a few rows.
      dialog.resize(1, 1);
      QCoreApplication::processEvents();
      const QSize smallest(DesignPixels(600, dialog.fontMetrics()),
                           DesignPixels(420, dialog.fontMetrics()));
      QVERIFY2(dialog.width() <= smallest.width() && dialog.height() <= smallest.height(),
               qPrintable(QString("%1x%2, not within %3x%4")
                              .arg(dialog.width())
                              .arg(dialog.height())
                              .arg(smallest.width())
                              .arg(smallest.height())));
      QVERIFY(weights->viewport()->height() >= 3 * weights->rowHeight(0));
      QVERIFY(classes->viewport()->height() >= 3 * classes->rowHeight(0));
    });
    Main().Commands().RatingProfiles->ShowRatingProfiles();
  }

  void resetImportAndDelete() {
    WriteFile(Folder.filePath("shared.json"), AbilityProfile);
    WriteFile(Folder.filePath("broken.json"), "{ not json");
    OnNextModal([&](QDialog &dialog) {
      auto *list = dialog.findChild<QListWidget *>("FlstProfiles");
      auto &service = Main().DialogService();
      // Importing a profile whose name is taken keeps both.
      service.QueuePath(Folder.filePath("shared.json"));
      dialog.findChild<QPushButton *>("FbtnImport")->click();
      QCOMPARE(list->currentItem()->text(), QString("Ability 2"));
      // A broken file is refused with the reader's line.
      service.QueuePath(Folder.filePath("broken.json"));
      dialog.findChild<QPushButton *>("FbtnImport")->click();
      QVERIFY(service.Requests().back().Text.contains(
          "broken.json: line 1, column 4: a key in double quotes was expected"));
      QCOMPARE(list->count(), 3);
      // Reset puts the built-in classes back into the editor.
      dialog.findChild<QPushButton *>("FbtnReset")->click();
      QCOMPARE(dialog.findChild<QTableWidget *>("FtblWeights")->columnCount(), 7);
      QCOMPARE(static_cast<TRatingProfilesDialog &>(dialog).Edited().Classes,
               DefaultProfile().Classes);
      // Delete asks first: No keeps the file, Yes removes it; the built-in
      // profile stays.
      auto *remove = dialog.findChild<QPushButton *>("FbtnDelete");
      service.QueueMessageAnswer(QMessageBox::No);
      remove->click();
      QCOMPARE(list->count(), 3);
      // The profile by the name the user knows, not by its file's.
      QCOMPARE(service.Requests().back().Text, QString("Delete the rating profile \"Ability 2\"?"));
      service.QueueMessageAnswer(QMessageBox::Yes);
      remove->click();
      QCOMPARE(list->count(), 2);
      dialog.findChild<QPushButton *>("FbtnClose")->click();
    });
    Main().Commands().RatingProfiles->ShowRatingProfiles();
    QCOMPARE(QDir(Profiles).entryList({"*.json"}, QDir::Files), QStringList({"Ability.json"}));
  }

  // Leaving a profile with edits not saved asks first: Cancel stays with
  // them, Discard drops them, Save writes them (not while they have faults).
  void unsavedEditsAreAskedAbout() {
    const QString file = Profiles + "/Ability.json";
    const auto storedCorners = [&] {
      return ReadProfileFile(file.toStdString()).Value().Classes[0].Weight(TRatingInput::Corners);
    };
    OnNextModal([&](QDialog &dialog) {
      auto &service = Main().DialogService();
      // A failed check must not leave the dialog open.
      const auto closer = qScopeGuard([&] {
        service.QueueMessageAnswer(QMessageBox::Discard);
        dialog.reject();
      });
      auto *list = dialog.findChild<QListWidget *>("FlstProfiles");
      auto *weights = dialog.findChild<QTableWidget *>("FtblWeights");
      const auto corners = [&]() -> QTableWidgetItem & {
        return *weights->item(static_cast<int>(TRatingInput::Corners), 0);
      };
      // As a user picks an entry: a click, then what it set off.
      const auto click = [&](int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
        QCoreApplication::processEvents();
      };
      const auto selected = [&] { return list->row(list->selectedItems().value(0)); };
      const int ability = Main().Commands().RatingProfiles->Library().FindFile("Ability.json");
      list->setCurrentRow(ability);
      corners().setData(Qt::EditRole, 9);

      service.QueueMessageAnswer(QMessageBox::Cancel);
      click(0);
      QCOMPARE(service.Requests().back().Text,
               QString("The rating profile \"Ability\" has changes that are not saved."));
      QCOMPARE(list->currentRow(), ability);
      QCOMPARE(selected(), ability);
      QCOMPARE(corners().data(Qt::EditRole).toInt(), 9);
      // New and Use ask too; cancelled, neither acts.
      const auto asked = service.Requests().size();
      const int count = list->count();
      for (const char *button : {"FbtnNew", "FbtnUse"}) {
        service.QueueMessageAnswer(QMessageBox::Cancel);
        dialog.findChild<QPushButton *>(button)->click();
      }
      QCOMPARE(service.Requests().size(), asked + 2);
      QCOMPARE(list->count(), count);
      QVERIFY(dialog.isVisible());
      QCOMPARE(corners().data(Qt::EditRole).toInt(), 9);

      service.QueueMessageAnswer(QMessageBox::Discard);
      click(0);
      QCOMPARE(list->currentRow(), 0);
      QCOMPARE(selected(), 0);
      QCOMPARE(storedCorners(), 0);

      const auto before = service.Requests().size();
      list->setCurrentRow(ability); // nothing edited: no question
      QCOMPARE(service.Requests().size(), before);
      QCOMPARE(corners().data(Qt::EditRole).toInt(), 0);
      corners().setData(Qt::EditRole, 2000);
      service.QueueMessageAnswer(QMessageBox::Save);
      dialog.findChild<QPushButton *>("FbtnClose")->click();
      QVERIFY(dialog.isVisible());
      QVERIFY(service.Requests().back().Text.startsWith("The changes cannot be saved"));

      // Saved into the profile edited, then the one clicked is shown.
      corners().setData(Qt::EditRole, 9);
      service.QueueMessageAnswer(QMessageBox::Save);
      click(0);
      QCOMPARE(storedCorners(), 9);
      QCOMPARE(list->currentRow(), 0);
      QCOMPARE(selected(), 0);
      QCOMPARE(list->count(), 2);
      dialog.findChild<QPushButton *>("FbtnClose")->click();
      QVERIFY(!dialog.isVisible());
    });
    Main().Commands().RatingProfiles->ShowRatingProfiles();
    QCOMPARE(storedCorners(), 9);
  }

  void theChoiceIsRemembered() {
    const QString ini = Folder.filePath("settings.ini");
    QStandardPaths::setTestModeEnabled(true);
    const QString folder = TRatingProfileLibrary().Folder();
    QVERIFY(QDir().mkpath(folder));
    WriteFile(folder + "/Ability.json", AbilityProfile);
    const auto start = [&ini] {
      TSettingsStores stores;
      stores.Program = std::make_unique<QSettings>(ini, QSettings::IniFormat);
      return std::make_unique<TAppWindows>(std::move(stores));
    };
    {
      auto windows = start();
      TRatingProfilesCommand &profiles = *windows->Main().Commands().RatingProfiles;
      QCOMPARE(windows->Session().RatingProfileFile(), QString());
      profiles.UseRatingProfile(profiles.Library().FindFile("Ability.json"));
      windows->Main().close();
    }
    {
      auto windows = start();
      QCOMPARE(windows->Session().RatingProfileFile(), QString("Ability.json"));
      QCOMPARE(windows->Session().Ratings().Scheme().Profile().Name, std::string("Ability"));
      windows->Main().Commands().RatingProfiles->UseRatingProfile(0);
      windows->Main().close();
    }
    // Back on the built-in profile, nothing of it is left in the settings.
    QVERIFY(!QSettings(ini, QSettings::IniFormat).contains("RatingProfile"));
    QDir(folder).removeRecursively();
    QStandardPaths::setTestModeEnabled(false);
  }

private:
  TMainWindow &Main() { return Program.Main(); }

  void ListSquad() {
    Main().Session().ReplaceResults([this](TListContents &list) {
      list.AddSquad(Main().Session().Database().Clubs().Items(0));
    });
  }
  QString ScoutRatingText(int row) {
    return Main().PlayerModel().index(row, column::ScoutRating).data().toString();
  }
  QStringList Surnames() {
    QStringList names;
    for (int row = 0; row < Main().PlayerModel().rowCount(); ++row)
      names << Main().PlayerModel().index(row, NameColumn).data().toString().section(',', 0, 0);
    return names;
  }

  QTemporaryDir Folder;
  QString Profiles;
  TShownProgram Program;
};

namespace {

// The profile editor with the positions and sides of a copy's class ticked,
// at the size it opens and at a small one, as pictures in folder.
int SaveProfileScreenshots(const QString &folder) {
  QTemporaryDir games;
  auto windows = StartShownProgram();
  if (!windows)
    return 1;
  TMainWindow &main = windows->Main();
  main.Commands().RatingProfiles->SetFolder(games.filePath("profiles"));
  bool saved = true;
  OnNextModal([&](QDialog &dialog) {
    dialog.findChild<QPushButton *>("FbtnNew")->click();
    auto *classes = dialog.findChild<QTableWidget *>("FtblClasses");
    classes->setCurrentCell(4, 0);
    dialog.findChild<QListWidget *>("FlstPositions")
        ->item(static_cast<int>(TPosition::WingBack))
        ->setCheckState(Qt::Checked);
    dialog.findChild<QListWidget *>("FlstSides")
        ->item(static_cast<int>(TSide::RightSide))
        ->setCheckState(Qt::Checked);
    for (const QSize size : {QSize(1080, 720), dialog.minimumSizeHint()}) {
      dialog.resize(size);
      QCoreApplication::processEvents();
      const QString file = QDir(folder).filePath(
          QString("rating_profiles_%1x%2.png").arg(dialog.width()).arg(dialog.height()));
      saved = dialog.grab().save(file) && saved;
      qInfo("%s", qPrintable(file));
    }
    main.DialogService().QueueMessageAnswer(QMessageBox::Discard);
    dialog.reject();
  });
  main.Commands().RatingProfiles->ShowRatingProfiles();
  return saved ? 0 : 1;
}

} // namespace

int RunTestRatingProfiles(int argc, char **argv) {
  return RunTestOrScreenshots<TestRatingProfiles>(argc, argv, SaveProfileScreenshots);
}
TALVORAN_GUI_TEST_RUN(RunTestRatingProfiles)
#include "test_rating_profiles.moc"
