// A double click on a row: the details window for that row's person.
#include <QItemSelectionModel>

#include "main_window.h"
#include "player_list_model.h"
#include "player_list_view.h"
#include "player_window.h"

namespace talvoran {

void TFfrmMain::FlvPlayersDblClick() {
  // Hook into the details window, which fills itself in ShowPlayer. Only a
  // single selected row has one person to show.
  if (!Windows.Player)
    return;
  const QModelIndexList rows = ListView->selectionModel()->selectedRows();
  if (rows.size() != 1)
    return;
  const TStaffRecord *person = Players->Person(rows.constFirst().row());
  if (person)
    Windows.Player->ShowPlayer(*person);
}

} // namespace talvoran
