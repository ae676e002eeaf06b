// --my-club SHORTNAME, the option of the lists (search, team, similar): adds
// the column "Squad Fit", each player's best-class rating against the best
// the club has in that class (squad/squad_fit.h): "+4.21 (W)" in the table
// and CSV, the fit rounded to two decimals as a number in JSON, empty or
// null for a player without a class.
#pragma once

#include <optional>
#include <string>

#include "command_line.h"
#include "data/database.h"
#include "list_text.h"
#include "rating/rating_store.h"
#include "squad/squad_fit.h"

namespace talvoran::cli {

class TMyClubOption {
public:
  // Registers --my-club on line; this object must outlive line's Parse.
  void AddFlag(TCommandLine &line);
  bool Given() const { return ShortName.has_value(); }

  // The club named by --my-club in database, rated by ratings; nullopt
  // without the flag. An unknown club is a TUsageError.
  std::optional<TSquadFit> Fit(const TXelDatabase &database, const TRatingStore &ratings) const;

private:
  std::optional<std::string> ShortName; // windows-1252
};

// The "Squad Fit" column of fit, its numbers formatted with format.
TExtraColumn SquadFitColumn(const TSquadFit &fit, const TRatingScheme &scheme,
                            const TNumberFormat &format);

// The help line of --my-club.
std::string MyClubOptionHelp();

} // namespace talvoran::cli
