/*
 * Ties the filter bar to the player list and the status bar's result panel. A text typed in the
 * bar narrows the model's rows and puts a count in the panel; an emptied one brings back the
 * panel's earlier text. A model reset drops the filter and that kept text.
 */
#include "list/quick_filter_command.h"

#include <QAction>

#include "app/status_bar.h"
#include "common/action.h"
#include "list/player_list_model.h"
#include "list/player_list_view.h"
#include "list/quick_filter_bar.h"

namespace talvoran {

TQuickFilterCommand::TQuickFilterCommand(TPlayerListView &list, TQuickFilterBar &bar,
                                         TStatusBar &status)
    : QObject(&list), List(list), Bar(bar), Status(status) {
  FilterAction = MakeAction(this,
                            {.Name = "FactQuickFilter",
                             .Text = "&Quick Filter",
                             .Hint = "Show only the rows whose name, club, nation or position "
                                     "contains a text",
                             .Shortcuts = {QKeySequence("Ctrl+F")},
                             .Enabled = false},
                            [this] { ShowQuickFilter(); });
  connect(&Bar, &TQuickFilterBar::TextChanged, this, &TQuickFilterCommand::FilterList);
  connect(&Bar, &TQuickFilterBar::Closed, this, [this] { List.setFocus(Qt::OtherFocusReason); });
  // The model is taken here once, so the view must have it before this object is built.
  connect(List.PlayerModel(), &QAbstractItemModel::modelReset, this,
          &TQuickFilterCommand::DropQuickFilter);
}

void TQuickFilterCommand::ShowQuickFilter() {
  if (List.PlayerModel()->Contents().Count() == 0)
    return;
  List.PlayerModel()->PrepareFilter();
  Bar.Open();
}

void TQuickFilterCommand::FilterList(const QString &text) {
  TPlayerListModel &model = *List.PlayerModel();
  // Saved only on the step from unfiltered to filtered; at a later keystroke the panel already
  // reads, say, "12 of 340 Players".
  if (!model.Filtering() && !text.isEmpty())
    UnfilteredResultText = Status.PanelText(TStatusBar::ResultPanel);
  model.SetFilterText(text);
  Status.SetPanelText(
      TStatusBar::ResultPanel,
      model.Filtering()
          ? QString("%1 of %2 Players").arg(model.rowCount()).arg(model.Contents().Count())
          : UnfilteredResultText);
  // The rows around the current one stay in sight; without one, the list
  // starts from the top.
  if (List.currentIndex().isValid())
    List.scrollTo(List.currentIndex());
  else
    List.scrollToTop();
}

void TQuickFilterCommand::DropQuickFilter() {
  // Reset blocks the edit's signal, so FilterList does not run and put the old result text back.
  Bar.Reset();
  UnfilteredResultText.clear();
  FilterAction->setEnabled(List.PlayerModel()->rowCount() > 0);
}

} // namespace talvoran
