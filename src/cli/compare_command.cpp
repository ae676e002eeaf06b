// talvoran-cli compare SAVE --staff-index A --staff-index B [...] [--json]:
// 2 to 6 players side by side.
#include "commands.h"

#include <vector>

#include "cli_errors.h"
#include "command_line.h"
#include "compare/player_comparison.h"
#include "compare_layout.h"
#include "profile_option.h"
#include "saved_game.h"

namespace talvoran::cli {

int RunCompare(std::span<const std::string> args, const TCliContext &context) {
  std::vector<std::int32_t> indices;
  bool json = false;
  TProfileOption profile;
  TTrace trace;
  TCommandLine line;
  // Appends, so repeated flags add up in the order given; the same index given twice counts as two
  // players.
  line.AddValue("staff-index", [&](std::string_view value) {
    indices.push_back(ParseWholeNumber("--staff-index", value));
  });
  line.AddFlag("json", [&] { json = true; });
  line.AddFlag("trace", [&] { trace.Enabled = true; });
  profile.AddFlag(line);
  const std::string path = SavePath(line.Parse(args));
  // Checked before the save is loaded, so a wrong count is reported without that work.
  if (indices.size() < MinCompared || indices.size() > MaxCompared)
    throw TUsageError("give --staff-index 2 to 6 times (" + std::to_string(indices.size()) +
                      " given)");

  TXelDatabase database;
  LoadSavedGame(database, path, trace, context);
  std::vector<const TStaffRecord *> persons;
  // The pointers are used until the comparison is made, so the database has to stay alive and
  // unchanged till then. Their order is the order of the flags.
  for (const std::int32_t index : indices)
    persons.push_back(&ChosenStaff(database, index, true));

  // One scheme serves both the comparison and the JSON, so the ratings and the classes they are
  // listed under belong together.
  const TRatingScheme ratings(profile.Profile());
  const TPlayerComparison comparison =
      ComparePlayers(persons, database.CurrentDate(), ratings, context.Format);
  context.Out << (json ? ComparisonJson(comparison, ratings, profile.Given())
                       : ComparisonTable(comparison));
  return ExitSuccess;
}

} // namespace talvoran::cli
