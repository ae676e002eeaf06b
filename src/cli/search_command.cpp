// talvoran-cli search SAVE [criteria] [output options]: the player search,
// its criteria also from a preset (--preset) and into one (--save-preset);
// with --scout-list, the players of a scout list file instead, in its order,
// narrowed by the criteria given.
#include "commands.h"

#include <filesystem>
#include <optional>
#include <unordered_set>

#include "data/person_index.h"
#include "export/safe_file.h"
#include "export/scout_list_reader.h"
#include "search/criteria_preset.h"
#include "shortlist/shortlist_matching.h"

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
  std::optional<std::filesystem::path> scoutListPath;
  line.AddPath("scout-list", [&](const std::filesystem::path &path) { scoutListPath = path; });
  const std::string path = SavePath(line.Parse(args));
  CheckOutputOptions(output);
  // Read before the save is loaded: a file that is not a scout list stops
  // the command at once.
  std::optional<TScoutListFile> scoutList;
  if (scoutListPath) {
    TUserFileResult<TScoutListFile> read = ReadScoutList(*scoutListPath);
    if (!read.Ok())
      throw TRunFailure(read.Error().Text());
    scoutList = std::move(read).Value();
    if (!output.SortGiven)
      output.SortColumn = -1;
  }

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
  if (scoutList) {
    const std::unordered_set<const TStaffRecord *> found(contents.List().begin(),
                                                         contents.List().end());
    TListContents listed(ratings, output.ListFormat(context.Format));
    for (const TStaffRecord *person :
         FindScoutListPersons(*scoutList, TPersonIndex(database.Staffs())))
      if (found.contains(person))
        listed.Add(person);
    WriteList(listed, output, context.Out, extras);
    return ExitSuccess;
  }
  WriteList(contents, output, context.Out, extras);
  return ExitSuccess;
}

} // namespace talvoran::cli
