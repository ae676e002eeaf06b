// Player Search: the criteria dialog, then the staged search over every
// player with live status and progress.
#include "main_window.h"

#include "player_list_model.h"
#include "player_search_dialog.h"
#include "search/player_search.h"
#include "status_bar.h"

namespace talvoran {

void TFfrmMain::FactPlayerSearchExecute() {
  if (!Windows.PSearch)
    return;
  TFfrmPSearch &dialog = *Windows.PSearch;
  CentreDialog(dialog);
  if (dialog.exec() != QDialog::Accepted)
    return;
  StatusBar->ShowGauge();
  TPlayerSearch search(Database, Players->Contents());
  search.OnStatus = [this](const void *, std::string_view status) { psSearchStatus(status); };
  search.OnProgress = [this](const void *, int position) { psSearchProgress(position); };
  StatusBar->SetPanelText(0, "Clearing List");
  StatusBar->RepaintNow();
  Players->Clear();
  search.Execute(dialog.Criteria());
  Players->UpdateRowCount();
  const int found = Players->Contents().Count();
  StatusBar->SetPanelText(0, GameName);
  StatusBar->ShowPanelText();
  StatusBar->SetPanelText(1, QString::number(found) + " Players Found.");
  ActSave->setEnabled(found > 0);
}

} // namespace talvoran
