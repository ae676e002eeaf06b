// A comparison of players for the terminal (UTF-8): a table with one line per
// item under its group's heading and one column per player, the best value of
// a row marked with "*"; or one JSON document holding each player's details
// object (what "player --json" prints, so with "ratings" when withRatings, as
// for --profile; compact, one player per line) and, per scored item, the
// 0-based positions of the best players.
#pragma once

#include <string>

#include "compare/player_comparison.h"

namespace talvoran::cli {

std::string ComparisonTable(const TPlayerComparison &comparison);
// ratings: the scheme the comparison was rated with.
std::string ComparisonJson(const TPlayerComparison &comparison, const TRatingScheme &ratings,
                           bool withRatings);

} // namespace talvoran::cli
