// talvoran-cli profile [--out PATH]: the built-in rating profile as a file to
// start one's own from.
#include "commands.h"

#include "cli_errors.h"
#include "command_line.h"
#include "export/safe_file.h"
#include "rating/profile_file.h"

namespace talvoran::cli {

int RunProfile(std::span<const std::string> args, const TCliContext &context) {
  std::optional<std::filesystem::path> out;
  TCommandLine line;
  line.AddPath("out", [&out](const std::filesystem::path &path) { out = path; });
  const std::vector<std::string> positional = line.Parse(args);
  if (!positional.empty())
    throw TUsageError("unexpected argument " + positional.front());

  const std::string json = ProfileToJson(DefaultProfile());
  if (out)
    ReplaceFile(*out, [&json](TOutput &output) { output.Write(json); });
  else
    context.Out << json;
  return ExitSuccess;
}

} // namespace talvoran::cli
