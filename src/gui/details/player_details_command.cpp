// Details (a double click on a row, Enter, or the rows' pop-up menu): the
// details window for the person of the one selected row.
#include <QItemSelectionModel>

#include "app/main_window.h"
#include "details/player_window.h"
#include "list/player_list_model.h"
#include "list/player_list_view.h"

namespace talvoran {

void TMainWindow::ShowPlayerDetails() {
  // Only a single selected row has one person to show.
  if (!Parts.Dialogs.Player)
    return;
  const QModelIndexList rows = Parts.ListView->selectionModel()->selectedRows();
  if (rows.size() != 1)
    return;
  const TStaffRecord *person = Parts.PlayerModel->Person(rows.constFirst().row());
  if (person)
    Parts.Dialogs.Player->ShowPlayer(*person);
}

} // namespace talvoran
