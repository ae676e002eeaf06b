#include "options_dialog.h"

namespace talvoran {

TFfrmOptions::TFfrmOptions(QWidget *parent) : QDialog(parent) {
  setObjectName("FfrmOptions");
  setWindowTitle("Preferences");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
  setFixedSize(348, 300);
}

} // namespace talvoran
