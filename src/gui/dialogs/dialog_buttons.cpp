/*
 * Builds a dialog's OK and Cancel buttons, wired to accept and reject it.
 */
#include "dialogs/dialog_buttons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace talvoran {

TDialogButtons MakeDialogButtons(QDialog &dialog) {
  auto *ok = new QPushButton("OK", &dialog);
  ok->setObjectName("FbtnOK");
  ok->setDefault(true);
  auto *cancel = new QPushButton("Cancel", &dialog);
  cancel->setObjectName("FbtnCancel");
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

  // Made without a parent, so the row belongs to the caller until a layout takes it; the buttons
  // already belong to the dialog.
  auto *row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  return {ok, cancel, row};
}

} // namespace talvoran
