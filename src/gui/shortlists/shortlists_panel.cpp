/*
 * Builds the dock's widgets once, then shows whatever its owner passes to SetLists, SetCurrent,
 * SetNotInSave and SetUnreadable. A row displays name and count but carries the bare name in
 * Qt::UserRole, and that is what Current and SetCurrent work with. Choices go back out as
 * CurrentChanged and NotInSaveClicked. The Filling flag, shared by the filling methods and the row
 * handler, keeps the panel's own row changes from being reported.
 */
#include "shortlists/shortlists_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace talvoran {

TShortlistsPanel::TShortlistsPanel(QWidget *parent) : QDockWidget("Shortlists", parent) {
  setObjectName("FdockShortlists");
  setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

  auto *body = new QWidget(this);
  auto *layout = new QVBoxLayout(body);
  layout->setContentsMargins(4, 4, 4, 4);
  ListBox = new QListWidget(body);
  ListBox->setObjectName("FlstShortlists");
  ListBox->setSelectionMode(QAbstractItemView::SingleSelection);
  layout->addWidget(ListBox, 1);

  NotInSave = new QLabel(body);
  NotInSave->setObjectName("FlblNotInSave");
  NotInSave->setTextFormat(Qt::RichText);
  NotInSave->setToolTip("List the entries this saved game does not hold");
  NotInSave->hide();
  connect(NotInSave, &QLabel::linkActivated, this, &TShortlistsPanel::NotInSaveClicked);
  layout->addWidget(NotInSave);
  Unreadable = new QLabel(body);
  Unreadable->setObjectName("FlblUnreadable");
  Unreadable->setWordWrap(true);
  Unreadable->hide();
  layout->addWidget(Unreadable);

  auto *buttons = new QHBoxLayout;
  const auto button = [&](const char *name, const QString &caption) {
    auto *b = new QPushButton(caption, body);
    b->setObjectName(name);
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  NewList = button("FbtnNewShortlist", "&New…");
  RenameList = button("FbtnRenameShortlist", "Rena&me…");
  DeleteList = button("FbtnDeleteShortlist", "De&lete…");
  layout->addLayout(buttons);
  setWidget(body);

  connect(ListBox, &QListWidget::currentRowChanged, this, [this] {
    if (!Filling)
      emit CurrentChanged(Current());
  });
}

void TShortlistsPanel::SetLists(const std::vector<TItem> &items) {
  // Read before clear(), which drops the selection. With {"Wingers", 12} the row reads "Wingers
  // (12)" and its data "Wingers", so a changed count does not lose the selection, while a changed
  // name does.
  const QString current = Current();
  Filling = true;
  ListBox->clear();
  for (const TItem &item : items) {
    auto *row = new QListWidgetItem(QString("%1 (%2)").arg(item.Name).arg(item.Count), ListBox);
    row->setData(Qt::UserRole, item.Name);
  }
  // SetCurrent raises and lowers the flag itself; it is a plain bool, not a counter.
  Filling = false;
  SetCurrent(current);
}

QString TShortlistsPanel::Current() const {
  const QListWidgetItem *item = ListBox->currentItem();
  // An item can be current without being selected; that counts as none.
  return item && item->isSelected() ? item->data(Qt::UserRole).toString() : QString();
}

void TShortlistsPanel::SetCurrent(const QString &name) {
  Filling = true;
  // Clearing first leaves nothing selected when the name is empty or not found.
  ListBox->setCurrentRow(-1);
  for (int row = 0; row < ListBox->count(); ++row)
    if (!name.isEmpty() && ListBox->item(row)->data(Qt::UserRole).toString() == name)
      ListBox->setCurrentRow(row);
  Filling = false;
}

void TShortlistsPanel::SetNotInSave(int count) {
  // The "#" target only makes the text a link, so that linkActivated fires.
  NotInSave->setText(QString("<a href=\"#\">%1 not in this saved game</a>").arg(count));
  NotInSave->setVisible(count > 0);
}

void TShortlistsPanel::SetUnreadable(const QStringList &reasons) {
  Unreadable->setText(reasons.size() == 1
                          ? QString("1 file could not be read")
                          : QString("%1 files could not be read").arg(reasons.size()));
  Unreadable->setToolTip(reasons.join('\n'));
  Unreadable->setVisible(!reasons.isEmpty());
}

} // namespace talvoran
