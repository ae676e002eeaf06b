// talvoran-cli similar SAVE --staff-index N [--count K] [criteria] [output
// options]: the players most like one, most similar first, with their
// similarity as a last column.
#include "commands.h"

#include <optional>
#include <string>
#include <unordered_map>

#include "similar/similar_players.h"
#include "text/number_format.h"

#include "cli_errors.h"
#include "command_line.h"
#include "list_output.h"
#include "my_club_option.h"
#include "output_options.h"
#include "profile_option.h"
#include "saved_game.h"
#include "search_flags.h"

namespace talvoran::cli {

int RunSimilar(std::span<const std::string> args, const TCliContext &context) {
  TSearchCriteria criteria;
  TCriteriaNames names;
  TOutputOptions output;
  // Without --sort the rows keep the ranking.
  output.SortColumn = -1;
  // The option objects are filled by callbacks that run during Parse, so they are declared before
  // line and read only after it.
  TProfileOption profile;
  TMyClubOption myClub;
  TTrace trace;
  TCommandLine line;
  AddCriteriaFlags(line, criteria, names);
  AddOutputFlags(line, output);
  profile.AddFlag(line);
  myClub.AddFlag(line);
  line.AddFlag("trace", [&] { trace.Enabled = true; });
  std::optional<std::int32_t> index;
  line.AddValue("staff-index",
                [&](std::string_view value) { index = ParseWholeNumber("--staff-index", value); });
  std::int32_t count = 20;
  line.AddValue("count", [&](std::string_view value) {
    // The lower bound of 1 also keeps the later cast to std::size_t from turning a negative count
    // into a huge one.
    count = ParseWholeNumber("--count", value, {1, UnlimitedRange.Highest});
  });
  const std::string path = SavePath(line.Parse(args));
  // The missing index and the output options are checked before the load, so a usage mistake is
  // reported without first reading the whole save.
  if (!index)
    throw TUsageError("--staff-index is missing");
  CheckOutputOptions(output);

  TXelDatabase database;
  LoadSavedGame(database, path, trace, context);
  const TStaffRecord &player = ChosenStaff(database, *index, true);
  ResolveCriteriaNames(database, names, criteria);

  const TRatingStore ratings(database, profile.Profile());
  const std::optional<TSquadFit> fit = myClub.Fit(database, ratings);
  const TNumberFormat format = output.ListFormat(context.Format);
  // Collects the search result as the pool of candidates. It is never written out itself; only the
  // persons ranked from it reach the output.
  TListContents found(ratings, format);
  SearchSavedGame(database, criteria, found, trace, context);
  const auto ranked =
      RankSimilarPlayers(ratings, player, found.List(), static_cast<std::size_t>(count));

  // A second list, filled in ranking order. With SortColumn at -1 that order is also the order of
  // the output, unless the user asked for a sort.
  TListContents contents(ratings, format);
  // Keyed by record address, which works because found, ranked and contents all point at records
  // of the same loaded database.
  std::unordered_map<const TStaffRecord *, double> similarity;
  for (const TSimilarPlayer &entry : ranked) {
    contents.Add(entry.Person);
    similarity.emplace(entry.Person, entry.Similarity);
  }
  // The column has a text for display and a plain number beside it. Both functions use at(), which
  // throws for an unranked person, so they may only be asked about persons in contents. They hold
  // similarity by reference, so it must live until WriteList returns.
  std::vector<TExtraColumn> extras{{"Similarity",
                                    [&](const TStaffRecord &person) {
                                      return FormatRating(similarity.at(&person), context.Format) +
                                             " %";
                                    },
                                    [&](const TStaffRecord &person) -> std::optional<double> {
                                      return similarity.at(&person);
                                    }}};
  if (fit)
    extras.push_back(SquadFitColumn(*fit, ratings.Scheme(), format));
  WriteList(contents, output, context.Out, extras);
  return ExitSuccess;
}

} // namespace talvoran::cli
