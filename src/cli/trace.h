// --trace: every status and progress notification of the load and the search
// written to stderr as "status: TEXT" and "progress: N", one per line. When
// tracing is off the notifications are left unset.
#pragma once

#include <ostream>

#include "data/notifications.h"

namespace talvoran::cli {

class TTrace {
public:
  bool Enabled = false;

  TStatusEvent Status(std::ostream &err) const;
  TProgressEvent Progress(std::ostream &err) const;
};

} // namespace talvoran::cli
