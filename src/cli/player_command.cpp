// talvoran-cli player SAVE --staff-index N [--json]: every text the details
// window shows for one person.
#include "commands.h"

#include <optional>

#include "cli_errors.h"
#include "command_line.h"
#include "details/player_details.h"
#include "player_layout.h"
#include "saved_game.h"

namespace talvoran::cli {

int RunPlayer(std::span<const std::string> args, const TCliContext &context) {
  std::optional<std::int32_t> index;
  bool json = false;
  TTrace trace;
  TCommandLine line;
  line.AddValue("staff-index",
                [&](std::string_view value) { index = ParseWholeNumber("--staff-index", value); });
  line.AddFlag("json", [&] { json = true; });
  line.AddFlag("trace", [&] { trace.Enabled = true; });
  const std::string path = SavePath(line.Parse(args));
  if (!index)
    throw TUsageError("--staff-index is missing");

  TXelDatabase database;
  LoadSavedGame(database, path, trace, context);
  const TStaffs &staffs = database.Staffs();
  if (*index < 0 || *index >= staffs.Count())
    throw TUsageError("--staff-index: " + std::to_string(*index) + " is outside 0.." +
                      std::to_string(staffs.Count() - 1));

  const TPlayerDetails details =
      BuildPlayerDetails(staffs.Items(*index), database.CurrentDate(), context.Format);
  context.Out << (json ? PlayerJson(details) : PlayerLayout(details));
  return ExitSuccess;
}

} // namespace talvoran::cli
