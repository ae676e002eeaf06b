#include "compare_layout.h"

#include <algorithm>

#include "json_output.h"
#include "player_layout.h"
#include "text/ansi.h"
#include "text_width.h"

namespace talvoran::cli {

namespace {

constexpr std::string_view BestMark = "*";

std::string Cell(const TComparisonRow &row, std::size_t p) {
  return Windows1252ToUtf8(row.Texts[p]) + (row.IsBest[p] ? std::string(BestMark) : "");
}

} // namespace

std::string ComparisonTable(const TPlayerComparison &comparison) {
  const std::size_t players = comparison.Persons.size();
  std::size_t captionWidth = 0;
  std::vector<std::size_t> widths(players, 0);
  for (const TComparisonRow &row : comparison.Rows) {
    captionWidth = std::max(captionWidth, DisplayWidth(Windows1252ToUtf8(row.Caption)));
    for (std::size_t p = 0; p < players; ++p)
      widths[p] = std::max(widths[p], DisplayWidth(Cell(row, p)));
  }

  std::string text;
  std::optional<TComparisonGroup> group;
  for (const TComparisonRow &row : comparison.Rows) {
    if (row.Group != group) {
      group = row.Group;
      text += (text.empty() ? "" : "\n") +
              std::string(ComparisonGroupNames[static_cast<std::size_t>(row.Group)]) + "\n";
    }
    std::string line = "  " + PadRight(Windows1252ToUtf8(row.Caption), captionWidth);
    for (std::size_t p = 0; p < players; ++p)
      line += "  " + PadRight(Cell(row, p), widths[p]);
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\n";
  }
  if (!text.empty())
    text += "\n" + std::string(BestMark) + " the best value of the row\n";
  return text;
}

std::string ComparisonJson(const TPlayerComparison &comparison, const TRatingScheme &ratings,
                           bool withRatings) {
  TJson json = TJson::object();
  TJson &players = json["players"] = TJson::array();
  for (const TPlayerDetails &details : comparison.Details) {
    TJson player = PlayerJsonObject(details);
    if (withRatings)
      player["ratings"] = RatingsJson(details, ratings);
    players.push_back(std::move(player));
  }
  TJson &best = json["best"] = TJson::object();
  for (const TComparisonRow &row : comparison.Rows)
    if (row.Best != TBestValue::None)
      best[Windows1252ToUtf8(row.Key)] = row.BestPositions();
  return JsonDocument(json);
}

} // namespace talvoran::cli
