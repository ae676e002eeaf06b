/*
 * Builds the callbacks that print notifications. They keep a reference to err, so the stream must
 * outlive them, while the TTrace object itself need not.
 */
#include "trace.h"

#include "text/ansi.h"

namespace talvoran::cli {

TStatusEvent TTrace::Status(std::ostream &err) const {
  if (!Enabled)
    return {};
  return
      [&err](std::string_view status) { err << "status: " << Windows1252ToUtf8(status) << '\n'; };
}

TProgressEvent TTrace::Progress(std::ostream &err) const {
  if (!Enabled)
    return {};
  return [&err](int position) { err << "progress: " << position << '\n'; };
}

} // namespace talvoran::cli
