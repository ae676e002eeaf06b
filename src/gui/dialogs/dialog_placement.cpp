#include "dialogs/dialog_placement.h"

#include <QDialog>

namespace talvoran {

void CentreDialog(QDialog &dialog, const QWidget &window) {
  const QRect main = window.frameGeometry();
  dialog.ensurePolished();
  dialog.adjustSize();
  QSize size = dialog.frameGeometry().size();
  // A dialog never shown has no frame yet; its frame will be like the
  // window's, which is what the placement has to account for.
  if (size == dialog.size())
    size += window.frameGeometry().size() - window.size();
  dialog.move((main.width() - size.width()) / 2 + main.left(),
              (main.height() - size.height()) / 2 + main.top());
}

bool RunCentred(QDialog &dialog, const QWidget &window) {
  CentreDialog(dialog, window);
  return dialog.exec() == QDialog::Accepted;
}

} // namespace talvoran
