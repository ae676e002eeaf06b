/*
 * Brackets the session's replacement of the results with two texts in one status panel, the first
 * repainted before the work starts.
 */
#include "search/show_results.h"

#include "app/game_session.h"
#include "app/status_bar.h"

namespace talvoran {

void ShowResults(TGameSession &session, TStatusBar &status,
                 const std::function<void(TListContents &)> &fill) {
  status.SetPanelText(TStatusBar::GamePanel, "Clearing List");
  status.RepaintNow();
  session.ReplaceResults(fill);
  status.SetPanelText(TStatusBar::GamePanel, session.GameName());
}

} // namespace talvoran
