// The last step of the player search and the team search: the results are
// replaced ("Clearing List" painted first, then fill adds the new ones) and
// shown in the current sort, with the game's name back in the game panel.
#pragma once

#include <functional>

namespace talvoran {

class TGameSession;
class TListContents;
class TStatusBar;

void ShowResults(TGameSession &session, TStatusBar &status,
                 const std::function<void(TListContents &)> &fill);

} // namespace talvoran
