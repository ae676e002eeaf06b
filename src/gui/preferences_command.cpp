// Preferences: the folders, the scout-list option and the visible columns.
#include "main_window.h"
#include "options_dialog.h"

namespace talvoran {

void TFfrmMain::FmnuiPreferencesClick() {
  // Hook: filling the dialog from this window and applying it on OK come
  // with the preferences dialog; for now it is only shown.
  if (!Windows.Options)
    return;
  CentreDialog(*Windows.Options);
  Windows.Options->exec();
}

} // namespace talvoran
