/*
 * Offers the player search as an action and carries one search from the dialog to the result list.
 * The constructor ties the action's enabled state and the dialog's choice lists to the session's
 * signals, so that the record pointers in those lists follow the game that is open. A search takes
 * its criteria from the accepted dialog, lets TPlayerSearch fill the session's results, thins them
 * by ability gain where an earlier save allows it, and then reports the count. Cancelling the
 * dialog touches neither the results nor the status bar.
 */
#include "search/player_search_command.h"

#include <QAction>
#include <QWidget>

#include "app/game_session.h"
#include "app/status_bar.h"
#include "common/action.h"
#include "dialogs/dialog_placement.h"
#include "list/player_list_view.h"
#include "progress/progress_list.h"
#include "search/player_search.h"
#include "search/player_search_dialog.h"
#include "search/show_results.h"

namespace talvoran {

TPlayerSearchCommand::TPlayerSearchCommand(TGameSession &session, TPlayerSearchDialog &dialog,
                                           TStatusBar &status, TPlayerListView &list,
                                           QWidget &window)
    : QObject(&window), Session(session), Dialog(dialog), Status(status), List(list),
      Window(window) {
  SearchAction = MakeAction(this,
                            {.Name = "FactPlayerSearch",
                             .Text = "&Player Search",
                             .Hint = "Search for a player",
                             .Icon = ThemeIcon("edit-find", QStyle::SP_FileDialogContentsView),
                             .Shortcuts = {QKeySequence("Ctrl+P")},
                             .Enabled = false},
                            [this] { SearchPlayers(); });
  // Asks the session again instead of assuming: after a failed open the action comes back only if
  // a game is still open.
  const auto enable = [this] { SearchAction->setEnabled(Session.GameOpen()); };
  connect(&Session, &TGameSession::OpenStarted, this, [this] { SearchAction->setEnabled(false); });
  connect(&Session, &TGameSession::OpenFailed, this, enable);
  connect(&Session, &TGameSession::GameClosed, this, enable);
  connect(&Session, &TGameSession::GameOpened, this, enable);
  // The choice lists hold records of the game: rebuilt from each new one.
  const auto rebuild = [this] { Dialog.RebuildChoiceLists(Session.Database()); };
  connect(&Session, &TGameSession::GameOpened, this, rebuild);
  connect(&Session, &TGameSession::GameClosed, this, rebuild);
}

void TPlayerSearchCommand::SearchPlayers() {
  // Done before the dialog opens; MinAbilityGain() reads a hidden box as no minimum.
  Dialog.OfferAbilityGain(Session.EarlierSave().Development() != nullptr);
  if (!RunCentred(Dialog, Window))
    return;
  const TSearchCriteria criteria = Dialog.Criteria();
  const TProgressFilter gain{Dialog.MinAbilityGain()};
  Status.ShowGauge();
  ShowResults(Session, Status, [&](TListContents &list) {
    TPlayerSearch search(Session.Database(), list);
    const TLoadObserver report = Status.LoadObserver();
    search.OnStatus = report.OnStatus;
    search.OnProgress = report.OnProgress;
    search.Execute(criteria);
    // A ticked minimum of 0 still filters, and a player without a row in the development is
    // dropped whatever the minimum.
    if (const TProgress *development = Session.EarlierSave().Development();
        development && gain.MinAbilityGain)
      list.Retain([&](const TStaffRecord *person) {
        const TProgressRow *row = development->Find(*person);
        return row && Passes(gain, *row);
      });
  });
  Status.ShowPanelText();
  Status.SetPanelText(TStatusBar::ResultPanel,
                      QString::number(Session.Results().Count()) + " Players Found.");
  List.SetEmptyHint("No players match: change the criteria (Ctrl+P)");
}

} // namespace talvoran
