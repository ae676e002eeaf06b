// TGameSessionTestAccess: lets a window test build a small world in memory
// straight into the session's database (with TDatabaseTestAccess), instead
// of writing a saved game and opening it.
#pragma once

#include "app/game_session.h"

namespace talvoran {

class TGameSessionTestAccess {
public:
  static TXelDatabase &Database(TGameSession &session) { return session.Game; }
};

} // namespace talvoran
