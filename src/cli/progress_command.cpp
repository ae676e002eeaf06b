// talvoran-cli progress OLD NEW [criteria] [options]: every player's
// development between two saved games of one career. The search criteria pick
// persons of the newer save; only those found in both saves are listed.
#include <filesystem>
#include <future>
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
  line.AddPath("out", [&](const std::filesystem::path &path) { out = path; });
  line.AddFlag("trace", [&] { trace.Enabled = true; });
  TProfileOption profile;
  profile.AddFlag(line);
  const std::vector<std::string> saves = line.Parse(args);
  if (saves.size() != 2)
    throw TUsageError(saves.size() < 2 ? "progress needs two saved games: OLD NEW"
                                       : "unexpected argument " + saves[2]);

  TXelDatabase older;
  TXelDatabase newer;
  if (trace.Enabled) {
    // One load after the other, so that their traces do not interleave.
    LoadSavedGame(older, saves[0], trace, context);
    LoadSavedGame(newer, saves[1], trace, context);
  } else {
    // The two loads share nothing: the newer save is read on a thread of its
    // own meanwhile. Should the older fail, the future's end waits for the
    // other load, and the older's error is the one reported, as before.
    std::future<void> second =
        std::async(std::launch::async, [&] { LoadSavedGame(newer, saves[1], trace, context); });
    LoadSavedGame(older, saves[0], trace, context);
    second.get();
  }
  ResolveCriteriaNames(newer, names, criteria);

  // Both saves rated with the one profile.
  const TRatingStore olderRatings(older, profile.Profile());
  const TRatingStore newerRatings(newer, profile.Profile());
  TListContents found(newerRatings, context.Format);
  SearchSavedGame(newer, criteria, found, trace, context);

  const TProgress progress(olderRatings, newerRatings);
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
