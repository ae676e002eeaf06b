#include "compare/compare_command.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QWidget>

#include <algorithm>

#include "app/game_session.h"
#include "common/action.h"
#include "compare/compare_window.h"
#include "details/player_window.h"
#include "dialogs/dialog_service.h"
#include "list/player_list_model.h"
#include "list/player_list_view.h"

namespace talvoran {

namespace {

// The number of selected rows, from the ranges: listing every selected row
// on each change would be slow after selecting a long list.
int SelectedRowCount(const QItemSelectionModel &selection) {
  int rows = 0;
  for (const QItemSelectionRange &range : selection.selection())
    rows += range.height();
  return rows;
}

} // namespace

TCompareCommand::TCompareCommand(const TGameSession &session, TPlayerListView &list,
                                 TPlayerWindow &details, TDialogService &dialogs,
                                 QSettings *settings, QWidget &window)
    : QObject(&window), Session(session), List(list), Details(details), Dialogs(dialogs),
      Settings(settings), Owner(window) {
  CompareAction =
      MakeAction(this,
                 {.Name = "FactCompare",
                  .Text = "Co&mpare",
                  .Hint = "Compare the selected players side by side",
                  .Icon = ThemeIcon("view-split-left-right", QStyle::SP_FileDialogListView),
                  .Shortcuts = {QKeySequence("Ctrl+M")}},
                 [this] { CompareSelectedPlayers(); });
  List.AddRowAction(CompareAction);
  const auto update = [this] {
    const int rows = SelectedRowCount(*List.selectionModel());
    const bool enabled = rows >= MinCompared && rows <= MaxCompared;
    CompareAction->setEnabled(enabled);
    // A disabled command says what it needs.
    CompareAction->setToolTip(
        enabled
            ? CompareAction->statusTip()
            : QString("Select %1 to %2 players to compare them").arg(MinCompared).arg(MaxCompared));
  };
  connect(List.selectionModel(), &QItemSelectionModel::selectionChanged, this, update);
  connect(List.model(), &QAbstractItemModel::modelReset, this, update);
  update();
}

void TCompareCommand::CompareSelectedPlayers() {
  QModelIndexList rows = List.selectionModel()->selectedRows();
  if (rows.size() < MinCompared || rows.size() > MaxCompared)
    return;
  // Columns in the order the list shows the rows.
  std::sort(rows.begin(), rows.end(),
            [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
  std::vector<const TStaffRecord *> persons;
  for (const QModelIndex &row : rows) {
    const TStaffRecord *person = List.PlayerModel()->Person(row.row());
    // A team's squad may list staff without playing data: nothing to compare.
    if (person != nullptr && person->Player != nullptr)
      persons.push_back(person);
  }
  if (persons.size() < static_cast<std::size_t>(rows.size())) {
    Dialogs.ShowMessage(&Owner, QMessageBox::Information, Owner.windowTitle(),
                        "Only players can be compared.");
    return;
  }

  if (!CompareWindow) {
    CompareWindow = new TCompareWindow(&Owner, Settings);
    connect(CompareWindow, &TCompareWindow::DetailsRequested, this,
            [this](const TStaffRecord *person) {
              if (person)
                Details.ShowPlayer(*person);
            });
  }
  // Centred over the window at the size it keeps (CentreDialog would fit it
  // to its contents first).
  QRect frame(QPoint(), CompareWindow->size());
  frame.moveCenter(Owner.frameGeometry().center());
  CompareWindow->move(frame.topLeft());
  CompareWindow->ShowPlayers(persons, Session.Database().CurrentDate(), Session.Ratings().Scheme());
}

} // namespace talvoran
