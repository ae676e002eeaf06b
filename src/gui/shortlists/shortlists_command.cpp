/*
 * Runs the shortlists of the main window: it reads them from a folder, shows one of them or a
 * scout list file as the result list, and carries out the user's changes. Lists is the copy in
 * memory of the files; changes are made to a copy of an entry, saved, and then taken over by
 * Reload or, for a note, in place. ShownName or Scout tells what is on display, and never are both
 * set. Person pointers in the index, the notes and the marks belong to the open game, so they are
 * dropped when it closes or another opens.
 */
#include "shortlists/shortlists_command.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMenu>
#include <QSettings>
#include <QWidget>

#include <algorithm>
#include <exception>

#include "app/game_session.h"
#include "app/status_bar.h"
#include "common/action.h"
#include "common/ansi_codec.h"
#include "common/folder_paths.h"
#include "dialogs/dialog_service.h"
#include "list/player_list_model.h"
#include "list/player_list_view.h"
#include "platform/app_data_folder.h"
#include "search/show_results.h"
#include "settings/user_settings.h"
#include "shortlist/shortlist_matching.h"
#include "shortlists/shortlists_panel.h"
#include "talvoran_version.h"
#include "text/value_text.h"

namespace talvoran {

namespace {

// The slash puts these values in a group "Shortlists" of the store that Restore and Store are
// given.
constexpr auto PanelValue = "Shortlists/Panel";
constexpr auto MarkValue = "Shortlists/Mark";
constexpr auto LastUsedValue = "Shortlists/LastUsed";

TUserFileFolder DefaultShortlistFolder() {
  return TUserFileFolder(platform::ApplicationDataFolder(SettingsOrganisationName, SettingsName),
                         TUserFileKind::Shortlists);
}

QString Utf8(const std::string &text) {
  return QString::fromStdString(text);
}

// GameDateToStr gives text in the ANSI code page, so it is decoded with TAnsiCodec and not with
// Utf8.
QString DateText(const TGameDate &date) {
  return TAnsiCodec().ToQString(GameDateToStr(date));
}

// How an entry no game holds is listed: its name and date of birth.
QString AbsentEntryText(const std::string &name, const TGameDate &born) {
  const QString date = DateText(born);
  return name.empty() ? QString("(no name), born %1").arg(date)
                      : QString("%1, born %2").arg(Utf8(name), date);
}

} // namespace

// Edits in the note column come back through the callback given to Notes, so they take the same
// path as any other SetNote. The actions are made before the signals are connected, and Reload
// comes last because it ends in UpdateActions, which uses them all.
TShortlistsCommand::TShortlistsCommand(TGameSession &session, TUserSettings &settings,
                                       TDialogService &dialogs, TStatusBar &status,
                                       TPlayerListView &list, TShortlistsPanel &panel,
                                       QWidget &window)
    : QObject(&window), Session(session), Settings(settings), Dialogs(dialogs), Status(status),
      List(list), Panel(panel), Window(window), Library(DefaultShortlistFolder()),
      Notes(session.Results(), [this](const TStaffRecord &person,
                                      const std::string &note) { return SetNote(person, note); }),
      Marks(session.Results()) {
  Act.New = MakeAction(this, {.Name = "FactNewShortlist", .Text = "&New Shortlist\u2026"},
                       [this] { NewShortlist(); });
  Act.Rename = MakeAction(this, {.Name = "FactRenameShortlist", .Text = "&Rename Shortlist\u2026"},
                          [this] { RenameShortlist(); });
  Act.Delete = MakeAction(this, {.Name = "FactDeleteShortlist", .Text = "&Delete Shortlist\u2026"},
                          [this] { DeleteShortlist(); });
  // The action has nothing to do itself: it opens AddMenu, which is filled anew each time it is
  // about to show and so follows the current Lists.
  Act.AddTo = MakeAction(this, {.Name = "FactAddToShortlist", .Text = "&Add to Shortlist"}, [] {});
  AddMenu = new QMenu(&Window);
  AddMenu->setObjectName("FpopAddToShortlist");
  Act.AddTo->setMenu(AddMenu);
  connect(AddMenu, &QMenu::aboutToShow, this, &TShortlistsCommand::FillAddMenu);
  Act.AddToLast = MakeAction(this,
                             {.Name = "FactAddToLastShortlist",
                              .Text = "Add to &Last Used Shortlist",
                              .Hint = "Add the selected players to the shortlist used last",
                              .Shortcuts = {QKeySequence("Ctrl+D")}},
                             [this] {
                               if (!LastUsed.isEmpty())
                                 AddSelectedTo(LastUsed);
                             });
  // With WidgetShortcut the Delete key works only while the action's own widget has the focus, so
  // it still deletes characters in text fields elsewhere.
  Act.Remove = MakeAction(this,
                          {.Name = "FactRemoveFromShortlist",
                           .Text = "Re&move from Shortlist",
                           .Shortcuts = {QKeySequence::Delete},
                           .ShortcutContext = Qt::WidgetShortcut},
                          [this] { RemoveSelected(); });
  Act.EditNote = MakeAction(this, {.Name = "FactEditNote", .Text = "Edit &Note"}, [this] {
    const QModelIndex current = List.currentIndex();
    const TPlayerListModel &model = *List.PlayerModel();
    // The note column comes and goes with the list shown, so its position is looked up for each
    // edit.
    const int column = model.ColumnOfNumber(NoteColumnNumbers);
    if (current.isValid() && column >= 0)
      List.edit(model.index(current.row(), column));
  });
  Act.Mark = MakeAction(this, {.Name = "FactMarkShortlisted", .Text = "&Mark Shortlisted Players"},
                        [this] {
                          TPlayerListModel &model = *List.PlayerModel();
                          // Qt flips the check mark before the handler runs, so isChecked is
                          // already the new state. The marks are gathered before the column is
                          // added, so that it appears filled.
                          if (Act.Mark->isChecked() && !model.HasColumns(Marks)) {
                            UpdateMarks();
                            model.AddColumns(Marks);
                            List.ShowColumns(Marks.FirstNumber(), Marks.Count());
                          } else if (!Act.Mark->isChecked()) {
                            model.RemoveColumns(Marks);
                          }
                        });
  Act.Mark->setCheckable(true);
  Act.OpenScoutList = MakeAction(this,
                                 {.Name = "FactOpenScoutList",
                                  .Text = "Open Scout &List\u2026",
                                  .Hint = "Show the players of a scout list file (.pls)"},
                                 [this] { OpenScoutList(); });
  Act.KeepAsShortlist =
      MakeAction(this, {.Name = "FactKeepAsShortlist", .Text = "&Keep as Shortlist\u2026"},
                 [this] { KeepAsShortlist(); });

  auto *apart = new QAction(this);
  apart->setSeparator(true);
  List.AddRowAction(apart);
  List.AddRowAction(Act.AddTo);
  List.AddRowAction(Act.AddToLast);
  List.AddRowAction(Act.Remove);
  List.AddRowAction(Act.EditNote);

  connect(Panel.NewButton(), &QPushButton::clicked, this, &TShortlistsCommand::NewShortlist);
  connect(Panel.RenameButton(), &QPushButton::clicked, this, &TShortlistsCommand::RenameShortlist);
  connect(Panel.DeleteButton(), &QPushButton::clicked, this, &TShortlistsCommand::DeleteShortlist);
  connect(&Panel, &TShortlistsPanel::CurrentChanged, this, [this](const QString &name) {
    // An empty name means that no list is current, and there is nothing to show.
    if (name.isEmpty())
      return;
    ShowShortlist(name);
  });
  connect(&Panel, &TShortlistsPanel::NotInSaveClicked, this, &TShortlistsCommand::ListNotInSave);
  connect(List.selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TShortlistsCommand::UpdateActions);
  // A model reset clears the selection without a selectionChanged signal, so the actions that need
  // selected rows have to be updated here too.
  connect(List.model(), &QAbstractItemModel::modelReset, this, &TShortlistsCommand::UpdateActions);
  FollowSession();
  Reload();
}

TShortlistsCommand::~TShortlistsCommand() = default;

void TShortlistsCommand::FollowSession() {
  connect(&Session, &TGameSession::ResultsAboutToChange, this, [this] {
    // ShowPersons sets Showing while it replaces the results itself. Any other change puts
    // something else in the result list, and the shortlist or scout list is then no longer what is
    // shown.
    if (!Showing)
      End();
  });
  connect(&Session, &TGameSession::GameClosed, this, [this] {
    End();
    PersonIndex.reset();
    Marks.Clear();
  });
  // The records of the game before are gone: nothing may point at them.
  connect(&Session, &TGameSession::GameOpened, this, [this] {
    // Unlike at GameClosed, ShownName and Scout are kept here: the queued handler below needs them
    // to find the list again.
    PersonIndex.reset();
    Notes.Clear();
    Marks.Clear();
    Missing.clear();
    Panel.SetNotInSave(0);
  });
  // Queued: the list shown is found again in the new game once every other
  // follower has seen it open.
  connect(
      &Session, &TGameSession::GameOpened, this,
      [this] {
        UpdateMarks();
        if (!ShownName.isEmpty())
          ShowShortlist(ShownName);
        else if (Scout)
          ShowScoutList();
        UpdateActions();
      },
      Qt::QueuedConnection);
}

void TShortlistsCommand::SetFolder(const QString &folder) {
  // End comes before Reload: if the new folder holds a list with the shown list's name, Reload
  // alone would take it for the one on display.
  Library = TShortlistLibrary(TUserFileFolder(FileSystemPath(folder)));
  End();
  Reload();
}

QString TShortlistsCommand::Folder() const {
  return QtPath(Library.Folder().Folder());
}

// Reads the folder afresh and brings the panel, marks and actions into line. Lists is replaced as
// a whole, so a pointer obtained from Stored is invalid after this call; callers that go on
// working keep a copy of the name or the entry.
void TShortlistsCommand::Reload() {
  TShortlistLibrary::TContents contents = Library.ReadAll();
  Lists = std::move(contents.Lists);
  std::vector<TShortlistsPanel::TItem> items;
  for (const TShortlistLibrary::TStored &stored : Lists)
    items.push_back({Utf8(stored.List.Name), static_cast<int>(stored.List.Entries.size())});
  Panel.SetLists(items);
  QStringList reasons;
  for (const TUserFileError &error : contents.Unreadable)
    reasons << Utf8(error.Text());
  Panel.SetUnreadable(reasons);
  // The shown list may have been deleted or become unreadable since the last reading.
  if (!ShownName.isEmpty() && !Stored(ShownName))
    End();
  UpdateMarks();
  UpdateActions();
}

void TShortlistsCommand::Restore(const QSettings &settings) {
  Panel.setVisible(settings.value(PanelValue, false).toBool());
  // trigger runs the handler that adds or removes the column, which setChecked would not do. As it
  // flips the state, it is called only when the stored one differs: stored true and unchecked
  // triggers once, stored true and checked does nothing.
  if (settings.value(MarkValue, false).toBool() != Act.Mark->isChecked())
    Act.Mark->trigger();
  LastUsed = settings.value(LastUsedValue).toString();
  UpdateActions();
}

void TShortlistsCommand::Store(QSettings &settings) const {
  if (!settings.isWritable())
    return;
  // isHidden tells whether the panel itself was hidden; isVisible would also be false while the
  // window around it is not on screen.
  settings.setValue(PanelValue, !Panel.isHidden());
  settings.setValue(MarkValue, Act.Mark->isChecked());
  if (LastUsed.isEmpty())
    settings.remove(LastUsedValue);
  else
    settings.setValue(LastUsedValue, LastUsed);
  settings.sync();
}

// Finds a list by its exact name, case included; null when there is none. The pointer leads into
// Lists and holds until the next Reload.
const TShortlistLibrary::TStored *TShortlistsCommand::Stored(const QString &name) const {
  const std::string wanted = name.toStdString();
  for (const TShortlistLibrary::TStored &stored : Lists)
    if (stored.List.Name == wanted)
      return &stored;
  return nullptr;
}

// Built on first use and kept until the game closes or another one opens, so that repeated
// searches share it. It reads the session's database and therefore needs an open game.
const TPersonIndex &TShortlistsCommand::Index() {
  if (!PersonIndex)
    PersonIndex.emplace(Session.Database().Staffs());
  return *PersonIndex;
}

void TShortlistsCommand::UpdateMarks() {
  // Without the column there is no use in searching the game for the entries of all lists.
  if (!Session.GameOpen() || !Act.Mark->isChecked()) {
    Marks.Clear();
    return;
  }
  std::unordered_set<const TStaffRecord *> listed;
  for (const TShortlistLibrary::TStored &stored : Lists)
    for (const TStaffRecord *person : FindShortlistEntries(stored.List, Index()))
      if (person)
        listed.insert(person);
  Marks.SetListed(std::move(listed));
  TPlayerListModel &model = *List.PlayerModel();
  // When the mark action is being switched on, the column is not in the model yet; it is added
  // right after this call.
  if (model.HasColumns(Marks))
    model.ColumnsChanged(Marks);
}

// Sets which actions can be used from the game, the selection, the panel's current list and what
// is shown. Renaming and deleting need no game; adding needs a game and selected rows. Whatever
// changes one of these has to end in a call of this method.
void TShortlistsCommand::UpdateActions() {
  const bool game = Session.GameOpen();
  const bool selected = List.selectionModel() && List.selectionModel()->hasSelection();
  const bool current = !Panel.Current().isEmpty();
  Act.Rename->setEnabled(current);
  Act.Delete->setEnabled(current);
  Panel.RenameButton()->setEnabled(current);
  Panel.DeleteButton()->setEnabled(current);
  Act.AddTo->setEnabled(game && selected);
  // The list used last may have gone since, or live in another folder.
  const bool last = Stored(LastUsed) != nullptr;
  Act.AddToLast->setEnabled(game && selected && last);
  // An ampersand in a menu text marks the access key, so it is doubled: the list "A&B" appears as
  // such from "A&&B". replace changes the string in place, hence the copy of LastUsed.
  Act.AddToLast->setText(
      !last ? QString("Add to &Last Used Shortlist")
            : QString("Add to \u201c%1\u201d").arg(QString(LastUsed).replace('&', "&&")));
  Act.Remove->setEnabled(!ShownName.isEmpty() && selected);
  Act.EditNote->setEnabled(!ShownName.isEmpty() && List.currentIndex().isValid());
  Act.OpenScoutList->setEnabled(game);
  Act.KeepAsShortlist->setEnabled(Scout.has_value() && game);
}

// Puts the persons found into the result list, skipping nulls, under a title in the ANSI code
// page. Missing, and Notes if wanted, must be filled before the call, because the column and the
// panel's count are refreshed from them here.
void TShortlistsCommand::ShowPersons(const std::vector<const TStaffRecord *> &persons,
                                     const std::string &title, bool withNotes) {
  // Keeps the ResultsAboutToChange handler from calling End, which would clear the very list being
  // shown.
  Showing = true;
  ShowResults(Session, Status, [&](TListContents &list) {
    for (const TStaffRecord *person : persons)
      if (person)
        list.Add(person);
    list.SetTitle(title);
  });
  Showing = false;
  TPlayerListModel &model = *List.PlayerModel();
  if (withNotes && !model.HasColumns(Notes)) {
    model.AddColumns(Notes);
    List.ShowColumns(Notes.FirstNumber(), Notes.Count());
  } else if (withNotes) {
    // The column stays from the list shown before, but its notes are new ones, so the model is
    // told to read them again.
    model.ColumnsChanged(Notes);
  } else {
    model.RemoveColumns(Notes);
  }
  Panel.SetNotInSave(static_cast<int>(Missing.size()));
  UpdateActions();
}

// Makes the named list the one on display; false when there is none of that name. Without an open
// game the choice is still remembered, and the rows follow once a game opens.
bool TShortlistsCommand::ShowShortlist(const QString &name) {
  const TShortlistLibrary::TStored *stored = Stored(name);
  if (!stored)
    return false;
  Scout.reset();
  ScoutFile.clear();
  ShownName = name;
  Panel.SetCurrent(name);
  Missing.clear();
  if (!Session.GameOpen()) {
    UpdateActions();
    return true;
  }
  // The result runs parallel to the entries: found[i] is the person for Entries[i], or null if
  // this game does not hold him. That is how a note gets to its person and a null to the Missing
  // texts.
  const std::vector<const TStaffRecord *> found = FindShortlistEntries(stored->List, Index());
  std::unordered_map<const TStaffRecord *, std::string> notes;
  for (std::size_t i = 0; i < found.size(); ++i) {
    const TShortlistEntry &entry = stored->List.Entries[i];
    if (found[i])
      notes.emplace(found[i], entry.Note);
    else
      Missing << AbsentEntryText(entry.Name, entry.DateOfBirth);
  }
  Notes.SetNotes(std::move(notes));
  ShowPersons(found, TAnsiCodec().FromQString(name), true);
  return true;
}

// Expects Scout to be set and a game to be open. It runs after a file is read and again when
// another game opens, because who is missing depends on the game.
void TShortlistsCommand::ShowScoutList() {
  Missing.clear();
  const std::vector<const TStaffRecord *> found = FindScoutListPersons(*Scout, Index());
  // The file's persons the game does not hold are those found by no one.
  for (const TScoutListPerson &person : Scout->Persons)
    if (!Index().Find(person.ID, person.DateOfBirth))
      Missing << QString("ID %1, born %2").arg(person.ID).arg(DateText(person.DateOfBirth));
  // The title is the file name without its last extension: "north.2.pls" gives "north.2".
  ShowPersons(found, TAnsiCodec().FromQString(QFileInfo(ScoutFile).completeBaseName()), false);
}

// Forgets the list on display but leaves the rows of the result list alone, as it often runs just
// before others replace them.
void TShortlistsCommand::End() {
  // Noted before the names are cleared, so that the model is only touched when a list was on
  // display.
  const bool wasShowing = !ShownName.isEmpty() || Scout;
  ShownName.clear();
  Scout.reset();
  ScoutFile.clear();
  Missing.clear();
  Notes.Clear();
  Panel.SetNotInSave(0);
  Panel.SetCurrent({});
  if (wasShowing)
    List.PlayerModel()->RemoveColumns(Notes);
  UpdateActions();
}

// The count goes into the message and the persons, one to a line, into its details.
void TShortlistsCommand::ListNotInSave() {
  if (Missing.isEmpty())
    return;
  Dialogs.ShowMessage(&Window, QMessageBox::Information, "Not in This Saved Game",
                      QString("%1 of the list's players are not in this saved game: they retired, "
                              "left the game's database or belong to another career. They stay "
                              "on the list.")
                          .arg(Missing.size()),
                      Missing.join('\n'));
}

std::vector<const TStaffRecord *> TShortlistsCommand::SelectedPersons() const {
  std::vector<int> rows;
  for (const QModelIndex &index : List.selectionModel()->selectedRows())
    rows.push_back(index.row());
  // The selection gives its rows in no promised order; sorted, the players are added to a
  // shortlist in the order they are seen.
  std::sort(rows.begin(), rows.end());
  std::vector<const TStaffRecord *> persons;
  for (const int row : rows)
    if (const TStaffRecord *person = List.PlayerModel()->Person(row))
      persons.push_back(person);
  return persons;
}

// Asks until the name can be used or the user cancels, offering the last entry again after a
// refusal. start is the present name when renaming, and it is accepted unchanged although a list
// of that name exists; for a new list it is empty.
std::optional<QString> TShortlistsCommand::AskNewName(const QString &caption,
                                                      const QString &start) {
  QString name = start;
  for (;;) {
    const std::optional<QString> entered =
        Dialogs.GetText(&Window, caption, "Name of the shortlist:", name);
    if (!entered)
      return std::nullopt;
    name = entered->trimmed();
    QString refusal;
    if (name.isEmpty())
      refusal = "A shortlist needs a name.";
    else if (Stored(name) && name != start)
      refusal = QString("There is a shortlist called \"%1\" already.").arg(name);
    else if (!Library.Find(name.toStdString()).Unreadable.empty() && name != start)
      refusal = "A file of the shortlists folder could not be read, and it may be the list of "
                "that name. Mend or remove it first.";
    if (refusal.isEmpty())
      return name;
    Dialogs.ShowMessage(&Window, QMessageBox::Warning, caption, refusal);
  }
}

// Saves one list and turns a failure into a message and false. Callers pass a changed copy, so
// after a failure Lists still matches the file.
bool TShortlistsCommand::Write(const TShortlistLibrary::TStored &stored) {
  try {
    Library.Save(stored);
    return true;
  } catch (const std::exception &error) {
    Dialogs.ShowMessage(&Window, QMessageBox::Critical, "Shortlist Not Saved",
                        QString::fromStdString(error.what()));
    return false;
  }
}

std::optional<QString> TShortlistsCommand::CreateAsked(const QString &caption, TShortlist list) {
  const std::optional<QString> name = AskNewName(caption, {});
  if (!name)
    return std::nullopt;
  list.Name = name->toStdString();
  try {
    Library.Create(std::move(list));
  } catch (const std::exception &error) {
    Dialogs.ShowMessage(&Window, QMessageBox::Critical, "Shortlist Not Saved",
                        QString::fromStdString(error.what()));
    return std::nullopt;
  }
  // Reload makes the new list known to Stored, which the callers need in order to show it or add
  // to it by the returned name.
  Reload();
  return name;
}

void TShortlistsCommand::NewShortlist() {
  if (const std::optional<QString> name = CreateAsked("New Shortlist"))
    ShowShortlist(*name);
}

void TShortlistsCommand::RenameShortlist() {
  const QString current = Panel.Current();
  const TShortlistLibrary::TStored *stored = Stored(current);
  if (!stored)
    return;
  const std::optional<QString> name = AskNewName("Rename Shortlist", current);
  if (!name || *name == current)
    return;
  // Rename gets a copy, so a failure cannot leave Lists with a name the file does not have.
  TShortlistLibrary::TStored renamed = *stored;
  try {
    Library.Rename(renamed, name->toStdString());
  } catch (const std::exception &error) {
    Dialogs.ShowMessage(&Window, QMessageBox::Critical, "Shortlist Not Renamed",
                        QString::fromStdString(error.what()));
    return;
  }
  // Both names move on before Reload, which would otherwise miss the old name and end the display.
  if (ShownName == current)
    ShownName = *name;
  if (LastUsed == current)
    LastUsed = *name;
  Reload();
  Panel.SetCurrent(*name);
  UpdateActions();
}

void TShortlistsCommand::DeleteShortlist() {
  const QString current = Panel.Current();
  const TShortlistLibrary::TStored *stored = Stored(current);
  if (!stored ||
      !Dialogs.Ask(&Window, "Delete Shortlist",
                   QString("Delete the shortlist \"%1\" with its %2 players and their notes?")
                       .arg(current)
                       .arg(stored->List.Entries.size())))
    return;
  // Delete reports through an error code instead of an exception; a code that tests true is a
  // failure.
  if (const std::error_code failed = Library.Delete(*stored)) {
    Dialogs.ShowMessage(
        &Window, QMessageBox::Critical, "Shortlist Not Deleted",
        QString("%1: %2").arg(QtPath(stored->File.Path), QString::fromStdString(failed.message())));
    return;
  }
  // current is a copy of its own, so it outlasts End clearing the panel. LastUsed is left as it
  // is: UpdateActions turns its action off while no list has that name.
  if (ShownName == current)
    End();
  Reload();
}

// Adds the selected players to the named list and makes it the one used last, even if nobody was
// added. Selected persons without a player record are passed over.
bool TShortlistsCommand::AddSelectedTo(const QString &name) {
  const TShortlistLibrary::TStored *stored = Stored(name);
  if (!stored || !Session.GameOpen())
    return false;
  TShortlistLibrary::TStored changed = *stored;
  int added = 0;
  for (const TStaffRecord *person : SelectedPersons())
    if (person->Player &&
        changed.List.Add(ShortlistEntryOf(*person, Session.Database().CurrentDate())))
      ++added;
  LastUsed = name;
  // With nothing added the file is not written, and the call still succeeds.
  if (added > 0 && !Write(changed))
    return false;
  Reload();
  // The list on display is built again so that the added players appear in it.
  if (ShownName == name)
    ShowShortlist(name);
  UpdateActions();
  return true;
}

// The list is created empty and then filled. CreateAsked does not show it, so the selection is
// still there to be added.
void TShortlistsCommand::AddSelectedToNew() {
  if (const std::optional<QString> name = CreateAsked("New Shortlist"))
    AddSelectedTo(*name);
}

void TShortlistsCommand::FillAddMenu() {
  AddMenu->clear();
  for (const TShortlistLibrary::TStored &stored : Lists) {
    const QString name = Utf8(stored.List.Name);
    QAction *item = AddMenu->addAction(QString(name).replace('&', "&&"));
    // The name is captured by value, because adding reloads Lists while the menu's actions live
    // on.
    connect(item, &QAction::triggered, this, [this, name] { AddSelectedTo(name); });
  }
  if (!Lists.empty())
    AddMenu->addSeparator();
  QAction *fresh = AddMenu->addAction("&New Shortlist\u2026");
  fresh->setObjectName("FactAddToNewShortlist");
  connect(fresh, &QAction::triggered, this, &TShortlistsCommand::AddSelectedToNew);
}

void TShortlistsCommand::RemoveSelected() {
  const TShortlistLibrary::TStored *stored = Stored(ShownName);
  if (!stored)
    return;
  TShortlistLibrary::TStored changed = *stored;
  bool removed = false;
  for (const TStaffRecord *person : SelectedPersons())
    removed = changed.List.Remove(person->ID, person->DateOfBirth) || removed;
  if (!removed || !Write(changed))
    return;
  // Reload may call End, which clears ShownName, so the name is kept apart.
  const QString name = ShownName;
  Reload();
  ShowShortlist(name);
}

// Stores a note for a person on the shown list, whether it was typed in the column or in the
// details window. False means that nothing changed: no list is shown, he is not on it, or the file
// could not be saved.
bool TShortlistsCommand::SetNote(const TStaffRecord &person, const std::string &note) {
  const TShortlistLibrary::TStored *stored = Stored(ShownName);
  if (!stored)
    return false;
  const std::optional<std::size_t> at = stored->List.Find(person.ID, person.DateOfBirth);
  if (!at)
    return false;
  TShortlistLibrary::TStored changed = *stored;
  changed.List.Entries[*at].Note = note;
  if (!Write(changed))
    return false;
  // The entry is replaced in place, without a Reload, so an edit does not rebuild the rows the
  // user is working in.
  for (TShortlistLibrary::TStored &kept : Lists)
    if (kept.File.Path == changed.File.Path)
      kept = changed;
  // The column gets the new note before the model reads it again, and NotesChanged comes last so
  // that listeners calling NoteOf find the stored text.
  Notes.Update(person, note);
  List.PlayerModel()->ColumnsChanged(Notes);
  emit NotesChanged();
  return true;
}

// No value means that he is not on the shown list; an empty text means that he is on it without a
// note. The details window hides its line only in the first case.
std::optional<std::string> TShortlistsCommand::NoteOf(const TStaffRecord &person) const {
  const TShortlistLibrary::TStored *stored = Stored(ShownName);
  if (!stored)
    return std::nullopt;
  const std::optional<std::size_t> at = stored->List.Find(person.ID, person.DateOfBirth);
  if (!at)
    return std::nullopt;
  return stored->List.Entries[*at].Note;
}

void TShortlistsCommand::OpenScoutList() {
  const QString path = Dialogs.GetOpenFileName(&Window, "Open Scout List", Settings.SaveDir(),
                                               "Scout Lists (*.pls);;All Files (*)");
  if (!path.isEmpty())
    OpenScoutListFile(path);
}

void TShortlistsCommand::OpenScoutListFile(const QString &path) {
  if (!Session.GameOpen())
    return;
  // The file is read before anything is ended, so an unreadable one leaves the present list on
  // display.
  TUserFileResult<TScoutListFile> read = ReadScoutList(FileSystemPath(path));
  if (!read.Ok()) {
    Dialogs.ShowMessage(&Window, QMessageBox::Critical, "Open Scout List",
                        "The file is not shown:\n\n" + Utf8(read.Error().Text()));
    return;
  }
  Settings.SetSaveDir(FolderOf(path));
  // Drops a shortlist on display, its note column included, before Scout is set; the other way
  // round, End would reset Scout.
  End();
  Scout = std::move(read).Value();
  ScoutFile = path;
  ShowScoutList();
}

// Turns the scout list on display into a shortlist under a name the user enters. If he cancels or
// the file cannot be written, the scout list stays on display; otherwise ShowShortlist takes its
// place.
void TShortlistsCommand::KeepAsShortlist() {
  if (!Scout || !Session.GameOpen())
    return;
  TShortlist list;
  AddScoutListPersons(list, *Scout, Index(), Session.Database().CurrentDate());
  if (const std::optional<QString> name = CreateAsked("Keep as Shortlist", std::move(list)))
    ShowShortlist(*name);
}

} // namespace talvoran
