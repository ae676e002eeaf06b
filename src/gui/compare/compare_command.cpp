// Compare: the selected rows' players side by side.
#include <QItemSelectionModel>

#include <algorithm>

#include "app/main_window.h"
#include "compare/compare_window.h"
#include "details/player_window.h"
#include "list/player_list_model.h"
#include "list/player_list_view.h"

namespace talvoran {

void TMainWindow::CompareSelectedPlayers() {
  QModelIndexList rows = Parts.ListView->selectionModel()->selectedRows();
  if (rows.size() < MinCompared || rows.size() > MaxCompared)
    return;
  // Columns in the order the list shows the rows.
  std::sort(rows.begin(), rows.end(),
            [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
  std::vector<const TStaffRecord *> persons;
  for (const QModelIndex &row : rows) {
    const TStaffRecord *person = Parts.PlayerModel->Person(row.row());
    // A team's squad may list staff without playing data: nothing to compare.
    if (person != nullptr && person->Player != nullptr)
      persons.push_back(person);
  }
  if (persons.size() < static_cast<std::size_t>(rows.size())) {
    Parts.DialogService.ShowMessage(this, QMessageBox::Information, windowTitle(),
                                    "Only players can be compared.");
    return;
  }

  if (!Parts.CompareWindow) {
    Parts.CompareWindow = new TCompareWindow(this, Settings.Program.get());
    connect(Parts.CompareWindow, &TCompareWindow::DetailsRequested, this,
            [this](const TStaffRecord *person) {
              if (Parts.Dialogs.Player && person)
                Parts.Dialogs.Player->ShowPlayer(*person);
            });
  }
  // Centred over this window at the size it keeps (CentreDialog would fit it
  // to its contents first).
  QRect frame(QPoint(), Parts.CompareWindow->size());
  frame.moveCenter(frameGeometry().center());
  Parts.CompareWindow->move(frame.topLeft());
  Parts.CompareWindow->ShowPlayers(persons, Parts.Database.CurrentDate(), RatingScheme());
}

} // namespace talvoran
