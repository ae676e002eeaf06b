// Team Search: the squad of one club, chosen in the club chooser.
#include "club_dialog.h"
#include "main_window.h"
#include "player_list_model.h"
#include "status_bar.h"

namespace talvoran {

void TMainWindow::SearchTeam() {
  if (!Parts.Dialogs.Club)
    return;
  TClubDialog &chooser = *Parts.Dialogs.Club;
  CentreDialog(chooser);
  if (chooser.exec() != QDialog::Accepted)
    return;
  const TClubRecord *club = chooser.SelectedClub();
  if (!club)
    return;

  Parts.StatusBar->SetPanelText(TStatusBar::GamePanel, "Clearing List");
  Parts.StatusBar->RepaintNow();
  Parts.PlayerModel->Clear();

  Parts.StatusBar->SetPanelText(TStatusBar::ResultPanel,
                                Codec.ToQString(club->ShortName.View()) +
                                    ", Reputation: " + QString::number(club->Reputation));
  // Every filled slot, in slot order; a squad member without playing data is
  // listed too, with empty player cells.
  for (const TStaffRecord *person : club->Squad)
    if (person)
      Parts.PlayerModel->Contents().Add(person);
  Parts.PlayerModel->UpdateRowCount();
  Parts.StatusBar->SetPanelText(TStatusBar::GamePanel, GameName);
  Parts.StatusBar->RepaintNow();
  Parts.SaveAction->setEnabled(Parts.PlayerModel->Contents().Count() > 0);
}

} // namespace talvoran
