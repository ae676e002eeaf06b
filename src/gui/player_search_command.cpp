// Player Search: the criteria dialog, then the staged search over every
// player with live status and progress.
#include "main_window.h"

#include "player_list_model.h"
#include "player_list_view.h"
#include "player_search_dialog.h"
#include "progress/progress_list.h"
#include "search/player_search.h"
#include "status_bar.h"

namespace talvoran {

void TMainWindow::SearchPlayers() {
  // A minimum gain can be asked for only when there is a comparison to measure it against.
  if (Parts.Dialogs.PlayerSearch)
    Parts.Dialogs.PlayerSearch->OfferAbilityGain(Parts.Baseline.Progress() != nullptr);
  if (!RunDialog(Parts.Dialogs.PlayerSearch))
    return;
  const TSearchCriteria criteria = Parts.Dialogs.PlayerSearch->Criteria();
  const TProgressFilter gain{Parts.Dialogs.PlayerSearch->MinAbilityGain()};
  Parts.StatusBar->ShowGauge();
  TPlayerSearch search(Parts.Database, Contents());
  // The callbacks are set before Execute runs, so status and position can be shown during the
  // search.
  search.OnStatus = [this](std::string_view status) { ShowSearchStatus(status); };
  search.OnProgress = [this](int position) { ShowSearchProgress(position); };
  ShowResults([&](TListContents &list) {
    search.Execute(criteria);
    // The gain filter runs on the finished result, and only with both a comparison and a minimum
    // gain. A person the comparison does not have is dropped.
    if (const TProgress *progress = Parts.Baseline.Progress(); progress && gain.MinAbilityGain)
      list.Retain([&](const TStaffRecord *person) {
        const TProgressRow *row = progress->Find(*person);
        return row && Passes(gain, *row);
      });
  });
  Parts.StatusBar->ShowPanelText();
  // Counted after ShowResults, so persons removed by the gain filter are not included.
  Parts.StatusBar->SetPanelText(TStatusBar::ResultPanel,
                                QString::number(Contents().Count()) + " Players Found.");
  Parts.ListView->SetEmptyHint("No players match: change the criteria (Ctrl+P)");
}

} // namespace talvoran
