// TShortlistsCommand: the user's shortlists (core shortlist/), kept in the
// folder the command-line tool reads by default, and the game's scout lists
// read back.
//
// The Shortlists menu and the side panel (shortlists_panel.h) make, rename
// and delete lists (Delete asks first). Selecting a list shows its players
// found in the open game as the results, in the list's order, with the
// "Note" column (edited in the cell or with Edit Note) while it is shown; the
// panel counts the entries the game does not hold, which are never dropped,
// and lists them on a click. A list shown stays shown when another game is
// opened: it is found again in that game.
//
// Add to Shortlist (the rows' pop-up menu: the lists, then New Shortlist…)
// and Ctrl+D (the list used last) add the selected players with playing
// data; Remove from Shortlist (Delete) takes the selected ones off the list
// shown. Every change is written to the list's file at once; a file that
// cannot be written leaves the list as it was and says why.
//
// File > Open Scout List… shows a ".pls" file's players found in the open
// game in the file's order; Keep as Shortlist… stores them as a new list.
// Mark Shortlisted Players (off to start with) adds a narrow "★" column
// marking the players on any list. Whether the panel and the mark are shown,
// and the list used last, are kept in the program's settings.
#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "data/person_index.h"
#include "export/scout_list_reader.h"
#include "shortlist/shortlist_library.h"
#include "shortlists/shortlist_columns.h"

class QAction;
class QMenu;
class QSettings;
class QWidget;

namespace talvoran {

class TDialogService;
class TGameSession;
class TPlayerListView;
class TShortlistsPanel;
class TStatusBar;
class TUserSettings;

class TShortlistsCommand : public QObject {
  Q_OBJECT
public:
  TShortlistsCommand(TGameSession &session, TUserSettings &settings, TDialogService &dialogs,
                     TStatusBar &status, TPlayerListView &list, TShortlistsPanel &panel,
                     QWidget &window);
  ~TShortlistsCommand() override;

  struct TActions {
    QAction *New = nullptr;
    QAction *Rename = nullptr;
    QAction *Delete = nullptr;
    QAction *AddTo = nullptr; // its menu: the lists, then New Shortlist…
    QAction *AddToLast = nullptr;
    QAction *Remove = nullptr;
    QAction *EditNote = nullptr;
    QAction *Mark = nullptr;
    QAction *OpenScoutList = nullptr;
    QAction *KeepAsShortlist = nullptr;
  };
  const TActions &Actions() const { return Act; }

  // Where the lists are kept (the program's data folder to start with);
  // the lists are read again from there.
  void SetFolder(const QString &folder);
  QString Folder() const;
  // Reads the folder's lists again into the panel.
  void Reload();

  void Restore(const QSettings &settings);
  void Store(QSettings &settings) const;

  // Shows the list called name as the results (nothing while no game is
  // open); false when there is no such list.
  bool ShowShortlist(const QString &name);
  // The list shown; empty while the results are something else.
  const QString &Shown() const { return ShownName; }
  // The entries of the list (or scout list) shown that the open game does
  // not hold, as the panel lists them.
  const QStringList &NotInSave() const { return Missing; }
  void ListNotInSave();

  void NewShortlist();
  void RenameShortlist();
  void DeleteShortlist();
  // Adds the selected rows' players to the list called name; false, and
  // nothing changed, when it could not be written.
  bool AddSelectedTo(const QString &name);
  void AddSelectedToNew();
  void RemoveSelected();
  // Stores person's note on the list shown.
  bool SetNote(const TStaffRecord &person, const std::string &note);
  // The note of person on the list shown; none when he is not on it.
  std::optional<std::string> NoteOf(const TStaffRecord &person) const;

  void OpenScoutList();
  void OpenScoutListFile(const QString &path);
  void KeepAsShortlist();

signals:
  // A note on the list shown changed (the details window shows it).
  void NotesChanged();

private:
  const TShortlistLibrary::TStored *Stored(const QString &name) const;
  const TPersonIndex &Index();
  // Puts persons in the results, ours, with the note column when notes is
  // set.
  void ShowPersons(const std::vector<const TStaffRecord *> &persons, const std::string &title,
                   bool withNotes);
  void ShowScoutList();
  void End();
  // Re-shows what was shown once another game is open.
  void FollowSession();
  void UpdateActions();
  void UpdateMarks();
  void FillAddMenu();
  // The selected rows' persons, top first.
  std::vector<const TStaffRecord *> SelectedPersons() const;
  // Asks for a name no list has; none when cancelled.
  std::optional<QString> AskNewName(const QString &caption, const QString &start);
  // Writes stored's list; false (after saying why) when it could not.
  bool Write(const TShortlistLibrary::TStored &stored);
  // Asks for a new list's name and creates list under it: the name, or none
  // when cancelled or (after saying why) it could not be created.
  std::optional<QString> CreateAsked(const QString &caption, TShortlist list = {});

  TGameSession &Session;
  TUserSettings &Settings;
  TDialogService &Dialogs;
  TStatusBar &Status;
  TPlayerListView &List;
  TShortlistsPanel &Panel;
  QWidget &Window;
  TActions Act;
  QMenu *AddMenu = nullptr;

  TShortlistLibrary Library;
  std::vector<TShortlistLibrary::TStored> Lists;
  std::optional<TPersonIndex> PersonIndex; // of the open game
  TNoteColumn Notes;
  TShortlistMarkColumn Marks;

  QString ShownName;                   // the shortlist shown
  std::optional<TScoutListFile> Scout; // the scout list shown
  QString ScoutFile;
  QStringList Missing;
  QString LastUsed;
  bool Showing = false; // the results being replaced are ours
};

} // namespace talvoran
