// Team Search: the squad of one club, chosen in the club chooser.
#include "app/main_window.h"
#include "app/status_bar.h"
#include "list/player_list_model.h"
#include "list/player_list_view.h"
#include "results/list_contents.h"
#include "team/club_dialog.h"

namespace talvoran {

void TMainWindow::SearchTeam() {
  if (!RunDialog(Parts.Dialogs.Club))
    return;
  const TClubRecord *club = Parts.Dialogs.Club->SelectedClub();
  if (!club)
    return;

  ShowResults([&](TListContents &contents) {
    Parts.StatusBar->SetPanelText(TStatusBar::ResultPanel,
                                  Codec.ToQString(club->ShortName.View()) +
                                      ", Reputation: " + QString::number(club->Reputation));
    // A squad member without playing data is listed too, with empty player
    // cells.
    contents.AddSquad(*club);
  });
  Parts.StatusBar->RepaintNow();
  Parts.ListView->SetEmptyHint("No one in this club's squad: choose another club (Ctrl+T)");
}

} // namespace talvoran
