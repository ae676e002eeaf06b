// talvoran-cli player SAVE --staff-index N [--json] [--explain] [--profile FILE]:
// every text the details window shows for one person and, with --explain,
// every class rating of the profile taken apart.
#include "commands.h"

#include <optional>

#include "cli_errors.h"
#include "command_line.h"
#include "details/player_details.h"
#include "explain_output.h"
#include "json_output.h"
#include "player_layout.h"
#include "profile_option.h"
#include "saved_game.h"

namespace talvoran::cli {

// Works in three steps: the flags are parsed and checked, the save is loaded and the person
// picked, then the details are built once and written as JSON or as a text page. The details and
// the explanation use the same scheme, so both rate by one profile.
int RunPlayer(std::span<const std::string> args, const TCliContext &context) {
  std::optional<std::int32_t> index;
  bool json = false;
  bool explain = false;
  TProfileOption profile;
  TTrace trace;
  TCommandLine line;
  line.AddValue("staff-index",
                [&](std::string_view value) { index = ParseWholeNumber("--staff-index", value); });
  line.AddFlag("json", [&] { json = true; });
  line.AddFlag("explain", [&] { explain = true; });
  profile.AddFlag(line);
  line.AddFlag("trace", [&] { trace.Enabled = true; });
  const std::string path = SavePath(line.Parse(args));
  // The handlers have run by now; a missing index is reported before the save is loaded.
  if (!index)
    throw TUsageError("--staff-index is missing");

  TXelDatabase database;
  LoadSavedGame(database, path, trace, context);
  const TStaffRecord &person = ChosenStaff(database, *index, false);
  const TRatingScheme ratings(profile.Profile());
  const TPlayerDetails details =
      BuildPlayerDetails(person, database.CurrentDate(), context.Format, ratings);
  if (json) {
    // Starts from the object PlayerJson writes and adds keys after it: "ratings" only with
    // --profile, "explain" only with --explain. Without either flag the output is that object
    // alone.
    TJson document = PlayerJsonObject(details);
    if (profile.Given())
      document["ratings"] = RatingsJson(details, ratings);
    if (explain)
      document["explain"] = ExplainJson(ratings, person, context.Format);
    context.Out << JsonDocument(document);
  } else {
    context.Out << PlayerLayout(details);
    if (explain)
      context.Out << "\n" << ExplainText(ratings, person, context.Format);
  }
  return ExitSuccess;
}

} // namespace talvoran::cli
