/*
 * Takes the arguments from the first word to the exit status. Dispatch answers help and version
 * requests itself; otherwise it looks the first argument up and hands the remaining ones to that
 * command. A command's usage errors are caught in Dispatch, where the command's name is at hand
 * for the hint, while other failures travel up to RunCli, which reports them as ExitFailure.
 */
#include "run_cli.h"

#include <new>

#include "cli_errors.h"
#include "command_line.h"
#include "commands.h"
#include "export/export_error.h"
#include "help_text.h"
#include "talvoran_version.h"

namespace talvoran::cli {

namespace {

constexpr std::string_view ToolName = "talvoran-cli";

int Usage(std::ostream &err, const std::string &message, std::string_view command) {
  err << ToolName << ": " << message << "\n";
  // An empty command drops the space too: "talvoran-cli --help", but "talvoran-cli search --help".
  err << "Try '" << ToolName << (command.empty() ? "" : " ") << command << " --help'.\n";
  return ExitUsage;
}

int Dispatch(std::span<const std::string> args, const TCliContext &context) {
  if (args.empty())
    return Usage(context.Err, "no command given", "");
  const std::string &name = args.front();
  if (name == "--help" || name == "help") {
    context.Out << ToolHelp();
    return ExitSuccess;
  }
  if (name == "--version") {
    context.Out << VersionText(ToolName);
    return ExitSuccess;
  }
  const TCommand *command = FindCommand(name);
  if (command == nullptr)
    return Usage(context.Err, "unknown command '" + name + "'", "");
  const auto rest = args.subspan(1);
  // Asked before the command runs, so help needs no otherwise valid arguments.
  if (HelpRequested(rest)) {
    context.Out << CommandHelp(name);
    return ExitSuccess;
  }
  try {
    return command->Run(rest, context);
  } catch (const TUsageError &error) {
    return Usage(context.Err, error.what(), name);
  }
}

} // namespace

int RunCli(std::span<const std::string> args, std::ostream &out, std::ostream &err,
           const TNumberFormat &format) {
  const TCliContext context{out, err, format};
  int status = ExitFailure;
  try {
    status = Dispatch(args, context);
  } catch (const TRunFailure &failure) {
    err << ToolName << ": " << failure.what() << "\n";
    return ExitFailure;
  } catch (const TExportError &failure) {
    err << ToolName << ": " << failure.what() << "\n";
    return ExitFailure;
  } catch (const std::bad_alloc &) {
    // bad_alloc is itself a std::exception, so this handler has to stand before the general one.
    err << ToolName << ": out of memory\n";
    return ExitFailure;
  } catch (const std::exception &failure) {
    err << ToolName << ": " << failure.what() << "\n";
    return ExitFailure;
  }
  // Buffered output may fail only when flushed, so the stream is tested afterwards; lost output
  // turns even a successful run into ExitFailure.
  out.flush();
  if (!out) {
    err << ToolName << ": cannot write to standard output\n";
    return ExitFailure;
  }
  return status;
}

} // namespace talvoran::cli
