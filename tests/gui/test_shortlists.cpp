// Shortlists in the desktop program: adding players (the rows' menu, Ctrl+D),
// removing them (Delete), notes in the "Note" column and the details window,
// all written to the list's file at once; a list shown again when a later save
// of the career is opened, the entries it no longer holds counted and listed
// but kept; New, Rename and Delete from the panel; a scout list file opened
// and kept as a shortlist, a damaged one refused with nothing changed; files
// that cannot be read or written changing nothing; the mark column, off by
// default; sorting by note and by mark.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "app/app_windows.h"
#include "app/game_session.h"
#include "app/open_command.h"
#include "details/player_window.h"
#include "development/earlier_save_command.h"
#include "export/save_command.h"
#include "gui_test_main.h"
#include "gui_world.h"
#include "list/player_list_model.h"
#include "list/player_list_view.h"
#include "listed_players.h"
#include "platform/utf8_path.h"
#include "results/columns.h"
#include "screenshot_main.h"
#include "settings/settings_store.h"
#include "shortlist/shortlist_library.h"
#include "shortlists/shortlists_command.h"
#include "shortlists/shortlists_panel.h"
#include "shown_program.h"

using namespace talvoran;
using namespace talvoran::testing;

namespace {

// A year on: one player better, and "Gast, Paul" retired (no playing data).
sample::TWorld ListedCareerLater() {
  sample::TWorld world = ClubCareer(2002);
  PlayerOf(world, 0).CurrentAbility = 125;
  world.Staffs[5].Player = -1;
  return world;
}

} // namespace

class TestShortlists : public QObject {
  Q_OBJECT

private slots:
  void init() {
    QVERIFY(Folder.isValid());
    QVERIFY(Program.Start());
    Earlier = WriteSave(Folder, "2001.sav", ClubCareer(2001));
    Later = WriteSave(Folder, "2002.sav", ListedCareerLater());
    // Each test starts without lists.
    QVERIFY(QDir(Folder.filePath("shortlists")).removeRecursively());
    Lists().SetFolder(Folder.filePath("shortlists"));
  }
  void cleanup() { Program.Stop(); }

  void addRemoveAndNotes() {
    Open(Earlier);
    FillList();
    // The rows' menu: a new list, named when asked, gets the selected players
    // in the list's order; a person without playing data is left out.
    Select({"Corr, Emil", "Berg, Anton", "Dane, Ivo"});
    Main().DialogService().QueueText("Summer targets");
    QMenu *menu = Lists().Actions().AddTo->menu();
    emit menu->aboutToShow();
    QAction *fresh = menu->findChild<QAction *>("FactAddToNewShortlist");
    QVERIFY(fresh);
    fresh->trigger();
    QCOMPARE(StoredNames("Summer targets"), QStringList({"Berg, Anton", "Corr, Emil"}));

    // Ctrl+D adds to the list used last; someone already on it is not added
    // twice.
    Select({"Adler, J\u00f6rg", "Berg, Anton"});
    Main().ListView()->setFocus();
    QTest::keyClick(Main().ListView(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(StoredNames("Summer targets"),
             QStringList({"Berg, Anton", "Corr, Emil", "Adler, J\u00f6rg"}));
    QCOMPARE(Panel().Lists()->item(0)->text(), QString("Summer targets (3)"));

    // Selecting the list shows it, in its order, with the Note column.
    Panel().Lists()->setCurrentRow(0);
    TPlayerListModel &model = Main().PlayerModel();
    QCOMPARE(Lists().Shown(), QString("Summer targets"));
    QCOMPARE(model.columnCount(), ColumnCount + 1);
    QCOMPARE(model.headerData(ColumnCount, Qt::Horizontal).toString(), QString("Note"));
    QVERIFY(!Main().ListView()->header()->isSectionHidden(ColumnCount));
    // Beside the name it is about.
    QCOMPARE(Main().ListView()->header()->visualIndex(ColumnCount),
             Main().ListView()->header()->visualIndex(NameColumn) + 1);
    QVERIFY(!Panel().NotInSaveLabel()->isVisibleTo(&Panel()));

    // A note typed in the cell (any text) is stored at once.
    const QString note = "quick, left foot \u2014 \u00fcber gut";
    const QModelIndex cell = model.index(RowOf("Corr, Emil"), ColumnCount);
    QVERIFY(model.flags(cell) & Qt::ItemIsEditable);
    QVERIFY(!(model.flags(model.index(0, NameColumn)) & Qt::ItemIsEditable));
    QVERIFY(model.setData(cell, note));
    QCOMPARE(model.data(cell).toString(), note);
    QCOMPARE(StoredNote("Summer targets", "Corr, Emil"), note);

    // The details window shows the note and stores an edit made there, which
    // the column then shows.
    auto *noteEdit =
        Program.Windows().Dialogs().Player->findChild<QLineEdit *>("FedtShortlistNote");
    QVERIFY(noteEdit);
    Program.Windows().Dialogs().Player->ShowPlayer(*model.Person(RowOf("Corr, Emil")),
                                                   TPlayerWindow::TShowMode::NonBlocking);
    QCOMPARE(noteEdit->text(), note);
    QVERIFY(noteEdit->isVisible());
    noteEdit->setText("sign him");
    emit noteEdit->editingFinished();
    Program.Windows().Dialogs().Player->hide();
    QCOMPARE(StoredNote("Summer targets", "Corr, Emil"), QString("sign him"));
    QCOMPARE(model.data(model.index(RowOf("Corr, Emil"), ColumnCount)).toString(),
             QString("sign him"));

    // Delete takes the selected players off the list shown.
    Select({"Berg, Anton"});
    Main().ListView()->setFocus();
    QTest::keyClick(Main().ListView(), Qt::Key_Delete);
    QCOMPARE(StoredNames("Summer targets"), QStringList({"Corr, Emil", "Adler, J\u00f6rg"}));
    QCOMPARE(model.rowCount(), 2);

    // Other results end the shortlist's view: the Note column goes and
    // Delete removes no one.
    FillList();
    QVERIFY(Lists().Shown().isEmpty());
    QCOMPARE(model.columnCount(), ColumnCount);
    QVERIFY(!Lists().Actions().Remove->isEnabled());
  }

  void aListShownAcrossALaterSave() {
    Open(Earlier);
    FillList();
    Select({"Gast, Paul", "Corr, Emil", "Falk, Otto"});
    QVERIFY(MakeList("Watch"));
    QVERIFY(Lists().ShowShortlist("Watch"));
    QVERIFY(Main().PlayerModel().setData(
        Main().PlayerModel().index(RowOf("Gast, Paul"), ColumnCount), "retiring?"));
    QCOMPARE(Main().PlayerModel().rowCount(), 3);

    // The later save: the list is found again, the retired one counted.
    Open(Later);
    QTRY_COMPARE(Main().PlayerModel().rowCount(), 2);
    QCOMPARE(Names(), QStringList({"Corr, Emil", "Falk, Otto"}));
    QCOMPARE(Lists().Shown(), QString("Watch"));
    QCOMPARE(Panel().Lists()->currentItem()->text(), QString("Watch (3)"));
    QLabel *absent = Panel().NotInSaveLabel();
    QVERIFY(absent->isVisibleTo(&Panel()));
    QVERIFY(absent->text().contains("1 not in this saved game"));
    emit absent->linkActivated("#");
    const TDialogService::TRequest &told = Main().DialogService().Requests().back();
    QCOMPARE(told.Caption, QString("Not in This Saved Game"));
    QVERIFY(told.DetailedText.startsWith("Gast, Paul, born "));
    // Never dropped: he and his note stay on the list.
    QCOMPARE(StoredNames("Watch"), QStringList({"Corr, Emil", "Falk, Otto", "Gast, Paul"}));
    QCOMPARE(StoredNote("Watch", "Gast, Paul"), QString("retiring?"));

    // With the earlier save loaded the list has the development columns too.
    Main().Commands().EarlierSave->LoadFile(Earlier);
    QCOMPARE(Main().PlayerModel().columnCount(), ColumnCount + 4 + 1);
    QCOMPARE(Lists().Shown(), QString("Watch"));
    QCOMPARE(Main().PlayerModel().rowCount(), 2);
  }

  void newRenameAndDeleteFromThePanel() {
    Open(Earlier);
    TDialogService &dialogs = Main().DialogService();
    dialogs.QueueText("A");
    Panel().NewButton()->click();
    // A name taken or empty is refused, and asked again.
    dialogs.QueueText("A");
    dialogs.QueueText("  ");
    dialogs.QueueText("B");
    Panel().NewButton()->click();
    QCOMPARE(Items(), QStringList({"A (0)", "B (0)"}));
    QCOMPARE(Main().DialogService().Requests().size(), std::size_t{6});

    const std::filesystem::path fileA = Library().Find("A").Found->File.Path;
    Panel().SetCurrent("A");
    dialogs.QueueText("C");
    Panel().RenameButton()->click();
    QCOMPARE(Items(), QStringList({"B (0)", "C (0)"}));
    QCOMPARE(Library().Find("C").Found->File.Path, fileA); // the file stays

    Panel().SetCurrent("C");
    dialogs.QueueMessageAnswer(QMessageBox::No);
    Panel().DeleteButton()->click();
    QCOMPARE(Items(), QStringList({"B (0)", "C (0)"}));
    dialogs.QueueMessageAnswer(QMessageBox::Yes);
    Panel().DeleteButton()->click();
    QCOMPARE(Items(), QStringList({"B (0)"}));
    QVERIFY(!std::filesystem::exists(fileA));
  }

  void openAndKeepAScoutList() {
    Open(Earlier);
    FillList();
    Main().PlayerModel().SortByClickedColumn(NameColumn); // Name, descending
    const QString pls = Folder.filePath("list.pls");
    Main().DialogService().QueuePath(pls);
    Main().Commands().Save->SaveList();
    const QStringList written = ListOrderNames();

    // Read back in the later save: the file's order, those without playing
    // data there (Gast retired, Dane never played) left out.
    Open(Later);
    QTRY_COMPARE(Main().PlayerModel().rowCount(), 0);
    Main().DialogService().QueuePath(pls);
    Lists().Actions().OpenScoutList->trigger();
    QStringList expected = written;
    expected.removeAll("Gast, Paul");
    expected.removeAll("Dane, Ivo");
    QCOMPARE(ListOrderNames(), expected);
    QCOMPARE(Lists().NotInSave().size(), written.size() - expected.size());
    QVERIFY(Lists().Actions().KeepAsShortlist->isEnabled());

    Main().DialogService().QueueText("From the game");
    Lists().Actions().KeepAsShortlist->trigger();
    QCOMPARE(StoredNames("From the game"), expected);
    QCOMPARE(Lists().Shown(), QString("From the game"));

    // Not a scout list, or cut short: refused with the reason, nothing shown
    // changes and no list is made.
    const QByteArray whole = [&] {
      QFile file(pls);
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(whole.size() > 371 + 45 * 3); // room for more than one player
    const struct {
      QByteArray Bytes;
      const char *Reason;
    } damaged[] = {{QByteArray(500, 'x'), "not a scout list"},
                   {whole.left(371 + 45), "beyond the file"},
                   {whole.left(100), "truncated"}};
    const QString bad = Folder.filePath("bad.pls");
    for (const auto &file : damaged) {
      QFile out(bad);
      QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
      out.write(file.Bytes);
      out.close();
      Main().DialogService().QueuePath(bad);
      Lists().Actions().OpenScoutList->trigger();
      const TDialogService::TRequest &told = Main().DialogService().Requests().back();
      QCOMPARE(told.Icon, QMessageBox::Critical);
      QVERIFY2(told.Text.contains(file.Reason), qPrintable(told.Text));
      QCOMPARE(Lists().Shown(), QString("From the game"));
      QCOMPARE(ListOrderNames(), expected);
    }
    QCOMPARE(Items().size(), 1);
  }

  void theMarkColumnIsOffByDefault() {
    Open(Earlier);
    FillList();
    Select({"Berg, Anton"});
    QVERIFY(MakeList("Marked"));
    FillList();
    TPlayerListModel &model = Main().PlayerModel();
    QCOMPARE(model.columnCount(), ColumnCount);
    QVERIFY(!Lists().Actions().Mark->isChecked());
    Lists().Actions().Mark->trigger();
    QCOMPARE(model.columnCount(), ColumnCount + 1);
    for (int row = 0; row < model.rowCount(); ++row)
      QCOMPARE(model.data(model.index(row, ColumnCount)).toString(),
               model.data(model.index(row, NameColumn)).toString() == "Berg, Anton"
                   ? QString("\u2605")
                   : QString());
    // A player added shows the mark at once.
    Select({"Falk, Otto"});
    QVERIFY(Lists().AddSelectedTo("Marked"));
    QCOMPARE(model.data(model.index(RowOf("Falk, Otto"), ColumnCount)).toString(),
             QString("\u2605"));
    Lists().Actions().Mark->trigger();
    QCOMPARE(model.columnCount(), ColumnCount);
  }

  void filesThatFailChangeNothing() {
    Open(Earlier);
    FillList();
    // A file of the folder that is no list: counted in the panel, and no new
    // name is taken while it may be that name's list.
    const QString folder = Folder.filePath("failing");
    QVERIFY(QDir().mkpath(folder));
    QFile bad(folder + "/bad.json");
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("not a list");
    bad.close();
    Lists().SetFolder(folder);
    QVERIFY(Panel().UnreadableLabel()->isVisibleTo(&Panel()));
    QCOMPARE(Panel().UnreadableLabel()->text(), QString("1 file could not be read"));
    TDialogService &dialogs = Main().DialogService();
    dialogs.QueueText("Fresh");
    dialogs.QueueText(std::nullopt);
    Lists().NewShortlist();
    QVERIFY(dialogs.Requests().end()[-2].Text.contains("could not be read"));
    QVERIFY(Items().isEmpty());
    QVERIFY(bad.remove());
    Lists().Reload();
    QVERIFY(!Panel().UnreadableLabel()->isVisibleTo(&Panel()));

    // The folder turned into a file: no list can be written, each failure
    // says why, and the lists stay as they were.
    Select({"Berg, Anton"});
    dialogs.QueueText("Kept");
    Lists().AddSelectedToNew();
    QCOMPARE(Items(), QStringList({"Kept (1)"}));
    QVERIFY(QDir(folder).removeRecursively());
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto told = [&](const QString &caption) {
      const TDialogService::TRequest &last = dialogs.Requests().back();
      return last.Icon == QMessageBox::Critical && last.Caption == caption;
    };
    Select({"Corr, Emil"});
    QVERIFY(!Lists().AddSelectedTo("Kept"));
    QVERIFY(told("Shortlist Not Saved"));
    dialogs.QueueText("Fresh");
    Lists().NewShortlist();
    QVERIFY(told("Shortlist Not Saved"));
    Panel().SetCurrent("Kept");
    dialogs.QueueText("Renamed");
    Lists().RenameShortlist();
    QVERIFY(told("Shortlist Not Renamed"));
    dialogs.QueueMessageAnswer(QMessageBox::Yes);
    Lists().DeleteShortlist();
    QVERIFY(told("Shortlist Not Deleted"));
    QCOMPARE(Items(), QStringList({"Kept (1)"}));
    QVERIFY(Lists().Shown().isEmpty());
  }

  void notesAndMarksSort() {
    Open(Earlier);
    FillList();
    Select({"Adler, J\u00f6rg", "Berg, Anton", "Corr, Emil", "Falk, Otto"});
    QVERIFY(MakeList("Sorted"));
    QVERIFY(Lists().ShowShortlist("Sorted"));
    TPlayerListModel &model = Main().PlayerModel();
    const int noteColumn = model.ColumnOfNumber(NoteColumnNumbers);
    QVERIFY(noteColumn >= 0);
    // Case does not count; Berg and Falk have no note.
    QVERIFY(model.setData(model.index(RowOf("Corr, Emil"), noteColumn), "Beta"));
    QVERIFY(model.setData(model.index(RowOf("Adler, J\u00f6rg"), noteColumn), "alpha"));
    const QStringList withoutNote = {"Berg, Anton", "Falk, Otto"};
    const struct {
      TSortDirection Direction;
      QStringList NotedFirst;
    } noteSorts[] = {{TSortDirection::Ascending, {"Adler, J\u00f6rg", "Corr, Emil"}},
                     {TSortDirection::Descending, {"Corr, Emil", "Adler, J\u00f6rg"}}};
    for (const auto &sort : noteSorts) {
      model.SetSort(noteColumn, sort.Direction);
      const QStringList names = Names();
      QCOMPARE(names.mid(0, 2), sort.NotedFirst);
      // Those without a note stay below both ways.
      QVERIFY2(names.mid(2).contains(withoutNote[0]) && names.mid(2).contains(withoutNote[1]),
               qPrintable(names.join("; ")));
    }

    // The mark: descending puts the listed players first, ascending last.
    FillList();
    Lists().Actions().Mark->trigger();
    const int markColumn = model.ColumnOfNumber(ShortlistMarkColumnNumbers);
    QVERIFY(markColumn >= 0);
    const int listed = 4;
    QVERIFY(model.rowCount() > listed);
    const QString mark = "\u2605";
    model.SetSort(markColumn, TSortDirection::Descending);
    QStringList marks = ColumnTexts(model, markColumn);
    QCOMPARE(marks.mid(0, listed), QStringList(listed, mark));
    QVERIFY(!marks.mid(listed).contains(mark));
    model.SetSort(markColumn, TSortDirection::Ascending);
    marks = ColumnTexts(model, markColumn);
    QCOMPARE(marks.mid(model.rowCount() - listed), QStringList(listed, mark));
    QVERIFY(!marks.mid(0, model.rowCount() - listed).contains(mark));
  }

  void panelMarkAndLastListAreKept() {
    const QString ini = Folder.filePath("program.ini");
    const auto stores = [&] {
      TSettingsStores settings;
      settings.Program = std::make_unique<QSettings>(ini, QSettings::IniFormat);
      return settings;
    };
    const QString shortlists = Folder.filePath("shortlists");
    {
      TAppWindows first(stores());
      TShortlistsCommand &lists = *first.Main().Commands().Shortlists;
      QVERIFY(first.Main().ShortlistsPanel()->isHidden()); // the default
      lists.SetFolder(shortlists);
      first.Main().Commands().Open->OpenFile(Earlier);
      first.Main().DialogService().QueueText("Kept");
      lists.NewShortlist();
      ListEveryPerson(first.Main());
      first.Main().ListView()->selectAll();
      QVERIFY(lists.AddSelectedTo("Kept"));
      first.Main().ShortlistsPanel()->show();
      lists.Actions().Mark->trigger();
      first.Main().close();
    }
    TAppWindows second(stores());
    TShortlistsCommand &lists = *second.Main().Commands().Shortlists;
    lists.SetFolder(shortlists);
    QVERIFY(!second.Main().ShortlistsPanel()->isHidden());
    QVERIFY(lists.Actions().Mark->isChecked());
    second.Main().Commands().Open->OpenFile(Later);
    ListEveryPerson(second.Main());
    second.Main().ListView()->selectAll();
    QVERIFY(lists.Actions().AddToLast->isEnabled());
    QCOMPARE(lists.Actions().AddToLast->text(), QString("Add to \u201cKept\u201d"));
  }

private:
  TMainWindow &Main() { return Program.Main(); }
  TShortlistsCommand &Lists() { return *Main().Commands().Shortlists; }
  TShortlistsPanel &Panel() { return *Main().ShortlistsPanel(); }
  TShortlistLibrary Library() {
    return TShortlistLibrary(
        TUserFileFolder(PathFromUtf8(Folder.filePath("shortlists").toStdString())));
  }
  void Open(const QString &path) { Main().Commands().Open->OpenFile(path); }
  void FillList() { ListEveryPerson(Main()); }
  int RowOf(const QString &name) { return Names().indexOf(name); }
  void Select(const QStringList &names) {
    QItemSelectionModel &selection = *Main().ListView()->selectionModel();
    selection.clearSelection();
    for (const QString &name : names) {
      const int row = RowOf(name);
      QVERIFY2(row >= 0, qPrintable(name));
      const QModelIndex index = Main().PlayerModel().index(row, 0);
      selection.select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
      selection.setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    }
  }
  // Makes a list of the selected players through the rows' menu.
  bool MakeList(const QString &name) {
    Main().DialogService().QueueText(name);
    QMenu *menu = Lists().Actions().AddTo->menu();
    emit menu->aboutToShow();
    QAction *fresh = menu->findChild<QAction *>("FactAddToNewShortlist");
    if (!fresh)
      return false;
    fresh->trigger();
    return Library().Find(name.toStdString()).Found.has_value();
  }
  QStringList Names() { return ColumnTexts(Main().PlayerModel(), NameColumn); }
  // The results' names in the list's own order (the order a scout list is
  // written in), whatever the sort.
  QStringList ListOrderNames() {
    QStringList names;
    const TPlayerListModel &model = Main().PlayerModel();
    for (std::int32_t i = 0; i < model.Contents().Count(); ++i)
      for (int row = 0; row < model.rowCount(); ++row)
        if (model.ListIndex(row) == i)
          names << model.data(model.index(row, NameColumn)).toString();
    return names;
  }
  QStringList Items() {
    QStringList items;
    for (int row = 0; row < Panel().Lists()->count(); ++row)
      items << Panel().Lists()->item(row)->text();
    return items;
  }
  QStringList StoredNames(const QString &list) {
    QStringList names;
    if (const auto found = Library().Find(list.toStdString()).Found)
      for (const TShortlistEntry &entry : found->List.Entries)
        names << QString::fromStdString(entry.Name);
    return names;
  }
  QString StoredNote(const QString &list, const QString &name) {
    if (const auto found = Library().Find(list.toStdString()).Found)
      for (const TShortlistEntry &entry : found->List.Entries)
        if (QString::fromStdString(entry.Name) == name)
          return QString::fromStdString(entry.Note);
    return "(not listed)";
  }

  QTemporaryDir Folder;
  TShownProgram Program;
  QString Earlier;
  QString Later;
};

namespace {

// The panel beside a shortlist with notes, in the later save (one entry
// retired), and the details window with a note.
int SaveShortlistScreenshots(const QString &folder) {
  QTemporaryDir files;
  auto windows = StartShownProgram();
  if (!files.isValid() || !windows)
    return 1;
  TMainWindow &main = windows->Main();
  TShortlistsCommand &lists = *main.Commands().Shortlists;
  lists.SetFolder(files.filePath("shortlists"));
  main.Commands().Open->OpenFile(WriteSave(files, "2001.sav", ClubCareer(2001)));
  const auto selectAll = [&](const QStringList &names) {
    ListEveryPerson(main);
    TPlayerListModel &model = main.PlayerModel();
    for (int row = 0; row < model.rowCount(); ++row)
      if (names.contains(model.data(model.index(row, NameColumn)).toString()))
        main.ListView()->selectionModel()->select(
            model.index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  };
  for (const char *name : {"Summer targets", "Youth", "Loans"}) {
    main.DialogService().QueueText(name);
    lists.NewShortlist();
  }
  selectAll({"Berg, Anton", "Falk, Otto"});
  lists.AddSelectedTo("Youth");
  selectAll({"Corr, Emil", "Adler, Jörg", "Gast, Paul", "Falk, Otto"});
  lists.AddSelectedTo("Summer targets");
  lists.ShowShortlist("Summer targets");
  const QStringList notes{"quick, left foot — watch in spring", "ask about his wage", "retiring?",
                          "first choice"};
  TPlayerListModel &model = main.PlayerModel();
  for (int row = 0; row < model.rowCount(); ++row)
    model.setData(model.index(row, ColumnCount), notes.value(row));
  main.Commands().Open->OpenFile(WriteSave(files, "2002.sav", ListedCareerLater()));
  main.ShortlistsPanel()->show();
  main.resize(1200, 420);
  QTest::qWait(50);
  QApplication::processEvents();
  bool saved = main.grab().save(folder + "/shortlist_with_notes.png") &&
               main.ShortlistsPanel()->grab().save(folder + "/shortlists_panel.png");
  TPlayerWindow &details = *windows->Dialogs().Player;
  details.ShowPlayer(*model.Person(0), TPlayerWindow::TShowMode::NonBlocking);
  QApplication::processEvents();
  saved = details.grab().save(folder + "/details_with_note.png") && saved;
  details.hide();
  // Every player, those on a list marked.
  lists.Actions().Mark->trigger();
  selectAll({});
  QApplication::processEvents();
  saved = main.grab().save(folder + "/mark_column.png") && saved;
  return saved ? 0 : 1;
}

int RunTestShortlists(int argc, char *argv[]) {
  return RunTestOrScreenshots<TestShortlists>(argc, argv, SaveShortlistScreenshots);
}

} // namespace

TALVORAN_GUI_TEST_RUN(RunTestShortlists)
#include "test_shortlists.moc"
