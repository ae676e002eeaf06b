// TFfrmMain: the main window, where every command starts. It owns the loaded
// saved game (FcdData) and the result list model, shows the results in
// FlvPlayers with the status bar FstbStatus under them, and hosts Open, Save,
// Player Search, Team Search, Preferences, About and Exit as actions shared
// by the menu and the tool bar FtbActions.
//
// The other four windows are created after it and handed over with
// SetWindows; it shows them modally, centred over itself.
#pragma once

#include <QMainWindow>
#include <QString>

#include <string_view>

#include "ansi_codec.h"
#include "data/database.h"
#include "dialog_service.h"
#include "settings_store.h"

class QAction;
class QDialog;
class QToolBar;

namespace talvoran {

class TFfrmOptions;
class TFfrmPSearch;
class TFfrmClub;
class TFfrmPlayer;
class TListContents;
class TPlayerListModel;
class TPlayerListView;
class TStatusBar;

class TFfrmMain : public QMainWindow {
  Q_OBJECT
public:
  struct TWindows {
    TFfrmOptions *Options = nullptr;
    TFfrmPSearch *PSearch = nullptr;
    TFfrmClub *Club = nullptr;
    TFfrmPlayer *Player = nullptr;
  };

  // settings: where the window restores its settings from at creation and
  // stores them at close (none: defaults, nothing stored).
  explicit TFfrmMain(QWidget *parent = nullptr, TSettingsStores settings = {});
  ~TFfrmMain() override;

  void SetWindows(const TWindows &windows) { Windows = windows; }
  const TWindows &OtherWindows() const { return Windows; }

  // Fields shared with the commands.
  bool Interested = false; // write scout lists with the interested filter
  QString GameDir;         // start folder of the open dialog
  QString SaveDir;         // start folder of the save dialog
  QString GameName;        // name of the loaded saved game

  TXelDatabase &FcdData() { return Database; }
  const TXelDatabase &FcdData() const { return Database; }
  TListContents &Contents();
  TPlayerListModel &Model() { return *Players; }
  TPlayerListView *FlvPlayers() const { return ListView; }
  TStatusBar *FstbStatus() const { return StatusBar; }
  TDialogService &Dialogs() { return DialogService; }

  QAction *FacOpen() const { return ActOpen; }
  QAction *FactSave() const { return ActSave; }
  QAction *FactPlayerSearch() const { return ActPlayerSearch; }
  QAction *FactTeamSearch() const { return ActTeamSearch; }

  // Moves dialog so that it stands centred over this window.
  void CentreDialog(QDialog &dialog) const;

  // Commands.
  void FacOpenExecute();
  // Opens path as FacOpenExecute does after its file dialog (also used for a
  // saved game named on the command line or dropped on the window).
  void OpenFile(const QString &path);
  void FactSaveExecute();
  void FactPlayerSearchExecute();
  void FactTeamSearchExecute();
  void FmnuiPreferencesClick();
  void FlvPlayersDblClick();
  void FmnuiAboutClick();
  void FmnuiExitClick();

  // Status and progress of the load and the search: panel 0 and the gauge
  // of panel 1, painted at once.
  void FcdDataStatus(std::string_view status);
  void FcdDataProgress(int position);
  void psSearchStatus(std::string_view status);
  void psSearchProgress(int position);

protected:
  void closeEvent(QCloseEvent *event) override;
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dropEvent(QDropEvent *event) override;

private:
  void CreateActions();
  void CreateMenus();
  void CreateToolBar();
  // Window placement, folders, the scout-list option and the column layout
  // (read at creation, written at close).
  void RestoreSettings();
  void StoreSettings();

  TSettingsStores Settings;
  TXelDatabase Database;
  TDialogService DialogService;
  TAnsiCodec Codec;
  TWindows Windows;
  TPlayerListModel *Players = nullptr;
  TPlayerListView *ListView = nullptr;
  TStatusBar *StatusBar = nullptr;
  QToolBar *ToolBar = nullptr;
  QAction *ActOpen = nullptr;
  QAction *ActSave = nullptr;
  QAction *ActPlayerSearch = nullptr;
  QAction *ActTeamSearch = nullptr;
};

} // namespace talvoran
