// The commands of talvoran-cli. Each takes the arguments after its
// name, writes its result to the context's Out and returns the exit status;
// usage errors and failures are thrown (cli_errors.h, export_error.h).
#pragma once

#include <span>
#include <string>

#include "cli_context.h"

namespace talvoran::cli {

int RunInfo(std::span<const std::string> args, const TCliContext &context);
int RunSearch(std::span<const std::string> args, const TCliContext &context);
int RunTeam(std::span<const std::string> args, const TCliContext &context);
int RunPlayer(std::span<const std::string> args, const TCliContext &context);
int RunCompare(std::span<const std::string> args, const TCliContext &context);
int RunProfile(std::span<const std::string> args, const TCliContext &context);
int RunProgress(std::span<const std::string> args, const TCliContext &context);

} // namespace talvoran::cli
