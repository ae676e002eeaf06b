// The preferences dialog on its own (controls, folder buttons, the column
// list and its lock) and through the main window's Preferences command (OK
// applies at once, Cancel changes nothing, "Use Default Columns").
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "app/app_windows.h"
#include "app/game_session.h"
#include "app/open_command.h"
#include "gui_test_main.h"
#include "gui_world.h"
#include "list/player_list_model.h"
#include "list/player_list_view.h"
#include "results/columns.h"
#include "settings/preferences_command.h"
#include "settings/preferences_dialog.h"
#include "settings/user_settings.h"

using namespace talvoran;
using namespace talvoran::testing;

namespace {

// Searches the whole tree of children by type and object name together, so a control of another
// class under the same name counts as missing. The warning prints the name that was not found
// before the null goes back to the caller; most callers use the result directly.
template <typename T> T *Find(const QWidget &parent, const char *name) {
  auto *child = parent.findChild<T *>(name);
  if (!child)
    qWarning("no %s", name);
  return child;
}

// What the user sees of the columns: the order from the leftmost on, which
// are shown, and every column's width when shown.
struct THeaderState {
  // Order holds column numbers indexed by screen position, while Shown and Widths are indexed by
  // column number. Order[0] == 3 means column 3 stands leftmost, and its visibility is Shown[3],
  // not Shown[0]. Moving a column therefore changes Order alone.
  std::vector<int> Order;
  std::vector<bool> Shown;
  std::vector<int> Widths;
  bool operator==(const THeaderState &) const = default;
};

// Reads the header in two passes, by position for the order and by column for the rest. The header
// can't be const, because hidden columns are shown for a moment to learn their width; each one is
// put back as it was, so the call leaves the visibility unchanged.
THeaderState StateOf(QHeaderView &header) {
  THeaderState state;
  for (int position = 0; position < header.count(); ++position)
    state.Order.push_back(header.logicalIndex(position));
  for (int column = 0; column < header.count(); ++column) {
    // Qt reports size 0 for a hidden section. The flag is remembered first, then the section is
    // shown, measured and set back; without this, hiding a column would look like a change of
    // width when two states are compared.
    const bool hidden = header.isSectionHidden(column);
    state.Shown.push_back(!hidden);
    header.setSectionHidden(column, false);
    state.Widths.push_back(header.sectionSize(column));
    header.setSectionHidden(column, hidden);
  }
  return state;
}

// Walks the columns in screen order and keeps the visible ones, so the result checks the choice
// and the order at once. With Order {2, 0, 1} and Shown {true, false, true} it gives {2, 0}.
std::vector<int> Shown(const THeaderState &state) {
  std::vector<int> shown;
  for (const int column : state.Order)
    if (state.Shown[column])
      shown.push_back(column);
  return shown;
}

// A user's click on a list entry's check box: only entries the user may
// change change.
void ClickEntry(QListWidgetItem &entry) {
  // setCheckState() called from code ignores the item flags, so they have to be tested here. Only
  // the entry's own flags count: a list disabled as a whole still has its entries changed by this
  // function.
  if ((entry.flags() & Qt::ItemIsUserCheckable) && (entry.flags() & Qt::ItemIsEnabled))
    entry.setCheckState(entry.checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

} // namespace

// Qt Test runs each private slot as a test of its own, apart from cleanup() and the _data
// function. Tests of the dialog alone build it on the stack; those that go through the main window
// call Start() first.
class TestPreferencesDialog : public QObject {
  Q_OBJECT

private slots:
  // Qt Test calls this after each test function and data row, failed ones too, so no window lives
  // on into the next test. For tests that never called Start() the pointer is null and the reset
  // does nothing.
  void cleanup() { Windows.reset(); }

  // The dialog on its own.

  void controls() {
    TPreferencesDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Preferences"));
    QVERIFY(dialog.isModal());
    // Equal minimum and maximum sizes mean that the user can't resize the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(dialog.width() >= 348 && dialog.height() >= 300);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));

    auto *pages = Find<QTabWidget>(dialog, "FpcOptions");
    QVERIFY(pages);
    QCOMPARE(pages->count(), 2);
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(pages->widget(0)->objectName(), QString("FtsGeneral"));
    QCOMPARE(pages->tabText(0), QString("&General"));
    QCOMPARE(pages->widget(1)->objectName(), QString("FtsColumns"));
    QCOMPARE(pages->tabText(1), QString("&Columns"));

    // Each label is checked together with its buddy, the edit that takes the focus when the
    // label's mnemonic is pressed: Alt+A for "G&ame Directory:".
    const struct {
      const char *label, *text, *edit;
    } labels[] = {{"FlblGameDirectory", "G&ame Directory:", "FedGameDirectory"},
                  {"FlblSaveDirectory", "Save Directory:", "FedSaveDirectory"}};
    for (const auto &expected : labels) {
      auto *label = Find<QLabel>(dialog, expected.label);
      QVERIFY(label);
      QCOMPARE(label->text(), QString(expected.text));
      QCOMPARE(label->buddy(), Find<QLineEdit>(dialog, expected.edit));
    }
    for (const char *button : {"FsbGameDirectory", "FspSaveDirectory"})
      QVERIFY(Find<QToolButton>(dialog, button));
    QCOMPARE(Find<QCheckBox>(dialog, "FcbInterested")->text(),
             QString("Save Scout Lists With &Interested Filter"));
    QCOMPARE(Find<QCheckBox>(dialog, "FcbDefaultColumns")->text(), QString("Use Default Columns"));
    QVERIFY(Find<QListWidget>(dialog, "FclColumns"));
    QCOMPARE(Find<QPushButton>(dialog, "FbtnOK")->text(), QString("OK"));
    QVERIFY(Find<QPushButton>(dialog, "FbtnOK")->isDefault());
    QCOMPARE(Find<QPushButton>(dialog, "FbtnCancel")->text(), QString("Cancel"));
  }

  void fillAndValues() {
    TPreferencesDialog dialog;
    TPreferences given;
    given.GameDir = "/games";
    given.SaveDir = "/lists/";
    given.Interested = true;
    given.CsvUtf8 = true;
    // Ticks columns 1, 5, 9 and so on. The uneven pattern makes an entry shifted by one row show
    // up as a mismatch.
    for (int column = 0; column < ColumnCount; ++column)
      given.Visible[column] = column % 4 == 1;
    given.DefaultColumns = true; // never carried into the dialog
    dialog.Fill(given);

    auto *list = Find<QListWidget>(dialog, "FclColumns");
    QCOMPARE(list->count(), ColumnCount);
    // The row in the list is the column number, whatever the order on screen. The later tests rely
    // on this when they pick entries by column.
    for (int column = 0; column < ColumnCount; ++column) {
      QListWidgetItem *entry = list->item(column);
      QCOMPARE(entry->text().toStdString(), std::string(Column(column).Caption));
      QCOMPARE(entry->checkState() == Qt::Checked, column % 4 == 1);
      // Both flags are needed before a user can change an entry. Only the Name column's entry must
      // lack one, which keeps that column from being switched off.
      const bool changeable =
          (entry->flags() & Qt::ItemIsEnabled) && (entry->flags() & Qt::ItemIsUserCheckable);
      QCOMPARE(changeable, column != NameColumn);
    }
    QVERIFY(!Find<QCheckBox>(dialog, "FcbDefaultColumns")->isChecked());
    auto *encoding = Find<QComboBox>(dialog, "FcmbCsvEncoding");
    QCOMPARE(encoding->currentText(), QString("UTF-8 (for spreadsheets)"));

    // A snapshot taken before the encoding is switched below. The check after the switch calls
    // Values() again to see the new choice.
    const TPreferences values = dialog.Values();
    QCOMPARE(values.GameDir, given.GameDir);
    QCOMPARE(values.SaveDir, given.SaveDir);
    QVERIFY(values.Interested);
    QVERIFY(values.CsvUtf8);
    QVERIFY(values.Visible == given.Visible);
    encoding->setCurrentIndex(0);
    QCOMPARE(encoding->currentText(), QString("Windows-1252 (classic)"));
    QVERIFY(!dialog.Values().CsvUtf8);
    QVERIFY(!values.DefaultColumns);
  }

  void defaultColumnsLockTheList() {
    TPreferencesDialog dialog;
    // An empty TPreferences is enough here, since only the lock is looked at.
    dialog.Fill({});
    auto *list = Find<QListWidget>(dialog, "FclColumns");
    auto *useDefault = Find<QCheckBox>(dialog, "FcbDefaultColumns");
    QVERIFY(list->isEnabled());
    // click() toggles the box and sends its signals as a user's click does, so the lock has to
    // follow through the dialog's own connections.
    useDefault->click();
    QVERIFY(!list->isEnabled());
    // Greyed like a button face.
    QCOMPARE(list->palette().color(QPalette::Disabled, QPalette::Base),
             list->palette().color(QPalette::Active, QPalette::Button));
    useDefault->click();
    QVERIFY(list->isEnabled());
    // Every filling starts unlocked.
    useDefault->click();
    // The box is ticked and the list locked at this point, so the filling has to undo both.
    dialog.Fill({});
    QVERIFY(!useDefault->isChecked());
    QVERIFY(list->isEnabled());
  }

  // Qt Test runs folderButtons() once for each row; QFETCH there picks the values by these column
  // names, so names and types must match on both sides.
  void folderButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("answer"); // empty: the browser is cancelled
    QTest::addColumn<QString>("expected");
    QTest::newRow("game folder") << "FsbGameDirectory"
                                 << "FedGameDirectory"
                                 << "Select Game Directory:"
                                 << "/games/xel"
                                 << "/games/xel/";
    QTest::newRow("save folder") << "FspSaveDirectory"
                                 << "FedSaveDirectory"
                                 << "Select Save Directory:"
                                 << "/games/xel/Search"
                                 << "/games/xel/Search/";
    // A root folder must stay "/" and not become "//".
    QTest::newRow("ends in a separator already") << "FsbGameDirectory"
                                                 << "FedGameDirectory"
                                                 << "Select Game Directory:"
                                                 << "/"
                                                 << "/";
    // After a cancel the edit keeps its text exactly, without a separator added.
    QTest::newRow("cancelled") << "FspSaveDirectory"
                               << "FedSaveDirectory"
                               << "Select Save Directory:"
                               << ""
                               << "typed here";
  }
  void folderButtons() {
    QFETCH(QString, button);
    QFETCH(QString, edit);
    QFETCH(QString, prompt);
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    TPreferencesDialog dialog;
    TDialogService service;
    // The service has to be in place and its answer queued before the click, because the edit is
    // compared straight after it.
    dialog.SetDialogService(&service);
    TPreferences given;
    // Both edits get the same text, so the check of the starting folder below holds for either
    // button.
    given.GameDir = given.SaveDir = "typed here";
    dialog.Fill(given);
    service.QueuePath(answer);
    Find<QToolButton>(dialog, button.toLatin1().constData())->click();

    // The rows are written with "/"; on Windows the folder is shown with "\".
    QCOMPARE(Find<QLineEdit>(dialog, edit.toLatin1().constData())->text(),
             QDir::toNativeSeparators(expected));
    QCOMPARE(service.Requests().size(), std::size_t(1));
    const TDialogService::TRequest &asked = service.Requests()[0];
    QCOMPARE(asked.Kind, TDialogService::TKind::Directory);
    QCOMPARE(asked.Caption, QString("Select Directory"));
    QCOMPARE(asked.Text, prompt);
    // The browser starts from what the edit contains, even if that is no existing folder.
    QCOMPARE(asked.Directory, QString("typed here"));
  }

  // Through the main window's Preferences command.

  void okAppliesAtOnce() {
    Start();
    Main().UserSettings().SetGameDir("/games/");
    Main().UserSettings().SetSaveDir("/lists/");
    THeaderState before = StateOf(Header());
    bool filledFromTheWindow = false;
    // The handler must be registered before ShowPreferences(), which returns only after the dialog
    // has closed. What it sees goes into a flag that is checked afterwards.
    OnNextModal([&](QDialog &dialog) {
      auto *list = Find<QListWidget>(dialog, "FclColumns");
      filledFromTheWindow = Find<QLineEdit>(dialog, "FedGameDirectory")->text() == "/games/" &&
                            Find<QLineEdit>(dialog, "FedSaveDirectory")->text() == "/lists/" &&
                            !Find<QCheckBox>(dialog, "FcbInterested")->isChecked();
      for (int column = 0; column < ColumnCount; ++column)
        filledFromTheWindow &=
            (list->item(column)->checkState() == Qt::Checked) == before.Shown[column];
      Find<QLineEdit>(dialog, "FedGameDirectory")->setText("/new/game");
      Find<QLineEdit>(dialog, "FedSaveDirectory")->setText("/new/save");
      Find<QCheckBox>(dialog, "FcbInterested")->click();
      // ClickEntry() toggles, so this expects column 43 to start shown and column 10 hidden, as
      // the expected state below does.
      ClickEntry(*list->item(43)); // "Nation" off
      ClickEntry(*list->item(10)); // "Caps" on
      QTest::mouseClick(Find<QPushButton>(dialog, "FbtnOK"), Qt::LeftButton);
    });
    Main().Commands().Preferences->ShowPreferences();

    QVERIFY(filledFromTheWindow);
    QCOMPARE(Main().UserSettings().GameDir(), QString("/new/game")); // as typed: no separator added
    QCOMPARE(Main().UserSettings().SaveDir(), QString("/new/save"));
    QVERIFY(Main().UserSettings().Interested());
    // Starting from the old state and changing two flags also checks that order and widths stay
    // the same, including the width of the newly shown column.
    THeaderState expected = before;
    expected.Shown[43] = false;
    expected.Shown[10] = true;
    QVERIFY(StateOf(Header()) == expected);
  }

  // Money in short form shows in the list at once: ClubWorld's values are a
  // thousand times the ability, the wages ten times.
  void shortMoneyShowsInTheListAtOnce() {
    Start();
    QTemporaryDir folder;
    Main().Commands().Open->OpenFile(WriteSave(folder, "club.sav", ClubWorld()));
    // The list gets this one entry, so row 0 in the checks below is Corr.
    Main().Session().ReplaceResults([this](TListContents &list) {
      list.Add(&Main().Session().Database().Staffs().Items(2)); // Corr, ability 150
    });
    const TPlayerListModel &model = Main().PlayerModel();
    // Asks the model anew on each call, so the same helper reads the cells before and after the
    // dialog.
    const auto cell = [&model](int column) { return model.index(0, column).data().toString(); };
    QCOMPARE(cell(column::Value), QString("150000"));
    const auto tick = [](QDialog &dialog) {
      QVERIFY(!Find<QCheckBox>(dialog, "FcbShortMoney")->isChecked());
      Find<QCheckBox>(dialog, "FcbShortMoney")->click();
      QTest::mouseClick(Find<QPushButton>(dialog, "FbtnOK"), Qt::LeftButton);
    };
    OnNextModal(tick);
    Main().Commands().Preferences->ShowPreferences();
    QVERIFY(Main().UserSettings().ShortMoney());
    // Ability 150 gives the value 150 * 1000 = 150000, shown as £150K, and the wage 150 * 10 =
    // 1500, shown as £1.5K. The ability itself is no money and stays "150".
    QCOMPARE(cell(column::Value), QString::fromUtf8("£150K"));
    QCOMPARE(cell(column::Wage), QString::fromUtf8("£1.5K"));
    QCOMPARE(cell(column::Ability), QString("150"));
  }

  void cancelChangesNothing() {
    Start();
    Main().UserSettings().SetGameDir("/games/");
    Main().UserSettings().SetSaveDir("/lists/");
    // Set to true so that the click in the dialog unticks it; a cancel that applied the change
    // would leave false.
    Main().UserSettings().SetInterested(true);
    const THeaderState before = StateOf(Header());
    OnNextModal([](QDialog &dialog) {
      Find<QLineEdit>(dialog, "FedGameDirectory")->setText("/elsewhere/");
      Find<QLineEdit>(dialog, "FedSaveDirectory")->setText("/elsewhere/");
      Find<QCheckBox>(dialog, "FcbInterested")->click();
      // This locks the list, but ClickEntry() looks at the entries' own flags, so the loop below
      // still changes them. Every kind of change is then pending when Cancel is pressed.
      Find<QCheckBox>(dialog, "FcbDefaultColumns")->click();
      auto *list = Find<QListWidget>(dialog, "FclColumns");
      for (int column = 0; column < ColumnCount; ++column)
        ClickEntry(*list->item(column));
      QTest::mouseClick(Find<QPushButton>(dialog, "FbtnCancel"), Qt::LeftButton);
    });
    Main().Commands().Preferences->ShowPreferences();
    QCOMPARE(Main().UserSettings().GameDir(), QString("/games/"));
    QCOMPARE(Main().UserSettings().SaveDir(), QString("/lists/"));
    QVERIFY(Main().UserSettings().Interested());
    QVERIFY(StateOf(Header()) == before);
  }

  void untickingEveryEntryLeavesName() {
    Start();
    OnNextModal([](QDialog &dialog) {
      auto *list = Find<QListWidget>(dialog, "FclColumns");
      // Only ticked entries are clicked, since a click on the others would show their columns.
      // ClickEntry() leaves the Name entry alone because of its flags.
      for (int column = 0; column < ColumnCount; ++column)
        if (list->item(column)->checkState() == Qt::Checked)
          ClickEntry(*list->item(column));
      QTest::mouseClick(Find<QPushButton>(dialog, "FbtnOK"), Qt::LeftButton);
    });
    Main().Commands().Preferences->ShowPreferences();
    QCOMPARE(Shown(StateOf(Header())), std::vector<int>{NameColumn});
  }

  void defaultColumnsComeBack() {
    Start();
    QHeaderView &header = Header();
    // A layout far from the default: "Age" first, "Nation" hidden, three
    // more columns shown, two widths changed.
    header.moveSection(header.visualIndex(3), 0);
    header.setSectionHidden(43, true);
    for (const int column : {10, 20, 30})
      header.setSectionHidden(column, false);
    header.resizeSection(0, 123);
    header.resizeSection(10, 77);
    const THeaderState before = StateOf(header);

    // Checked after the dialog closes: a failed check inside would leave it
    // open and the test waiting.
    bool listLocked = false;
    OnNextModal([&listLocked](QDialog &dialog) {
      Find<QCheckBox>(dialog, "FcbDefaultColumns")->click();
      listLocked = !Find<QListWidget>(dialog, "FclColumns")->isEnabled();
      QTest::mouseClick(Find<QPushButton>(dialog, "FbtnOK"), Qt::LeftButton);
    });
    Main().Commands().Preferences->ShowPreferences();
    QVERIFY(listLocked);

    const THeaderState after = StateOf(header);
    const std::vector<int> nine(DefaultColumns.begin(), DefaultColumns.end());
    // The first check proves that exactly the default columns are shown, in their order; the next
    // one that they fill the first nine positions, with no hidden column between them.
    QCOMPARE(Shown(after), nine);
    QCOMPARE(std::vector<int>(after.Order.begin(), after.Order.begin() + 9), nine);
    // The others follow in their previous relative order.
    std::vector<int> others;
    // Filters the old order instead of sorting by number. If the old order were {5, 1, 4} and only
    // 1 a default column, {5, 4} would be left.
    for (const int column : before.Order)
      if (std::find(nine.begin(), nine.end(), column) == nine.end())
        others.push_back(column);
    QCOMPARE(std::vector<int>(after.Order.begin() + 9, after.Order.end()), others);
    // Widths are indexed by column, so the moves don't disturb them. The changed widths 123 and 77
    // must survive the return to the default columns.
    QCOMPARE(after.Widths, before.Widths);
  }

  void reopensOnThePageLastShown() {
    Start();
    OnNextModal([](QDialog &dialog) {
      Find<QTabWidget>(dialog, "FpcOptions")->setCurrentIndex(1);
      QTest::mouseClick(Find<QPushButton>(dialog, "FbtnOK"), Qt::LeftButton);
    });
    Main().Commands().Preferences->ShowPreferences();
    // -1 is no page, so the comparison at the end also fails if the second handler never ran.
    int page = -1;
    OnNextModal([&page](QDialog &dialog) {
      page = Find<QTabWidget>(dialog, "FpcOptions")->currentIndex();
      // Closes the dialog without pressing a button; the page has been read by then.
      dialog.reject();
    });
    Main().Commands().Preferences->ShowPreferences();
    QCOMPARE(page, 1);
  }

private:
  // Must come first in a test that uses the main window, since Main() and Header() dereference
  // Windows without a check.
  void Start() {
    Windows = std::make_unique<TAppWindows>();
    Main().DialogService().SetAnswersOnly(true);
  }
  TMainWindow &Main() { return Windows->Main(); }
  QHeaderView &Header() { return *Main().ListView()->header(); }

  // Owns the application's windows for one test. References taken from Main() or Header() end with
  // cleanup().
  std::unique_ptr<TAppWindows> Windows;
};

// The class with Q_OBJECT is defined in this .cpp file, so the moc output has to be included here,
// after the class definition it refers to.
TALVORAN_GUI_TEST(TestPreferencesDialog)
#include "test_preferences_dialog.moc"
