#include "saved_game.h"

#include "cli_errors.h"
#include "platform/utf8_path.h"

namespace talvoran::cli {

void LoadSavedGame(TXelDatabase &database, const std::string &path, const TTrace &trace,
                   const TCliContext &context) {
  const TLoadObserver observer{trace.Status(context.Err), trace.Progress(context.Err)};
  if (!database.Load(PathFromUtf8(path), observer)) {
    const std::string &reason = database.ErrorReason();
    throw TRunFailure("cannot load " + path + ": " +
                      (reason.empty() ? std::string("unknown error") : reason));
  }
}

} // namespace talvoran::cli
