/*
 * Takes a club's short name from the command line and turns it into a list column that compares
 * each player with that club's squad. AddFlag stores the name while the line is parsed; Fit looks
 * it up once a database is loaded; SquadFitColumn wraps the resulting TSquadFit in the column's
 * callbacks.
 */
#include "my_club_option.h"

#include <cmath>

#include "cli_errors.h"
#include "squad/my_club.h"
#include "text/ansi.h"

namespace talvoran::cli {

void TMyClubOption::AddFlag(TCommandLine &line) {
  // Only the name is kept: whether such a club exists is not known before Fit has a database.
  line.AddValue("my-club",
                [this](std::string_view value) { ShortName = Utf8ToWindows1252(value); });
}

std::optional<TSquadFit> TMyClubOption::Fit(const TXelDatabase &database,
                                            const TRatingStore &ratings) const {
  if (!ShortName)
    return std::nullopt;
  const TClubRecord *club = FindClubByShortName(database.Clubs(), *ShortName);
  if (!club)
    throw TUsageError("--my-club: unknown club '" + Windows1252ToUtf8(*ShortName) + "'");
  return TSquadFit(ratings, *club);
}

TExtraColumn SquadFitColumn(const TSquadFit &fit, const TRatingScheme &scheme,
                            const TNumberFormat &format) {
  // fit and scheme are captured by reference and must outlive the column; format is copied, so the
  // caller's may go.
  return {"Squad Fit",
          [&fit, &scheme, format](const TStaffRecord &person) {
            const std::optional<TFit> value = fit.Of(person);
            return value ? SquadFitText(scheme, *value, format) : std::string();
          },
          [&fit](const TStaffRecord &person) -> std::optional<double> {
            const std::optional<TFit> value = fit.Of(person);
            if (!value)
              return std::nullopt;
            // As the text shows it; 0 rather than -0.
            return std::round(value->Value * 100) / 100 + 0.0;
          },
          true};
}

std::string MyClubOptionHelp() {
  return "  --my-club SHORTNAME  add the column \"Squad Fit\": each player's rating in his\n"
         "                 best class minus the best rating among that club's squad in\n"
         "                 that class (0 when none plays it), \"+4.21 (W)\" (a number in\n"
         "                 JSON, null for a player without a class; also in csv)\n";
}

} // namespace talvoran::cli
