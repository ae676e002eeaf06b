/*
 * Formats one finished comparison either as an aligned table or as a JSON document.
 * ComparisonTable walks the rows twice through Cells, first to measure and then to write, so both
 * passes see the same texts, marks included. ComparisonJson assembles the outer document by hand
 * to put each player on a line of its own, and leaves the inner objects to the JSON type.
 */
#include "compare_layout.h"

#include "aligned_table.h"
#include "json_output.h"
#include "player_layout.h"
#include "text/ansi.h"

namespace talvoran::cli {

namespace {

constexpr std::string_view BestMark = "*";

// The caption, then each player's text with the mark of the best.
std::vector<std::string> Cells(const TComparisonRow &row, std::size_t players) {
  std::vector<std::string> cells{Windows1252ToUtf8(row.Caption)};
  for (std::size_t p = 0; p < players; ++p)
    cells.push_back(Windows1252ToUtf8(row.Texts[p]) + (row.IsBest[p] ? std::string(BestMark) : ""));
  return cells;
}

} // namespace

std::string ComparisonTable(const TPlayerComparison &comparison) {
  const std::size_t players = comparison.Persons.size();
  // Indented, every column left-aligned.
  TAlignedTable table(std::vector<TAlignedTable::TColumn>(players + 1, {"  "}));
  for (const TComparisonRow &row : comparison.Rows)
    table.Measure(Cells(row, players));

  std::string text;
  std::optional<TComparisonGroup> group;
  for (const TComparisonRow &row : comparison.Rows) {
    // The empty optional differs from every group, so the first row gets a heading too. Rows of
    // one group have to stand together, or their heading would be repeated.
    if (row.Group != group) {
      group = row.Group;
      if (!text.empty())
        text += '\n';
      text += ComparisonGroupNames[static_cast<std::size_t>(row.Group)];
      text += '\n';
    }
    text += table.Line(Cells(row, players));
  }
  if (!text.empty())
    text += "\n" + std::string(BestMark) + " the best value of the row\n";
  return text;
}

std::string ComparisonJson(const TPlayerComparison &comparison, const TRatingScheme &ratings,
                           bool withRatings) {
  // One player per line, as the lists are written.
  std::string json = "{\"players\":[";
  for (const TPlayerDetails &details : comparison.Details) {
    TJson player = PlayerJsonObject(details);
    if (withRatings)
      player["ratings"] = RatingsJson(details, ratings);
    // The address tells the first element, which gets no comma before it.
    json += (&details == &comparison.Details.front() ? "\n" : ",\n") + player.dump();
  }
  // With no players the array comes out as "[]", without a line break inside.
  json += comparison.Details.empty() ? "]" : "\n]";
  TJson best = TJson::object();
  for (const TComparisonRow &row : comparison.Rows)
    if (row.Best != TBestValue::None)
      best[Windows1252ToUtf8(row.Key)] = row.BestPositions();
  return json + ",\"best\":" + best.dump() + "}\n";
}

} // namespace talvoran::cli
