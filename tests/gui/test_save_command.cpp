// The Save command: the three formats written through the command (the save
// dialog's answer given in advance) compared with the core writers' bytes for
// the same columns and rows, names that can not be saved, and failing saves.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_windows.h"
#include "app/game_session.h"
#include "app/open_command.h"
#include "export/csv_writer.h"
#include "export/export_error.h"
#include "export/output.h"
#include "export/safe_file.h"
#include "export/save_command.h"
#include "export/scout_list.h"
#include "export/txt_writer.h"
#include "gui_test_main.h"
#include "gui_world.h"
#include "list/player_list_model.h"
#include "list/player_list_view.h"
#include "results/columns.h"
#include "settings/user_settings.h"

using namespace talvoran;
using namespace talvoran::testing;

namespace {

// A file that can not be opened gives the same empty array as an empty file, so a compare of two
// files needs its own check that there is something in them.
QByteArray FileBytes(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return file.readAll();
}

QByteArray Bytes(const TStringOutput &output) {
  return QByteArray::fromStdString(output.Text());
}

// Encodes the name as Qt does for its own file calls, so that a writer called directly aims at the
// same file as the command given the QString.
std::filesystem::path PathOf(const QString &path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

// Each test queues the answer to the save dialog, runs SaveList and then reads the files, the
// settings and the list of dialogs asked for. init builds new windows and an empty output folder
// before each test and each data row, so no request, setting or file carries over; only the folder
// of the saved game is shared.
class TestSaveCommand : public QObject {
  Q_OBJECT

private slots:
  void init() {
    QVERIFY(Games.isValid());
    Out = std::make_unique<QTemporaryDir>();
    QVERIFY(Out->isValid());
    Windows = std::make_unique<TAppWindows>();
    // Set before the first command runs, so that dialogs are answered from the queue and none
    // waits for a user.
    Main().DialogService().SetAnswersOnly(true);
    Main().Commands().Open->OpenFile(WriteSave(Games, "Spring.sav", ClubWorld()));
    QVERIFY(Main().Session().Database().Loaded());
    // Varnholm's squad in slot order: Berg, Adler, Corr and Dane (who has
    // no playing data).
    Main().Session().ReplaceResults([this](TListContents &list) {
      // Squad slots may be null, hence the check. The order of adding fixes the row numbers used
      // below: Berg 0, Adler 1, Corr 2, Dane 3.
      for (const TStaffRecord *person : Main().Session().Database().Clubs().Items(0).Squad)
        if (person)
          list.Add(person);
    });
    QCOMPARE(Main().Session().Results().Count(), 4);

    // A layout that differs from the default: "Club" hidden, "Caps" shown
    // in front, the rows sorted by name from Z to A.
    QHeaderView &header = *Main().ListView()->header();
    header.setSectionHidden(11, true);
    header.setSectionHidden(10, false);
    // Hiding goes by logical section, but moving goes by visual position, so column 10 has to be
    // looked up before it is moved to position 0.
    header.moveSection(header.visualIndex(10), 0);
    Main().PlayerModel().SetSort(NameColumn, TSortDirection::Descending);
    // A start folder that no test saves to: a save that goes through replaces it, and one that is
    // refused or cancelled must leave it as it is.
    Main().UserSettings().SetSaveDir("/start/");
    // Comes last, so that whatever was asked during the set-up does not count and the first
    // request a test sees is its own save dialog.
    Main().DialogService().ClearRequests();
  }
  // The windows go before the output folder they may have written to. Games stays, as the next
  // init writes its save there again.
  void cleanup() {
    Windows.reset();
    Out.reset();
  }

  // Pins down the column and row numbers that later tests pass to the writers as literals. A
  // change to the layout in init has to be repeated in each of those lists.
  void theTablesFollowTheListAsShown() {
    QCOMPARE(VisibleColumnsInDisplayOrder(*Main().ListView()->header()),
             (std::vector<int>{10, 41, 43, 51, 0, 53, 3, 71, 59}));
    // Dane, Corr, Berg, Adler.
    QCOMPARE(RowsInDisplayOrder(Main().PlayerModel()), (std::vector<std::int32_t>{3, 2, 0, 1}));
  }

  void savesEachFormat_data() {
    QTest::addColumn<QString>("name"); // below the output folder
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("interested");
    QTest::newRow("scout list") << "list.pls"
                                << "pls" << false;
    QTest::newRow("scout list, interested") << "list.pls"
                                            << "pls" << true;
    QTest::newRow("csv") << "list.csv"
                         << "csv" << false;
    QTest::newRow("text table") << "list.txt"
                                << "txt" << false;
    // The folder ends in .pls but the file in .txt: a search for the extension in the whole path
    // would choose the wrong format.
    QTest::newRow("dotted folder") << "old.pls/list.txt"
                                   << "txt" << false;
    QTest::newRow("two extensions: the last counts") << "list.pls.csv"
                                                     << "csv" << false;
  }
  // The expected bytes come from the core writers, given the columns and rows by number, so a
  // command that read the header or the sort order wrongly would differ from them.
  void savesEachFormat() {
    QFETCH(QString, name);
    QFETCH(QString, format);
    QFETCH(bool, interested);
    const QString path = Out->filePath(name);
    // Only the dotted folder has to be made; in the other rows the path leads straight into Out,
    // which exists.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    // Set for each row, but only the scout list takes it; the two table writers below are not
    // given it.
    Main().UserSettings().SetInterested(interested);
    Main().DialogService().QueuePath(path);
    Main().Commands().Save->SaveList();

    TStringOutput expected;
    const std::vector<int> columns{10, 41, 43, 51, 0, 53, 3, 71, 59};
    const std::vector<std::int32_t> rows{3, 2, 0, 1};
    // The scout list gets neither columns nor rows: it depends on the results alone, not on how
    // the list is shown.
    if (format == "pls")
      TScoutList(Main().Session().Results()).Write(expected, interested);
    else if (format == "csv")
      TCSVWriter(Main().Session().Results(), columns, rows).WriteList(expected);
    else
      TTXTWriter(Main().Session().Results(), columns, rows).WriteList(expected);
    QCOMPARE(FileBytes(path), Bytes(expected));

    const auto &asked = Main().DialogService().Requests();
    QCOMPARE(asked.size(), std::size_t(1)); // no message
    QCOMPARE(asked[0].Kind, TDialogService::TKind::SaveFile);
    QCOMPARE(asked[0].Caption, QString("Save a Scout List"));
    QCOMPARE(asked[0].Directory, QString("/start/"));
    QCOMPARE(asked[0].Filter,
             QString("Scout Lists (*.pls);;CSV (Comma Delimited) (*.csv);;Text File (*.txt)"));
    // The folder is kept with native separators and one at its end, so "old.pls/list.txt" leaves a
    // path ending in "old.pls" and a separator.
    QCOMPARE(Main().UserSettings().SaveDir(),
             QDir::toNativeSeparators(QFileInfo(path).absolutePath() + "/"));
  }

  void theScoutListKeepsTheListOrder() {
    // Sorting differently changes neither the scout list nor its size.
    const QString first = Out->filePath("first.pls");
    const QString second = Out->filePath("second.pls");
    Main().DialogService().QueuePath(first);
    Main().Commands().Save->SaveList();
    // The first file was saved under the descending name sort from init, so the two saves see the
    // rows in different orders.
    Main().PlayerModel().SetSort(3, TSortDirection::Ascending);
    Main().DialogService().QueuePath(second);
    Main().Commands().Save->SaveList();
    // 557 + 180 makes 737 bytes. Without a fixed size, two files that were never written would
    // both read as empty and pass the next compare.
    QCOMPARE(FileBytes(first).size(), qsizetype(557 + 45 * 4));
    QCOMPARE(FileBytes(first), FileBytes(second));
    // The second dialog started where the first file went.
    QCOMPARE(Main().DialogService().Requests().at(1).Directory,
             QDir::toNativeSeparators(Out->path() + "/"));
  }

  void replacesAnExistingFile() {
    const QString path = Out->filePath("list.csv");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Long old content, so that a save which overwrote only the start of the file would leave a
    // tail of x and fail the compare.
    old.write(QByteArray(5000, 'x'));
    // Closed before the save, so that the old bytes are on disk and no open handle stands in the
    // way of replacing the file.
    old.close();
    Main().DialogService().QueuePath(path);
    Main().Commands().Save->SaveList();
    TStringOutput expected;
    TCSVWriter(Main().Session().Results(), {10, 41, 43, 51, 0, 53, 3, 71, 59}, {3, 2, 0, 1})
        .WriteList(expected);
    QCOMPARE(FileBytes(path), Bytes(expected));
  }

  // The extension has to match in lower case, at the very end, and in the file name itself.
  // "list.pls.bak" ends in .bak, and "old.pls/list" has its dot in the folder only.
  void otherNamesWriteNothingAndSaySo_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("capital letters") << "list.PLS";
    QTest::newRow("mixed case") << "list.Csv";
    QTest::newRow("no extension") << "list";
    QTest::newRow("another extension") << "list.pls.bak";
    QTest::newRow("dot in the folder only") << "old.pls/list";
  }
  void otherNamesWriteNothingAndSaySo() {
    QFETCH(QString, name);
    const QString path = Out->filePath(name);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    Main().DialogService().QueuePath(path);
    Main().Commands().Save->SaveList();
    QVERIFY(!QFileInfo::exists(path));
    // Counts files only, because the last row makes the folder "old.pls" itself. It also catches a
    // file written under a corrected name such as "list.pls".
    QCOMPARE(QDir(Out->path()).entryList(QDir::Files).size(), 0);
    QCOMPARE(Main().UserSettings().SaveDir(), QString("/start/"));
    const auto &asked = Main().DialogService().Requests();
    // The save dialog comes first, then the warning, which has to name the file and all three
    // extensions that would have worked.
    QCOMPARE(asked.size(), std::size_t(2));
    QCOMPARE(asked[1].Kind, TDialogService::TKind::Message);
    QCOMPARE(asked[1].Icon, QMessageBox::Warning);
    QVERIFY(asked[1].Text.contains(QFileInfo(path).fileName()));
    for (const char *extension : {".pls", ".csv", ".txt"})
      QVERIFY2(asked[1].Text.contains(extension), extension);
  }

  void cancellingDoesNothing() {
    // An empty path is the answer of a cancelled dialog. One request in all means that no message
    // follows it.
    Main().DialogService().QueuePath({});
    Main().Commands().Save->SaveList();
    QCOMPARE(Main().DialogService().Requests().size(), std::size_t(1));
    QCOMPARE(Main().UserSettings().SaveDir(), QString("/start/"));
    QVERIFY(QDir(Out->path()).isEmpty());
  }

  void aFailedSaveShowsTheWritersError_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folderInTheWay"); // a folder of that name exists
    QTest::newRow("scout list in a missing folder") << "missing/list.pls" << false;
    QTest::newRow("csv in a missing folder") << "missing/list.csv" << false;
    QTest::newRow("text table named like a folder") << "old.txt" << true;
    QTest::newRow("scout list named like a folder") << "old.pls" << true;
  }
  // The same target is tried twice, first through ReplaceFile and then through the command. Both
  // fail for the same reason, so the command has to show the writer's text unchanged.
  void aFailedSaveShowsTheWritersError() {
    QFETCH(QString, name);
    QFETCH(bool, folderInTheWay);
    const QString path = Out->filePath(name);
    // A file inside the folder shows whether a failing save emptied or replaced the folder.
    const QString kept = path + "/kept.txt";
    if (folderInTheWay) {
      QVERIFY(QDir().mkpath(path));
      QFile file(kept);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("old");
      file.close();
    }
    // The message the writer gives for this target, from the writer itself.
    std::string message;
    try {
      // The target causes the failure, not the content, so one column and one row will do, and the
      // text table row can use the CSV writer as well.
      ReplaceFile(PathOf(path), [&](TOutput &out) {
        if (name.endsWith(".pls"))
          TScoutList(Main().Session().Results()).Write(out, false);
        else
          TCSVWriter(Main().Session().Results(), {41}, {0}).WriteList(out);
      });
    } catch (const TExportError &error) {
      message = error.what();
    }
    // If the direct call did not throw, the target was writable after all and the rest of the test
    // would prove nothing.
    QVERIFY(!message.empty());

    Main().DialogService().QueuePath(path);
    Main().Commands().Save->SaveList();
    const auto &asked = Main().DialogService().Requests();
    QCOMPARE(asked.size(), std::size_t(2));
    QCOMPARE(asked[1].Kind, TDialogService::TKind::Message);
    // A failed write is shown as critical, while a name that can not be saved gets only a warning.
    QCOMPARE(asked[1].Icon, QMessageBox::Critical);
    QCOMPARE(asked[1].Text, QString::fromStdString(message));
    QVERIFY(asked[1].Text.contains(QFileInfo(path).fileName()));
    if (folderInTheWay) {
      QVERIFY(QFileInfo(path).isDir());
      QCOMPARE(FileBytes(kept), QByteArray("old"));
      // Nothing half-written was left beside it.
      QCOMPARE(QDir(Out->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
               QStringList{QFileInfo(path).fileName()});
    } else {
      // The missing folder must not be created on the way, neither by the direct call nor by the
      // command.
      QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));
    }
  }

private:
  // Usable only between init and cleanup, as the windows do not exist outside them.
  TMainWindow &Main() { return Windows->Main(); }

  // One folder for the whole run; init writes the same save into it each time, while Out is new
  // for each test.
  QTemporaryDir Games;
  std::unique_ptr<QTemporaryDir> Out;
  std::unique_ptr<TAppWindows> Windows;
};

TALVORAN_GUI_TEST(TestSaveCommand)
#include "test_save_command.moc"
