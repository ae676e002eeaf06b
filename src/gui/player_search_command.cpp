// Player Search: the criteria dialog, then the staged search over every
// player with live status and progress.
#include "main_window.h"

#include "player_list_model.h"
#include "player_search_dialog.h"
#include "search/player_search.h"
#include "status_bar.h"

namespace talvoran {

void TMainWindow::SearchPlayers() {
  if (!Parts.Dialogs.PlayerSearch)
    return;
  TPlayerSearchDialog &dialog = *Parts.Dialogs.PlayerSearch;
  CentreDialog(dialog);
  if (dialog.exec() != QDialog::Accepted)
    return;
  Parts.StatusBar->ShowGauge();
  TPlayerSearch search(Parts.Database, Parts.PlayerModel->Contents());
  search.OnStatus = [this](const void *, std::string_view status) { ShowSearchStatus(status); };
  search.OnProgress = [this](const void *, int position) { ShowSearchProgress(position); };
  Parts.StatusBar->SetPanelText(TStatusBar::GamePanel, "Clearing List");
  Parts.StatusBar->RepaintNow();
  Parts.PlayerModel->Clear();
  search.Execute(dialog.Criteria());
  Parts.PlayerModel->UpdateRowCount();
  const int found = Parts.PlayerModel->Contents().Count();
  Parts.StatusBar->SetPanelText(TStatusBar::GamePanel, GameName);
  Parts.StatusBar->ShowPanelText();
  Parts.StatusBar->SetPanelText(TStatusBar::ResultPanel,
                                QString::number(found) + " Players Found.");
  Parts.SaveAction->setEnabled(found > 0);
}

} // namespace talvoran
