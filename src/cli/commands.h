// The commands of talvoran-cli, one table: each entry is a command's name,
// its usage and summary (the tool's --help lists them), the text of its own
// --help and the function that runs it. A command takes the arguments after
// its name, writes its result to the context's Out and returns the exit
// status; usage errors and failures are thrown (cli_errors.h,
// export_error.h).
//
// A new command is one entry here (commands.cpp) and one file with its Run
// function.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cli_context.h"

namespace talvoran::cli {

using TRunCommand = int (*)(std::span<const std::string> args, const TCliContext &context);

struct TCommand {
  std::string_view Name;
  std::string_view Usage;   // after "talvoran-cli ": "info SAVE [--json]"
  std::string_view Summary; // what the tool's help says of it
  // The text of "COMMAND --help" between the usage and the common options:
  // what it does and its own options.
  std::string (*Help)();
  bool ReadsSave; // takes --trace
  TRunCommand Run;
};

// Every command, in the order the help lists them.
std::span<const TCommand> Commands();
// The command named name; null when there is none.
const TCommand *FindCommand(std::string_view name);

int RunInfo(std::span<const std::string> args, const TCliContext &context);
int RunSearch(std::span<const std::string> args, const TCliContext &context);
int RunTeam(std::span<const std::string> args, const TCliContext &context);
int RunPlayer(std::span<const std::string> args, const TCliContext &context);
int RunCompare(std::span<const std::string> args, const TCliContext &context);
int RunProfile(std::span<const std::string> args, const TCliContext &context);
int RunProgress(std::span<const std::string> args, const TCliContext &context);
int RunSimilar(std::span<const std::string> args, const TCliContext &context);
int RunShortlist(std::span<const std::string> args, const TCliContext &context);

} // namespace talvoran::cli
