/*
 * Runs the club chooser and puts the chosen club's squad into the session's results. Session
 * signals drive the rest: they switch the action on and off and refill the chooser, whose entries
 * point at records of the session's database.
 */
#include "team/team_search_command.h"

#include <QAction>
#include <QWidget>

#include "app/game_session.h"
#include "app/status_bar.h"
#include "common/action.h"
#include "common/ansi_codec.h"
#include "dialogs/dialog_placement.h"
#include "list/player_list_view.h"
#include "search/show_results.h"
#include "team/club_dialog.h"

namespace talvoran {

TTeamSearchCommand::TTeamSearchCommand(TGameSession &session, TClubDialog &dialog,
                                       TStatusBar &status, TPlayerListView &list, QWidget &window)
    : QObject(&window), Session(session), Dialog(dialog), Status(status), List(list),
      Window(window) {
  SearchAction =
      MakeAction(this,
                 {.Name = "FactTeamSearch",
                  .Text = "&Team Search",
                  .Hint = "List the players of a team",
                  .Icon = ThemeIcon("x-office-address-book", QStyle::SP_FileDialogDetailedView),
                  .Shortcuts = {QKeySequence("Ctrl+T")},
                  .Enabled = false},
                 [this] { SearchTeam(); });
  // Asks the session instead of assuming an answer, so one handler serves for a failed open, a
  // close and a successful open alike.
  const auto enable = [this] { SearchAction->setEnabled(Session.GameOpen()); };
  // Switched off for the length of the loading; GameOpened or OpenFailed sets it again.
  connect(&Session, &TGameSession::OpenStarted, this, [this] { SearchAction->setEnabled(false); });
  connect(&Session, &TGameSession::OpenFailed, this, enable);
  connect(&Session, &TGameSession::GameClosed, this, enable);
  connect(&Session, &TGameSession::GameOpened, this, enable);
  // The club list holds records of the game: rebuilt from each new one.
  const auto rebuild = [this] { Dialog.RebuildClubList(Session.Database()); };
  // Runs after the enabling above, as slots are called in the order of connection, but within the
  // same signal.
  connect(&Session, &TGameSession::GameOpened, this, rebuild);
  connect(&Session, &TGameSession::GameClosed, this, rebuild);
}

void TTeamSearchCommand::SearchTeam() {
  if (!RunCentred(Dialog, Window))
    return;
  // The dialog can be accepted with text that names no club; the results and the status text then
  // stay as they were.
  const TClubRecord *club = Dialog.SelectedClub();
  if (!club)
    return;
  ShowResults(Session, Status, [&](TListContents &contents) {
    Status.SetPanelText(TStatusBar::ResultPanel,
                        TAnsiCodec().ToQString(club->ShortName.View()) +
                            ", Reputation: " + QString::number(club->Reputation));
    // A squad member without playing data is listed too, with empty player
    // cells.
    contents.AddSquad(*club);
  });
  Status.RepaintNow();
  // Set on each completed search, because the hint names this command's own way out of an empty
  // list.
  List.SetEmptyHint("No one in this club's squad: choose another club (Ctrl+T)");
}

} // namespace talvoran
