// talvoran-cli progress OLD NEW [criteria] [options]: what changed for every
// player between two saved games of one career. The search criteria pick
// persons of the newer save; only those found in both saves are listed.
#include <filesystem>
#include <optional>

#include "cli_errors.h"
#include "command_line.h"
#include "commands.h"
#include "list_output.h"
#include "profile_option.h"
#include "progress/progress_list.h"
#include "progress_output.h"
#include "saved_game.h"
#include "search_flags.h"

namespace talvoran::cli {

namespace {

enum class TProgressFormat { Table, Csv, Json };

} // namespace

int RunProgress(std::span<const std::string> args, const TCliContext &context) {
  TSearchCriteria criteria;
  TCriteriaNames names;
  TProgressFilter filter;
  TProgressOrder order;
  TProgressFormat format = TProgressFormat::Table;
  std::optional<std::filesystem::path> out;
  TTrace trace;
  TCommandLine line;
  AddCriteriaFlags(line, criteria, names);
  line.AddValue("min-ability-gain", [&](std::string_view value) {
    filter.MinAbilityGain = ParseWholeNumber("--min-ability-gain", value);
  });
  line.AddValue("sort", [&](std::string_view value) {
    const auto parsed = ParseProgressOrder(value);
    if (!parsed)
      throw TUsageError("--sort: '" + std::string(value) +
                        "' is not one of ability-gain|potential-gain|value-gain|rating-gain|"
                        "name|age, optionally followed by :asc or :desc");
    order = *parsed;
  });
  line.AddValue("format", [&](std::string_view value) {
    if (value == "table")
      format = TProgressFormat::Table;
    else if (value == "csv")
      format = TProgressFormat::Csv;
    else if (value == "json")
      format = TProgressFormat::Json;
    else
      throw TUsageError("--format: '" + std::string(value) + "' is not one of table|csv|json");
  });
  line.AddValue("out", [&](std::string_view value) {
    if (value.empty())
      throw TUsageError("--out needs a path");
    out = std::filesystem::path(value);
  });
  line.AddFlag("trace", [&] { trace.Enabled = true; });
  TProfileOption profile;
  profile.AddFlag(line);
  const std::vector<std::string> saves = line.Parse(args);
  if (saves.size() != 2)
    throw TUsageError(saves.size() < 2 ? "progress needs two saved games: OLD NEW"
                                       : "unexpected argument " + saves[2]);

  TXelDatabase older;
  LoadSavedGame(older, saves[0], trace, context);
  TXelDatabase newer;
  LoadSavedGame(newer, saves[1], trace, context);
  ResolveCriteriaNames(newer, names, criteria);

  const auto ratings = profile.Store(newer);
  TListContents found(newer, context.Format);
  found.SetRatings(ratings.get());
  SearchSavedGame(newer, criteria, found, trace, context);

  // Without --profile the built-in ratings, as every other command rates.
  const TRatingScheme scheme = profile.Scheme();
  const TProgress progress = profile.Given() ? TProgress(older, newer,
                                                         [&scheme](const TStaffRecord &person) {
                                                           return scheme.ScoutRating(person).Rating;
                                                         })
                                             : TProgress(older, newer);
  const auto rows = ListProgress(progress, found.List(), filter, order);
  WriteOutput(out, context.Out, [&](TOutput &output) {
    switch (format) {
    case TProgressFormat::Table:
      return WriteProgressTable(output, progress, rows, context.Format);
    case TProgressFormat::Csv:
      return WriteProgressCsv(output, progress, rows, context.Format);
    case TProgressFormat::Json:
      return WriteProgressJson(output, progress, rows);
    }
  });
  return ExitSuccess;
}

} // namespace talvoran::cli
