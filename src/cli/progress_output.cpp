#include "progress_output.h"

#include <algorithm>
#include <array>
#include <utility>

#include "export/csv_writer.h"
#include "json_output.h"
#include "progress/progress_columns.h"
#include "progress/progress_text.h"
#include "results/columns.h"
#include "results/list_contents.h"
#include "text/ansi.h"
#include "text/value_text.h"
#include "text_width.h"

namespace talvoran::cli {

namespace {

// What the rows show of each save's persons: the result list's texts.
struct TBothLists {
  TListContents Old;
  TListContents New;

  TBothLists(const TProgress &progress, const TNumberFormat &format)
      : Old(progress.OlderStore(), format), New(progress.NewerStore(), format) {}

  std::string Name(const TProgressRow &row) const {
    return Windows1252ToUtf8(New.CellText(NameColumn, *row.New));
  }
  std::string Club(const TProgressRow &row) const {
    return Windows1252ToUtf8(New.CellText(column::Club, *row.New));
  }
  std::string OldClub(const TProgressRow &row) const {
    return Windows1252ToUtf8(Old.CellText(column::Club, *row.Old));
  }
  std::int32_t Age(const TProgressRow &row) const {
    return GetAge(New.Database().CurrentDate(), row.New->DateOfBirth);
  }
};

struct TTableColumn {
  std::string_view Caption;
  bool Right;
};

constexpr std::array<TTableColumn, 12> TableColumns{{
    {"Name", false},
    {"Age", true},
    {"Club", false},
    {"Old Club", false},
    {"Ability", true},
    {"Ability +/-", true},
    {"Pot Ability", true},
    {"Pot Ability +/-", true},
    {"Value", true},
    {"Value +/-", true},
    {"Scout Rating", true},
    {"Scout Rating +/-", true},
}};

using TCells = std::array<std::string, TableColumns.size()>;

TCells RowCells(const TBothLists &lists, const TProgressRow &row, const TNumberFormat &format) {
  const TPlayerRecord &player = *row.New->Player;
  const auto utf8 = [](const std::string &text) { return Windows1252ToUtf8(text); };
  const double rating = row.NewRating();
  return {lists.Name(row),
          std::to_string(lists.Age(row)),
          lists.Club(row),
          lists.OldClub(row),
          std::to_string(player.CurrentAbility),
          FormatGain(row.AbilityGain(), format),
          std::to_string(player.PotentialAbility),
          FormatGain(row.PotentialGain(), format),
          utf8(lists.New.CellText(column::Value, *row.New)),
          ProgressCellText(&row, 2, format),
          FormatRating(rating, format),
          FormatRatingGain(rating - row.OldRating(), format)};
}

// "old→new" for each changed attribute, e.g. "Passing 13→15, Stamina 12→14".
std::string ChangesText(const TProgressRow &row) {
  std::string text;
  for (const TAttributeChange &change : row.Changes) {
    if (!text.empty())
      text += ", ";
    text += std::string(change.FieldName()) + " " + std::to_string(change.Old) + "\u2192" +
            std::to_string(change.New);
  }
  return text;
}

TJson Pair(auto old, auto now) {
  return TJson::array({old, now});
}

TJson SaveJson(const TXelDatabase &database, std::int32_t players) {
  TJson save = TJson::object();
  save["date"] = GameDateToStr(database.CurrentDate());
  save["players"] = players;
  return save;
}

} // namespace

std::string ProgressTable(const TProgress &progress, const TProgressRows &rows,
                          const TNumberFormat &format) {
  const TBothLists lists(progress, format);
  std::vector<TCells> cells;
  cells.reserve(rows.size());
  for (const TProgressRow *row : rows)
    cells.push_back(RowCells(lists, *row, format));
  std::array<std::size_t, TableColumns.size()> widths{};
  for (std::size_t i = 0; i < TableColumns.size(); ++i)
    widths[i] = DisplayWidth(TableColumns[i].Caption);
  for (const TCells &line : cells)
    for (std::size_t i = 0; i < line.size(); ++i)
      widths[i] = std::max(widths[i], DisplayWidth(line[i]));

  std::string table = GameDateToStr(progress.Older().CurrentDate()) + " to " +
                      GameDateToStr(progress.Newer().CurrentDate()) + ": " +
                      FormatGrouped(progress.Matched(), format) + " players in both saves, " +
                      FormatGrouped(progress.OnlyOld(), format) + " only in the older, " +
                      FormatGrouped(progress.OnlyNew(), format) + " only in the newer; " +
                      FormatGrouped(static_cast<std::int64_t>(rows.size()), format) + " listed\n\n";
  const auto appendLine = [&](const auto &texts) {
    std::string line;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (i > 0)
        line += "  ";
      line += TableColumns[i].Right ? PadLeft(texts[i], widths[i]) : PadRight(texts[i], widths[i]);
    }
    line.erase(line.find_last_not_of(' ') + 1);
    table += line + "\n";
  };
  TCells captions;
  TCells rules;
  for (std::size_t i = 0; i < TableColumns.size(); ++i) {
    captions[i] = TableColumns[i].Caption;
    rules[i] = std::string(widths[i], '-');
  }
  appendLine(captions);
  appendLine(rules);
  for (const TCells &line : cells)
    appendLine(line);
  return table;
}

std::string ProgressCsv(const TProgress &progress, const TProgressRows &rows,
                        const TNumberFormat &format) {
  const TBothLists lists(progress, format);
  std::string csv;
  const auto appendLine = [&csv](const std::string &id, const auto &cells,
                                 const std::string &changes) {
    csv += CsvField(id);
    for (const auto &cell : cells)
      csv += ";" + CsvField(cell);
    csv += ";" + CsvField(changes) + "\r\n";
  };
  TCells captions;
  for (std::size_t i = 0; i < TableColumns.size(); ++i)
    captions[i] = TableColumns[i].Caption;
  appendLine("ID", captions, "Changed Attributes");
  for (const TProgressRow *row : rows)
    appendLine(std::to_string(row->New->ID), RowCells(lists, *row, format), ChangesText(*row));
  return csv;
}

std::string ProgressJson(const TProgress &progress, const TProgressRows &rows) {
  const TBothLists lists(progress, TNumberFormat{});
  TJson document = TJson::object();
  document["old"] = SaveJson(progress.Older(), progress.OlderPlayers());
  document["new"] = SaveJson(progress.Newer(), progress.NewerPlayers());
  document["matched"] = progress.Matched();
  document["only_old"] = progress.OnlyOld();
  document["only_new"] = progress.OnlyNew();
  TJson list = TJson::array();
  for (const TProgressRow *row : rows) {
    const TStaffRecord &old = *row->Old;
    const TStaffRecord &now = *row->New;
    TJson item = TJson::object();
    item["id"] = now.ID;
    item["old_staff_index"] = row->OldIndex;
    item["new_staff_index"] = row->NewIndex;
    item["name"] = lists.Name(*row);
    item["age"] = lists.Age(*row);
    item["club"] = lists.Club(*row);
    item["old_club"] = lists.OldClub(*row);
    item["ability"] = Pair(old.Player->CurrentAbility, now.Player->CurrentAbility);
    item["potential"] = Pair(old.Player->PotentialAbility, now.Player->PotentialAbility);
    item["value"] = Pair(old.Value, now.Value);
    item["wage"] = Pair(old.Wage, now.Wage);
    item["scout_rating"] = Pair(row->OldRating(), row->NewRating());
    TJson attributes = TJson::object();
    for (const TAttributeChange &change : row->Changes)
      attributes[std::string(change.FieldName())] = Pair(change.Old, change.New);
    item["attributes"] = std::move(attributes);
    list.push_back(std::move(item));
  }
  document["rows"] = std::move(list);
  return JsonDocument(document);
}

} // namespace talvoran::cli
