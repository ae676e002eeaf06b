/*
 * Keeps one list column and one menu action in step with the club the user has chosen. The
 * session's signals for an opened game, a closed game and changed ratings all lead to Follow,
 * which looks the club up and either installs a new fit or takes the column away. ShowDepth does
 * its own lookup instead of relying on what Follow found.
 */
#include "squad/squad_command.h"

#include <QAction>
#include <QWidget>

#include "app/game_session.h"
#include "common/action.h"
#include "common/ansi_codec.h"
#include "dialogs/dialog_placement.h"
#include "list/player_list_model.h"
#include "list/player_list_view.h"
#include "settings/user_settings.h"
#include "squad/my_club.h"
#include "squad/squad_depth_dialog.h"

namespace talvoran {

TSquadCommand::TSquadCommand(TGameSession &session, const TUserSettings &settings,
                             TPlayerListView &list, QWidget &window)
    : QObject(&window), Session(session), Settings(settings), List(list), Window(window),
      FitColumns(session.Results()) {
  ShowDepthAction = MakeAction(this,
                               {.Name = "FactSquadDepth",
                                .Text = "Squad &Depth\u2026",
                                .Hint = "List your club's players per position class",
                                .Enabled = false},
                               [this] { ShowDepth(); });
  connect(&Session, &TGameSession::GameOpened, this, &TSquadCommand::Follow);
  connect(&Session, &TGameSession::GameClosed, this, &TSquadCommand::Follow);
  connect(&Session, &TGameSession::RatingsChanged, this, &TSquadCommand::Follow);
}

const TClubRecord *TSquadCommand::MyClub() const {
  const TMyClub &chosen = Settings.MyClub();
  if (!chosen.Chosen() || !Session.GameOpen())
    return nullptr;
  // The name is encoded to ANSI first, the form in which the club records hold theirs.
  return FindMyClub(Session.Database().Clubs(), chosen.Place,
                    TAnsiCodec().FromQString(chosen.ShortName));
}

void TSquadCommand::Follow() {
  TPlayerListModel &model = *List.PlayerModel();
  const TClubRecord *club = MyClub();
  ShowDepthAction->setEnabled(club != nullptr);
  if (!club) {
    model.RemoveColumns(FitColumns);
    FitColumns.SetFit(std::nullopt);
    return;
  }
  // The fit is replaced before the model is told, so whatever it reads in response is already the
  // new one. Checking HasColumns keeps a repeated signal from adding the column twice.
  FitColumns.SetFit(TSquadFit(Session.Ratings(), *club));
  if (model.HasColumns(FitColumns))
    model.ColumnsChanged(FitColumns);
  else
    model.AddColumns(FitColumns);
}

void TSquadCommand::ShowDepth() {
  const TClubRecord *club = MyClub();
  if (!club)
    return;
  // Made once and then reused; the window is its parent and deletes it.
  if (!Dialog)
    Dialog = new TSquadDepthDialog(&Window);
  Dialog->ShowDepth(Session.Ratings(), *club, Session.Results().NumberFormat());
  RunCentred(*Dialog, Window);
}

} // namespace talvoran
