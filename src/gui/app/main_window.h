// TMainWindow: the main window. It shows the session's results in the list
// view, with the quick filter bar above the list and the status bar under
// it; it creates the program's other four windows (preferences, player
// search, club chooser, player details) after itself, in that order, and the
// commands, and puts the commands' actions into the menus, the tool bar and
// the rows' pop-up menu, and docks the shortlists panel at its right side
// (hidden until the user shows it). What a command does is the command's own (see its
// header); the window keeps the list and the status bar's game and date
// panels, the profile and earlier-save panels and its title (the open
// game's file name) in step with the session, and handles About, Exit, a
// saved game dropped on it and its settings (restored at creation, stored at
// close; a stored place on no screen is not used, see window_placement.h).
#pragma once

#include <QMainWindow>

#include "dialogs/dialog_service.h"
#include "settings/settings_store.h"

class QToolBar;

namespace talvoran {

class TClubDialog;
class TCompareCommand;
class TEarlierSaveCommand;
class TGameSession;
class TOpenCommand;
class TPlayerDetailsCommand;
class TPlayerListModel;
class TPlayerListView;
class TPlayerSearchCommand;
class TPlayerSearchDialog;
class TPlayerWindow;
class TPreferencesCommand;
class TPreferencesDialog;
class TQuickFilterBar;
class TQuickFilterCommand;
class TRatingProfilesCommand;
class TRecentSavedGamesMenu;
class TSaveCommand;
class TShortlistsCommand;
class TShortlistsPanel;
class TSimilarPlayersBar;
class TSimilarPlayersCommand;
class TSquadCommand;
class TStatusBar;
class TTeamSearchCommand;
class TUserSettings;

class TMainWindow : public QMainWindow {
  Q_OBJECT
public:
  struct TDialogs {
    TPreferencesDialog *Preferences = nullptr;
    TPlayerSearchDialog *PlayerSearch = nullptr;
    TClubDialog *Club = nullptr;
    TPlayerWindow *Player = nullptr;
  };
  struct TCommands {
    TOpenCommand *Open = nullptr;
    TSaveCommand *Save = nullptr;
    TEarlierSaveCommand *EarlierSave = nullptr;
    TPreferencesCommand *Preferences = nullptr;
    TRatingProfilesCommand *RatingProfiles = nullptr;
    TPlayerSearchCommand *PlayerSearch = nullptr;
    TTeamSearchCommand *TeamSearch = nullptr;
    TPlayerDetailsCommand *Details = nullptr;
    TCompareCommand *Compare = nullptr;
    TQuickFilterCommand *QuickFilter = nullptr;
    TSimilarPlayersCommand *FindSimilar = nullptr;
    TSquadCommand *Squad = nullptr;
    TShortlistsCommand *Shortlists = nullptr;
  };

  // session and user must outlive the window. settings: where the window
  // restores its settings from at creation and stores them at close (none:
  // defaults, nothing stored).
  TMainWindow(TGameSession &session, TUserSettings &user, TSettingsStores settings = {},
              QWidget *parent = nullptr);
  ~TMainWindow() override;

  TGameSession &Session() const { return Game; }
  TUserSettings &UserSettings() const { return User; }
  TDialogService &DialogService() { return Dialogs; }
  const TDialogs &Windows() const { return Parts.Windows; }
  const TCommands &Commands() const { return Parts.Commands; }
  TPlayerListModel &PlayerModel() const { return *Parts.PlayerModel; }
  TPlayerListView *ListView() const { return Parts.ListView; }
  TStatusBar *StatusBar() const { return Parts.StatusBar; }
  TQuickFilterBar *QuickFilterBar() const { return Parts.QuickFilterBar; }
  TSimilarPlayersBar *SimilarBar() const { return Parts.SimilarBar; }
  TShortlistsPanel *ShortlistsPanel() const { return Parts.ShortlistsPanel; }
  TRecentSavedGamesMenu *RecentMenu() const { return Parts.RecentMenu; }

  void ShowAbout();

protected:
  void closeEvent(QCloseEvent *event) override;
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dropEvent(QDropEvent *event) override;

private:
  void CreateList();
  void CreateWindows();
  void CreateCommands();
  void CreateMenus();
  void CreateToolBar();
  // The list, the game and date panels and the recent games follow the
  // session.
  void FollowSession();
  // The status bar's profile and earlier-save panels, and what a double
  // click on them opens.
  void FollowActiveState();
  // Window placement, folders, the scout-list option, the column layout,
  // the recent games and the rating profile (window_settings.cpp).
  void RestoreSettings();
  void StoreSettings();

  TGameSession &Game;
  TUserSettings &User;
  TSettingsStores Settings;
  TDialogService Dialogs;
  // What the accessors above hand out, under the same names.
  struct TParts {
    TDialogs Windows;
    TCommands Commands;
    TPlayerListModel *PlayerModel = nullptr;
    TPlayerListView *ListView = nullptr;
    TStatusBar *StatusBar = nullptr;
    TQuickFilterBar *QuickFilterBar = nullptr;
    TSimilarPlayersBar *SimilarBar = nullptr;
    TShortlistsPanel *ShortlistsPanel = nullptr;
    TRecentSavedGamesMenu *RecentMenu = nullptr;
    QToolBar *ToolBar = nullptr;
  } Parts;
  // The stored bounds and where the window was put instead, when they would
  // have stood on no screen (both invalid otherwise).
  struct TPlacement {
    QRect Stored;
    QRect Placed;
  } Placement;
};

} // namespace talvoran
