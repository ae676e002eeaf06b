// Team Search: the squad of one club, chosen in the club chooser.
#include "club_dialog.h"
#include "main_window.h"
#include "player_list_model.h"
#include "player_list_view.h"
#include "results/list_contents.h"
#include "status_bar.h"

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
