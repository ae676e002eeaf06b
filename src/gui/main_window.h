// TMainWindow: the main window, where every command starts. It owns the loaded
// saved game (Database) and the result list model, shows the results in the
// list view with the status bar under them, and hosts Open, Save, Player
// Search, Team Search, Preferences, About and Exit as actions shared by the
// menu and the tool bar, the recent saved games in the File menu and the
// quick filter above the list.
//
// The other four windows are created after it and handed over with
// SetDialogs; it shows them modally, centred over itself.
#pragma once

#include <QMainWindow>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "ansi_codec.h"
#include "data/database.h"
#include "dialog_service.h"
#include "earlier_save.h"
#include "settings_columns.h"
#include "settings_store.h"

class QAction;
class QSettings;
class QDialog;
class QToolBar;

namespace talvoran {

class TPreferencesDialog;
class TPlayerSearchDialog;
class TClubDialog;
class TPlayerWindow;
class TListContents;
class TPlayerListModel;
class TPlayerListView;
class TQuickFilterBar;
class TRecentSavedGamesMenu;
class TStatusBar;
class TCompareWindow;
class TRatingProfileLibrary;
class TRatingProfilesDialog;
class TRatingScheme;
class TRatingStore;

class TMainWindow : public QMainWindow {
  Q_OBJECT
public:
  struct TDialogs {
    TPreferencesDialog *Preferences = nullptr;
    TPlayerSearchDialog *PlayerSearch = nullptr;
    TClubDialog *Club = nullptr;
    TPlayerWindow *Player = nullptr;
  };

  // settings: where the window restores its settings from at creation and
  // stores them at close (none: defaults, nothing stored).
  explicit TMainWindow(QWidget *parent = nullptr, TSettingsStores settings = {});
  ~TMainWindow() override;

  void SetDialogs(const TDialogs &dialogs) { Parts.Dialogs = dialogs; }
  const TDialogs &Dialogs() const { return Parts.Dialogs; }

  // Fields shared with the commands.
  bool Interested = false; // write scout lists with the interested filter
  QString GameDir;         // start folder of the open dialog
  QString SaveDir;         // start folder of the save dialog
  QString GameName;        // name of the loaded saved game

  TXelDatabase &Database() { return Parts.Database; }
  const TXelDatabase &Database() const { return Parts.Database; }
  TListContents &Contents();
  TPlayerListModel &PlayerModel() { return *Parts.PlayerModel; }
  TPlayerListView *ListView() const { return Parts.ListView; }
  TStatusBar *StatusBar() const { return Parts.StatusBar; }
  TDialogService &DialogService() { return Parts.DialogService; }

  QAction *OpenAction() const { return Parts.OpenAction; }
  QAction *SaveAction() const { return Parts.SaveAction; }
  QAction *PlayerSearchAction() const { return Parts.PlayerSearchAction; }
  QAction *TeamSearchAction() const { return Parts.TeamSearchAction; }
  // "Details" in the rows' pop-up menu, also Enter on the list; enabled while
  // exactly one row is selected.
  QAction *DetailsAction() const { return Parts.DetailsAction; }
  // "Compare" in the rows' pop-up menu, the Search menu and the tool bar
  // (Ctrl+M); enabled while 2 to 6 rows are selected.
  QAction *CompareAction() const { return Parts.CompareAction; }
  // The comparison window, once Compare has made it (null before).
  TCompareWindow *CompareWindow() const { return Parts.CompareWindow; }
  // Ctrl+F (FactQuickFilter): the filter above the list; enabled while the
  // list holds anyone.
  QAction *QuickFilterAction() const { return Parts.QuickFilterAction; }
  TQuickFilterBar *QuickFilterBar() const { return Parts.QuickFilterBar; }
  TRecentSavedGamesMenu *RecentMenu() const { return Parts.RecentMenu; }

  // The rating profiles: the list's "Scout Rating", its sort, the search's
  // scout-rating bounds and the details window all rate with the one chosen
  // (the built-in one unless the settings remember another).
  TRatingProfileLibrary &RatingProfiles() { return *Profiles; }
  // Lists the user's profiles from folder instead of the application's data
  // folder (tests).
  void SetRatingProfileFolder(const QString &folder);
  const TRatingStore &RatingStore() const { return *Ratings; }
  const TRatingScheme &RatingScheme() const;
  // The chosen profile's file in the library; empty for the built-in one.
  const QString &RatingProfileFile() const { return ChosenProfileFile; }
  // Rates with the library's entry at index from now on: the list is rated
  // again and re-sorted at once.
  void UseRatingProfile(int index);
  QAction *RatingProfilesAction() const { return Parts.RatingProfilesAction; }
  TRatingProfilesDialog *RatingProfilesDialog() const { return Parts.RatingProfilesDialog; }
  // File > Compare With Earlier Save (enabled while a game is open) and
  // File > Forget Earlier Save (enabled while a baseline is loaded).
  QAction *CompareEarlierAction() const { return Parts.CompareEarlierAction; }
  QAction *ForgetAction() const { return Parts.ForgetAction; }
  const TEarlierSave &EarlierSave() const { return Parts.Baseline; }

  // Moves dialog so that it stands centred over this window.
  void CentreDialog(QDialog &dialog) const;
  // Shows dialog modally, centred over this window; false when there is no
  // such dialog or the user cancels it.
  bool RunDialog(QDialog *dialog);

  // Commands.
  void OpenSavedGame();
  // Opens path as OpenSavedGame does after its file dialog (also used for a
  // saved game named on the command line or dropped on the window).
  void OpenFile(const QString &path);
  void SaveList();
  void SearchPlayers();
  void SearchTeam();
  void ShowPreferences();
  void ShowRatingProfiles();
  void ShowPlayerDetails();
  void CompareSelectedPlayers();
  void ShowAbout();
  void Exit();
  // The quick filter: shows the bar, and narrows the rows shown to those
  // matching text (empty: every row) with "N of M Players" in the result
  // panel while it narrows them; Save is allowed while rows are shown.
  void ShowQuickFilter();
  void FilterList(const QString &text);
  // The baseline: a saved game of the same career with an earlier date than
  // the open one, loaded with its own status and progress. A failure shows
  // the Open error and leaves the open game and any earlier baseline as they
  // were. While loaded, the list has the progress columns, the search
  // dialog a minimum ability gain and the details window what changed.
  void CompareWithEarlierSave();
  void CompareWithFile(const QString &path);
  void ForgetEarlierSave();

  // Status and progress of the load and the search: the game panel and the
  // result panel's gauge, painted at once.
  void ShowLoadStatus(std::string_view status);
  void ShowLoadProgress(int position);
  void ShowSearchStatus(std::string_view status);
  void ShowSearchProgress(int position);

protected:
  void closeEvent(QCloseEvent *event) override;
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dropEvent(QDropEvent *event) override;

private:
  void CreateActions();
  void CreateMenus();
  void CreateToolBar();
  void CreateRowActions();
  // The last step of both searches: empties the list (painting "Clearing
  // List" first), lets fill add the new results, shows them in the current
  // sort with the game's name back in the game panel, and allows saving
  // them when there are any.
  void ShowResults(const std::function<void(TListContents &)> &fill);
  // The filter bar above the list, both in the window's centre.
  void CreateQuickFilter();
  // New rows in the list come unfiltered: the bar goes without a trace.
  void DropQuickFilter();
  // Window placement, folders, the scout-list option and the column layout
  // (read at creation, written at close).
  void RestoreSettings();
  void StoreSettings();
  void RestoreRatingProfile();
  void StoreRatingProfile();
  // The progress columns come and go with the comparison; their layout is
  // kept here while they are away (none until they were first shown or
  // read from the settings).
  using TProgressLayout = std::array<TColumnState, 4>;
  // showAll: every progress column shown (a new baseline), else as kept.
  void AttachProgress(bool showAll);
  void DetachProgress();
  void CaptureProgressLayout();
  void ReadProgressLayout(QSettings &settings);
  void WriteProgressLayout(QSettings &settings);
  // After the open game changed: keeps the baseline when it is earlier.
  void CompareAfterOpen(bool opened);
  std::optional<TProgressLayout> ProgressLayout;

  TSettingsStores Settings;
  TAnsiCodec Codec;
  std::unique_ptr<TRatingProfileLibrary> Profiles;
  std::unique_ptr<TRatingStore> Ratings;
  QString ChosenProfileFile;
  // The result panel's text from before the filter narrowed the list.
  QString UnfilteredResultText;
  // What the accessors above hand out, under the same names.
  struct TParts {
    TXelDatabase Database;
    TEarlierSave Baseline; // compares with Database: declared after it, so gone first
    TDialogService DialogService;
    TDialogs Dialogs;
    TPlayerListModel *PlayerModel = nullptr;
    TPlayerListView *ListView = nullptr;
    TStatusBar *StatusBar = nullptr;
    QToolBar *ToolBar = nullptr;
    QAction *OpenAction = nullptr;
    QAction *SaveAction = nullptr;
    QAction *PlayerSearchAction = nullptr;
    QAction *TeamSearchAction = nullptr;
    QAction *DetailsAction = nullptr;
    QAction *CompareAction = nullptr;
    TCompareWindow *CompareWindow = nullptr;
    QAction *RatingProfilesAction = nullptr;
    TRatingProfilesDialog *RatingProfilesDialog = nullptr;
    QAction *QuickFilterAction = nullptr;
    TQuickFilterBar *QuickFilterBar = nullptr;
    TRecentSavedGamesMenu *RecentMenu = nullptr;
    QAction *CompareEarlierAction = nullptr;
    QAction *ForgetAction = nullptr;
  } Parts;
};

} // namespace talvoran
