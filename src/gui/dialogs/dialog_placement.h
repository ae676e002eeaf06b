// Where the program's modal dialogs stand: centred over the window they
// belong to, placed before every showing.
#pragma once

class QDialog;
class QWidget;

namespace talvoran {

// Moves dialog so that it stands centred over window (integer division,
// truncating toward zero); a dialog never shown yet is given the frame that
// window has.
void CentreDialog(QDialog &dialog, const QWidget &window);
// Shows dialog modally, centred over window; false when the user cancels it.
bool RunCentred(QDialog &dialog, const QWidget &window);

} // namespace talvoran
