// Open: choosing a saved game and loading it with live status and progress.
#include <QFileInfo>

#include <filesystem>

#include "club_dialog.h"
#include "folder_paths.h"
#include "main_window.h"
#include "player_list_model.h"
#include "player_list_view.h"
#include "recent_saved_games_menu.h"
#include "status_bar.h"
#include "text/value_text.h"

#include "player_search_dialog.h"

namespace talvoran {

namespace {

// The saved game's name: the file name without its folder and its last four
// characters (".sav").
QString NameOfSavedGame(const QString &path) {
  const QString file = QFileInfo(path).fileName();
  return file.size() > 4 ? file.chopped(4) : QString();
}

} // namespace

void TMainWindow::OpenSavedGame() {
  const QString path = Parts.DialogService.GetOpenFileName(this, "Open a Saved Game", GameDir,
                                                           "Xel Saved Game (*.sav)");
  if (path.isEmpty())
    return;
  OpenFile(path);
}

void TMainWindow::OpenFile(const QString &path) {
  GameDir = FolderOf(path);

  Parts.PlayerSearchAction->setEnabled(false);
  Parts.TeamSearchAction->setEnabled(false);
  Parts.SaveAction->setEnabled(false);

  Parts.StatusBar->ShowGauge(0);
  Parts.StatusBar->SetPanelText(TStatusBar::GamePanel, "Clearing List");
  // The load blocks the event loop: show the window's new state first.
  repaint();
  Parts.PlayerModel->Clear();
  DetachProgress();

  const TLoadObserver observer{[this](std::string_view status) { ShowLoadStatus(status); },
                               [this](int position) { ShowLoadProgress(position); }};
  const bool loaded = Parts.Database.Load(std::filesystem::path(path.toStdU16String()), observer);
  if (loaded) {
    GameName = NameOfSavedGame(path);
    Parts.StatusBar->SetPanelText(TStatusBar::GamePanel, GameName);
    Parts.StatusBar->ShowPanelText();
    Parts.StatusBar->SetPanelText(TStatusBar::DatePanel,
                                  Codec.ToQString(GameDateToStr(Parts.Database.CurrentDate())));
    Parts.TeamSearchAction->setEnabled(true);
    Parts.PlayerSearchAction->setEnabled(true);
    Parts.ListView->SetEmptyHint("Search for players (Ctrl+P) or list a team (Ctrl+T)");
    Parts.RecentMenu->Add(path);
    if (Parts.Dialogs.PlayerSearch)
      Parts.Dialogs.PlayerSearch->RebuildChoiceLists(Parts.Database);
    if (Parts.Dialogs.Club)
      Parts.Dialogs.Club->RebuildClubList(Parts.Database);
    CompareAfterOpen(true);
    return;
  }

  Parts.DialogService.ShowMessage(this, QMessageBox::Critical, "Open Error",
                                  "An error occured while trying to open the file!",
                                  QString::fromStdString(Parts.Database.ErrorReason()));
  Parts.StatusBar->SetPanelText(TStatusBar::GamePanel, {});
  Parts.StatusBar->ShowPanelText();
  Parts.StatusBar->SetPanelText(TStatusBar::DatePanel, {});
  Parts.ListView->SetEmptyHint("Open a saved game (Ctrl+O)");
  // The choice lists would still hold records of the game the failed load
  // released: rebuilt from the empty database they hold none.
  if (Parts.Dialogs.PlayerSearch)
    Parts.Dialogs.PlayerSearch->RebuildChoiceLists(Parts.Database);
  if (Parts.Dialogs.Club)
    Parts.Dialogs.Club->RebuildClubList(Parts.Database);
  CompareAfterOpen(false);
}

} // namespace talvoran
