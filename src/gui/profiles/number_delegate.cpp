/*
 * Makes the spin box that edits a table cell and measures the width it needs, both from the same
 * range; moving the value between cell and editor is left to the base class.
 */
#include "profiles/number_delegate.h"

#include <QSpinBox>

namespace talvoran {

TNumberDelegate::TNumberDelegate(int lowest, int highest, QObject *parent)
    : QStyledItemDelegate(parent), Lowest(lowest), Highest(highest) {}

QWidget *TNumberDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                       const QModelIndex &) const {
  auto *editor = new QSpinBox(parent);
  editor->setObjectName("FspeCellEditor");
  editor->setFrame(false);
  editor->setRange(Lowest, Highest);
  editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return editor;
}

int TNumberDelegate::EditorWidth(const QWidget &view) const {
  // The spin box works its smallest width out of its range's texts.
  QSpinBox probe;
  // Frame and range are set as in createEditor, because the width depends on them.
  probe.setFont(view.font());
  probe.setFrame(false);
  probe.setRange(Lowest, Highest);
  return probe.minimumSizeHint().width();
}

} // namespace talvoran
