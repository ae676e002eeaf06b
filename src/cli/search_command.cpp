// talvoran-cli search SAVE [criteria] [output options]: the player search,
// its criteria also from a preset (--preset) and into one (--save-preset).
#include "commands.h"

#include <filesystem>
#include <optional>

#include "export/safe_file.h"
#include "search/criteria_preset.h"

#include "cli_errors.h"
#include "command_line.h"
#include "list_output.h"
#include "my_club_option.h"
#include "output_options.h"
#include "profile_option.h"
#include "saved_game.h"
#include "search_flags.h"

namespace talvoran::cli {

int RunSearch(std::span<const std::string> args, const TCliContext &context) {
  TSearchCriteria criteria;
  TCriteriaNames names;
  TOutputOptions output;
  TProfileOption profile;
  TMyClubOption myClub;
  TTrace trace;
  TCommandLine line;
  AddCriteriaFlags(line, criteria, names);
  AddOutputFlags(line, output);
  profile.AddFlag(line);
  myClub.AddFlag(line);
  line.AddFlag("trace", [&] { trace.Enabled = true; });
  std::optional<std::filesystem::path> savePreset;
  line.AddPath("save-preset", [&](const std::filesystem::path &path) { savePreset = path; });
  const std::string path = SavePath(line.Parse(args));
  CheckOutputOptions(output);

  TXelDatabase database;
  LoadSavedGame(database, path, trace, context);
  ResolveCriteriaNames(database, names, criteria);
  // The criteria in effect, written before the search runs: a preset that
  // cannot be written stops the command before any output.
  if (savePreset)
    ReplaceFile(*savePreset, [&](TOutput &out) { out.Write(PresetJson(criteria)); });

  const TRatingStore ratings(database, profile.Profile());
  const std::optional<TSquadFit> fit = myClub.Fit(database, ratings);
  TListContents contents(ratings, output.ListFormat(context.Format));
  SearchSavedGame(database, criteria, contents, trace, context);

  std::vector<TExtraColumn> extras;
  if (fit)
    extras.push_back(SquadFitColumn(*fit, ratings.Scheme(), contents.NumberFormat()));
  WriteList(contents, output, context.Out, extras);
  return ExitSuccess;
}

} // namespace talvoran::cli
