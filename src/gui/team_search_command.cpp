// Team Search: the squad of one club, chosen in the club chooser.
#include "club_dialog.h"
#include "main_window.h"
#include "player_list_model.h"
#include "status_bar.h"

namespace talvoran {

void TFfrmMain::FactTeamSearchExecute() {
  if (!Windows.Club)
    return;
  TFfrmClub &chooser = *Windows.Club;
  CentreDialog(chooser);
  if (chooser.exec() != QDialog::Accepted)
    return;
  const TClubRecord *club = chooser.SelectedClub();
  if (!club)
    return;

  StatusBar->SetPanelText(0, "Clearing List");
  StatusBar->RepaintNow();
  Players->Clear();

  StatusBar->SetPanelText(1, Codec.ToQString(club->ShortName.View()) +
                                 ", Reputation: " + QString::number(club->Reputation));
  // Every filled slot, in slot order; a squad member without playing data is
  // listed too, with empty player cells.
  for (const TStaffRecord *person : club->Squad)
    if (person)
      Players->Contents().Add(person);
  Players->UpdateRowCount();
  StatusBar->SetPanelText(0, GameName);
  StatusBar->RepaintNow();
  ActSave->setEnabled(Players->Contents().Count() > 0);
}

} // namespace talvoran
