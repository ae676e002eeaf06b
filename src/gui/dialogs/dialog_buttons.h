// The button row at the foot of the program's dialogs: "OK" (the default
// button, accepts) and "Cancel" (rejects), right-aligned in that order, with
// the object names the tests and the settings know them by. A dialog with
// more buttons adds them to Row after these two.
#pragma once

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace talvoran {

struct TDialogButtons {
  QPushButton *OK;
  QPushButton *Cancel;
  QHBoxLayout *Row; // not yet in a layout: the dialog places it
};

TDialogButtons MakeDialogButtons(QDialog &dialog);

} // namespace talvoran
