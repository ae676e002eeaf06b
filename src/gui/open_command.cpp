// Open: choosing a saved game and loading it with live status and progress.
#include <QFile>
#include <QFileInfo>

#include "club_dialog.h"
#include "folder_paths.h"
#include "main_window.h"
#include "player_list_model.h"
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

void TFfrmMain::FacOpenExecute() {
  const QString path =
      DialogService.GetOpenFileName(this, "Open a Saved Game", GameDir, "Xel Saved Game (*.sav)");
  if (path.isEmpty())
    return;
  OpenFile(path);
}

void TFfrmMain::OpenFile(const QString &path) {
  GameDir = FolderOf(path);
  Database.Filename = QFile::encodeName(path).toStdString();

  ActPlayerSearch->setEnabled(false);
  ActTeamSearch->setEnabled(false);
  ActSave->setEnabled(false);

  StatusBar->ShowGauge(0);
  StatusBar->SetPanelText(0, "Clearing List");
  // The load blocks the event loop: show the window's new state first.
  repaint();
  Players->Clear();

  if (Database.Load()) {
    GameName = NameOfSavedGame(path);
    StatusBar->SetPanelText(0, GameName);
    StatusBar->ShowPanelText();
    StatusBar->SetPanelText(2, Codec.ToQString(GameDateToStr(Database.CurrentDate())));
    ActTeamSearch->setEnabled(true);
    ActPlayerSearch->setEnabled(true);
    if (Windows.PSearch)
      Windows.PSearch->RebuildChoiceLists(Database);
    if (Windows.Club)
      Windows.Club->RebuildClubList(Database);
    return;
  }

  DialogService.ShowMessage(this, QMessageBox::Critical, "Open Error",
                            "An error occured while trying to open the file!",
                            QString::fromStdString(Database.ErrorReason()));
  Database.Release();
  StatusBar->SetPanelText(0, {});
  StatusBar->ShowPanelText();
  StatusBar->SetPanelText(2, {});
  // The choice lists would still hold records of the game just released:
  // rebuilt from the empty database they hold none.
  if (Windows.PSearch)
    Windows.PSearch->RebuildChoiceLists(Database);
  if (Windows.Club)
    Windows.Club->RebuildClubList(Database);
}

} // namespace talvoran
