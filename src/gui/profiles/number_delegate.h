// TNumberDelegate: edits a table's whole numbers in a spin box held to a
// range, so a value outside it cannot be typed. EditorWidth() is what a
// column needs for the editor to show the range's longest number while it is
// typed; a column narrower than that hides digits behind the spin buttons.
#pragma once

#include <QStyledItemDelegate>

namespace talvoran {

class TNumberDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  TNumberDelegate(int lowest, int highest, QObject *parent);

  QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                        const QModelIndex &index) const override;
  // The editor's smallest width in view's font.
  int EditorWidth(const QWidget &view) const;

private:
  int Lowest;
  int Highest;
};

} // namespace talvoran
