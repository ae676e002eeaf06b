#include "saved_game.h"

#include "cli_errors.h"

namespace talvoran::cli {

void LoadSavedGame(TXelDatabase &database, const std::string &path, const TTrace &trace,
                   const TCliContext &context) {
  database.Filename = path;
  database.OnStatus = trace.Status(context.Err);
  database.OnProgress = trace.Progress(context.Err);
  if (!database.Load()) {
    const std::string reason = database.ErrorReason();
    database.Release();
    throw TRunFailure("cannot load " + path + ": " +
                      (reason.empty() ? std::string("unknown error") : reason));
  }
  database.OnStatus = nullptr;
  database.OnProgress = nullptr;
}

} // namespace talvoran::cli
