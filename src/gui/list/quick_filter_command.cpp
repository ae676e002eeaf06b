// The quick filter: Ctrl+F shows a one-line filter above the result list, and
// typing narrows the rows shown to the persons whose name, club, nation or
// position contains the text.
#include <QAction>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/main_window.h"
#include "app/status_bar.h"
#include "list/player_list_model.h"
#include "list/player_list_view.h"
#include "list/quick_filter_bar.h"

namespace talvoran {

void TMainWindow::CreateQuickFilter() {
  auto *centre = new QWidget(this);
  centre->setObjectName("FpnlList");
  auto *layout = new QVBoxLayout(centre);
  // Without the bar the list fills the centre exactly as on its own.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Parts.QuickFilterBar = new TQuickFilterBar(centre);
  Parts.QuickFilterBar->hide();
  layout->addWidget(Parts.QuickFilterBar);
  layout->addWidget(Parts.ListView, 1);
  setCentralWidget(centre);

  Parts.QuickFilterAction = new QAction("&Quick Filter", this);
  Parts.QuickFilterAction->setObjectName("FactQuickFilter");
  Parts.QuickFilterAction->setShortcut(QKeySequence("Ctrl+F"));
  Parts.QuickFilterAction->setShortcutContext(Qt::WindowShortcut);
  Parts.QuickFilterAction->setStatusTip("Show only the rows whose name, club, nation or "
                                        "position contains a text");
  Parts.QuickFilterAction->setEnabled(false);
  connect(Parts.QuickFilterAction, &QAction::triggered, this, &TMainWindow::ShowQuickFilter);

  connect(Parts.QuickFilterBar, &TQuickFilterBar::TextChanged, this, &TMainWindow::FilterList);
  connect(Parts.QuickFilterBar, &TQuickFilterBar::Closed, this,
          [this] { Parts.ListView->setFocus(Qt::OtherFocusReason); });
  connect(Parts.PlayerModel, &QAbstractItemModel::modelReset, this, &TMainWindow::DropQuickFilter);
}

void TMainWindow::ShowQuickFilter() {
  if (Parts.PlayerModel->Contents().Count() == 0)
    return;
  Parts.PlayerModel->PrepareFilter();
  Parts.QuickFilterBar->Open();
}

void TMainWindow::FilterList(const QString &text) {
  TPlayerListModel &model = *Parts.PlayerModel;
  if (!model.Filtering() && !text.isEmpty())
    UnfilteredResultText = Parts.StatusBar->PanelText(TStatusBar::ResultPanel);
  model.SetFilterText(text);
  Parts.StatusBar->SetPanelText(
      TStatusBar::ResultPanel,
      model.Filtering()
          ? QString("%1 of %2 Players").arg(model.rowCount()).arg(model.Contents().Count())
          : UnfilteredResultText);
  Parts.SaveAction->setEnabled(model.rowCount() > 0);
  // The rows around the current one stay in sight; without one, the list
  // starts from the top.
  if (Parts.ListView->currentIndex().isValid())
    Parts.ListView->scrollTo(Parts.ListView->currentIndex());
  else
    Parts.ListView->scrollToTop();
}

void TMainWindow::DropQuickFilter() {
  Parts.QuickFilterBar->Reset();
  UnfilteredResultText.clear();
  Parts.QuickFilterAction->setEnabled(Parts.PlayerModel->Contents().Count() > 0);
}

} // namespace talvoran
