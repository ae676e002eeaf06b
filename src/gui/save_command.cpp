// Save: writing the result list as a scout list, CSV or text table.
#include "main_window.h"

namespace talvoran {

void TFfrmMain::FactSaveExecute() {
  // Hook: the save dialog and the writers are built with the export
  // commands; until then the command does nothing.
}

} // namespace talvoran
