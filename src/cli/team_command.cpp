// talvoran-cli team SAVE (--club SHORTNAME | --club-index N) [output options]:
// the squad of one club, every filled slot in slot order. Persons without
// playing data in a squad are listed too; their player cells are empty.
#include "commands.h"

#include <optional>

#include "cli_errors.h"
#include "command_line.h"
#include "list_output.h"
#include "my_club_option.h"
#include "output_options.h"
#include "profile_option.h"
#include "saved_game.h"
#include "text/ansi.h"

namespace talvoran::cli {

namespace {

// The index wins when it is set. Otherwise shortName is dereferenced unchecked, so one of the two
// must hold a value; RunTeam makes sure of that. The result refers into clubs and lives no longer
// than the database.
const TClubRecord &ChosenClub(const TClubs &clubs, const std::optional<std::string> &shortName,
                              std::optional<std::int32_t> index) {
  if (index) {
    // With 500 clubs, 0 to 499 are accepted and 500 is refused.
    if (*index < 0 || *index >= clubs.Count())
      throw TUsageError("--club-index: " + std::to_string(*index) + " is outside 0.." +
                        std::to_string(clubs.Count() - 1));
    return clubs.Items(*index);
  }
  // The match is exact, case included, and the first club wins when several share a short name.
  for (const TClubRecord &club : clubs)
    if (club.ShortName.View() == *shortName)
      return club;
  throw TUsageError("unknown club '" + Windows1252ToUtf8(*shortName) + "'");
}

} // namespace

int RunTeam(std::span<const std::string> args, const TCliContext &context) {
  std::optional<std::string> shortName;
  std::optional<std::int32_t> index;
  TOutputOptions output;
  TProfileOption profile;
  TMyClubOption myClub;
  TTrace trace;
  TCommandLine line;
  // Converted once here, so that ChosenClub can compare it directly with the windows-1252 names of
  // the records; its error message converts it back.
  line.AddValue("club", [&](std::string_view value) { shortName = Utf8ToWindows1252(value); });
  line.AddValue("club-index",
                [&](std::string_view value) { index = ParseWholeNumber("--club-index", value); });
  AddOutputFlags(line, output);
  profile.AddFlag(line);
  myClub.AddFlag(line);
  line.AddFlag("trace", [&] { trace.Enabled = true; });
  const std::string path = SavePath(line.Parse(args));
  // The two are equal when both options are given and when neither is, so one test refuses both
  // cases.
  if (shortName.has_value() == index.has_value())
    throw TUsageError("give either --club or --club-index");
  CheckOutputOptions(output);

  TXelDatabase database;
  LoadSavedGame(database, path, trace, context);
  const TClubRecord &club = ChosenClub(database.Clubs(), shortName, index);

  const TRatingStore ratings(database, profile.Profile());
  const std::optional<TSquadFit> fit = myClub.Fit(database, ratings);
  TListContents contents(ratings, output.ListFormat(context.Format));
  contents.AddSquad(club);
  // Set only now because the title comes from the loaded club.
  output.Title = club.ShortName.View();

  std::vector<TExtraColumn> extras;
  if (fit)
    extras.push_back(SquadFitColumn(*fit, ratings.Scheme(), contents.NumberFormat()));
  WriteList(contents, output, context.Out, extras);
  return ExitSuccess;
}

} // namespace talvoran::cli
