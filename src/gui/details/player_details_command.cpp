#include "details/player_details_command.h"

#include <QAction>
#include <QItemSelectionModel>

#include <algorithm>

#include "common/action.h"
#include "details/player_window.h"
#include "list/player_list_model.h"
#include "list/player_list_view.h"

namespace talvoran {

namespace {

// Whether the selection is exactly one row, from its ranges: listing every
// selected row on each change would be slow after selecting a long list.
bool OneRowSelected(const QItemSelectionModel &selection) {
  const QItemSelection ranges = selection.selection();
  if (ranges.isEmpty())
    return false;
  const int row = ranges.constFirst().top();
  return std::all_of(ranges.cbegin(), ranges.cend(), [row](const QItemSelectionRange &range) {
    return range.top() == row && range.bottom() == row;
  });
}

} // namespace

TPlayerDetailsCommand::TPlayerDetailsCommand(TPlayerListView &list, TPlayerWindow &window)
    : QObject(&list), List(list), Window(window) {
  // Enter does what the double click does.
  DetailsAction =
      MakeAction(this,
                 {.Name = "FactDetails",
                  .Text = "Details",
                  .Shortcuts = {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
                  .ShortcutContext = Qt::WidgetShortcut},
                 [this] { ShowPlayerDetails(); });
  List.AddRowAction(DetailsAction);
  connect(&List, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex &) { ShowPlayerDetails(); });
  const auto update = [this] { DetailsAction->setEnabled(OneRowSelected(*List.selectionModel())); };
  connect(List.selectionModel(), &QItemSelectionModel::selectionChanged, this, update);
  connect(List.model(), &QAbstractItemModel::modelReset, this, update);
  update();
}

void TPlayerDetailsCommand::ShowPlayerDetails() {
  // Only a single selected row has one person to show.
  const QModelIndexList rows = List.selectionModel()->selectedRows();
  if (rows.size() != 1)
    return;
  if (const TStaffRecord *person = List.PlayerModel()->Person(rows.constFirst().row()))
    Window.ShowPlayer(*person);
}

} // namespace talvoran
