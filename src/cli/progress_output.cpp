/*
 * Writes the players' development between two saves as an aligned table, CSV or JSON. TBothLists
 * supplies the result list's texts for each save; FillCells builds one row's cells for both the
 * table and the CSV, while the JSON writer has its own set of members. All three formats walk the
 * rows through ForEachRow and write into a TOutputBuffer that is flushed at the end. The table
 * walks the rows twice, first for the widths, then for the text.
 */
#include "progress_output.h"

#include <array>
#include <string>

#include "aligned_table.h"
#include "export/csv_writer.h"
#include "export/output_buffer.h"
#include "export/read_ahead.h"
#include "json_stream.h"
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

  // The text of a column of the newer or older save's list, appended, in
  // UTF-8 unless utf8 is false.
  void AppendNew(int column, const TProgressRow &row, std::string &out, bool utf8 = true) const {
    Append(New, column, *row.New, out, utf8);
  }
  void AppendOld(int column, const TProgressRow &row, std::string &out, bool utf8 = true) const {
    Append(Old, column, *row.Old, out, utf8);
  }
  // The age at the newer save's date, by the newer record's date of birth.
  std::int32_t Age(const TProgressRow &row) const {
    return GetAge(New.Database().CurrentDate(), row.New->DateOfBirth);
  }

private:
  void Append(const TListContents &list, int column, const TStaffRecord &person, std::string &out,
              bool utf8) const {
    if (!utf8)
      return list.AppendCellText(column, person, out);
    // Converted by way of Scratch because out may already hold UTF-8 text, which must not be
    // converted again.
    Scratch.clear();
    list.AppendCellText(column, person, Scratch);
    AppendWindows1252AsUtf8(Scratch, out);
  }
  // Reused from call to call to spare allocations. The const methods write to it, so one
  // TBothLists must not serve two threads at once.
  mutable std::string Scratch;
};

struct TTableColumn {
  std::string_view Caption;
  bool Right;
};

// The order is the one FillCells fills by index, and the CSV takes its captions from here too. A
// new column needs its cell there and its entry in ListTexts; the JSON does not use this table.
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

// The cells that show a text of a save's list: windows-1252, one byte a
// character, until they are written.
constexpr std::array<bool, TableColumns.size()> ListTexts = {
    true, false, true, true, false, false, false, false, true, false, false, false};

// The table's cells of one row, each built in the same string row after row;
// the list's texts in UTF-8 when utf8 is set, else as they are. The number
// texts are the core's, written as they are.
void FillCells(TCells &cells, const TBothLists &lists, const TProgressRow &row,
               const TNumberFormat &format, bool utf8) {
  // The cells are appended to below, so the last row's texts must go first.
  for (std::string &cell : cells)
    cell.clear();
  const TPlayerRecord &player = *row.New->Player;
  const double rating = row.NewRating();
  lists.AppendNew(NameColumn, row, cells[0], utf8);
  cells[1] += std::to_string(lists.Age(row));
  lists.AppendNew(column::Club, row, cells[2], utf8);
  lists.AppendOld(column::Club, row, cells[3], utf8);
  cells[4] += std::to_string(player.CurrentAbility);
  cells[5] += FormatGain(row.AbilityGain(), format);
  cells[6] += std::to_string(player.PotentialAbility);
  cells[7] += FormatGain(row.PotentialGain(), format);
  lists.AppendNew(column::Value, row, cells[8], utf8);
  cells[9] += ProgressCellText(&row, 2, format);
  cells[10] += FormatRating(rating, format);
  // The gain is the difference of the ratings as numbers, taken before either becomes text.
  cells[11] += FormatRatingGain(rating - row.OldRating(), format);
}

// Walks rows reading ahead the records of both saves that they show.
template <typename TVisit> void ForEachRow(const TProgressRows &rows, TVisit &&visit) {
  WalkReadingAhead(
      rows.size(),
      [&rows](std::size_t i) {
        // Both records, since a row shows texts of the older save too, such as the old club.
        return std::array{rows[i]->Old, rows[i]->New};
      },
      [&](std::size_t i) { visit(*rows[i]); });
}

TCells Captions() {
  TCells captions;
  for (std::size_t i = 0; i < TableColumns.size(); ++i)
    captions[i] = TableColumns[i].Caption;
  return captions;
}

// "old→new" for each changed attribute, e.g. "Passing 13→15, Stamina 12→14".
void AppendChanges(const TProgressRow &row, std::string &text) {
  for (const TAttributeChange &change : row.Changes) {
    // Compares addresses to find the first change, so the loop variable must stay a reference: a
    // copy would never match, and the text would begin with a comma.
    if (&change != &row.Changes.front())
      text += ", ";
    text += change.FieldName();
    text += ' ';
    text += std::to_string(change.Old);
    text += "\u2192";
    text += std::to_string(change.New);
  }
}

// An array of two, the older value first: an ability that went from 120 to 128 is [120,128]. Takes
// whole numbers only.
void WritePair(TOutputBuffer &out, std::int64_t old, std::int64_t now) {
  out.Write('[');
  WriteJsonNumber(out, old);
  out.Write(',');
  WriteJsonNumber(out, now);
  out.Write(']');
}

void WriteSave(TOutputBuffer &out, const TXelDatabase &database, std::int32_t players) {
  out.Write('{');
  WriteJsonKey(out, "date");
  WriteJsonString(out, GameDateToStr(database.CurrentDate()));
  out.Write(',');
  WriteJsonKey(out, "players");
  WriteJsonNumber(out, players);
  out.Write('}');
}

void WriteRowJson(TOutputBuffer &out, const TBothLists &lists, const TProgressRow &row,
                  std::string &text) {
  const TStaffRecord &old = *row.Old;
  const TStaffRecord &now = *row.New;
  // Puts the comma before each key, so "id" is written without it and has to stay first.
  const auto member = [&out](std::string_view key) {
    out.Write(',');
    WriteJsonKey(out, key);
  };
  // A text of the newer save's list, else the older's.
  const auto writeText = [&](bool newer, int column) {
    text.clear();
    if (newer)
      lists.AppendNew(column, row, text);
    else
      lists.AppendOld(column, row, text);
    WriteJsonString(out, text);
  };
  out.Write('{');
  WriteJsonKey(out, "id");
  WriteJsonNumber(out, now.ID);
  member("old_staff_index");
  WriteJsonNumber(out, row.OldIndex);
  member("new_staff_index");
  WriteJsonNumber(out, row.NewIndex);
  member("name");
  writeText(true, NameColumn);
  member("age");
  WriteJsonNumber(out, lists.Age(row));
  member("club");
  writeText(true, column::Club);
  member("old_club");
  writeText(false, column::Club);
  member("ability");
  WritePair(out, old.Player->CurrentAbility, now.Player->CurrentAbility);
  member("potential");
  WritePair(out, old.Player->PotentialAbility, now.Player->PotentialAbility);
  member("value");
  WritePair(out, old.Value, now.Value);
  member("wage");
  WritePair(out, old.Wage, now.Wage);
  member("scout_rating");
  // Written out by hand because WritePair takes integers and would cut the fractions off the
  // ratings.
  out.Write('[');
  WriteJsonNumber(out, row.OldRating());
  out.Write(',');
  WriteJsonNumber(out, row.NewRating());
  out.Write(']');
  member("attributes");
  out.Write('{');
  // With no changed attribute the loop is skipped and the member is an empty object.
  for (const TAttributeChange &change : row.Changes) {
    if (&change != &row.Changes.front())
      out.Write(',');
    WriteJsonKey(out, change.FieldName());
    WritePair(out, change.Old, change.New);
  }
  out.Write("}}");
}

} // namespace

void WriteProgressTable(TOutput &output, const TProgress &progress, const TProgressRows &rows,
                        const TNumberFormat &format) {
  const TBothLists lists(progress, format);
  std::vector<TAlignedTable::TColumn> layout;
  // layout.empty() is read before the column is added, so Name alone gets no gap in front.
  for (const TTableColumn &column : TableColumns)
    layout.push_back({layout.empty() ? "" : "  ",
                      column.Right ? TAlignedTable::TAlign::Right : TAlignedTable::TAlign::Left});
  TAlignedTable table(std::move(layout));
  const TCells captions = Captions();
  // Keeps a column at least as wide as its caption, even when no row is listed.
  table.Measure(captions);
  TCells cells;
  // A windows-1252 text is as wide as it has bytes: measured unconverted.
  ForEachRow(rows, [&](const TProgressRow &row) {
    // The first walk: rows are formatted here, measured and dropped, then formatted again below,
    // so that only one row's texts are held at a time.
    FillCells(cells, lists, row, format, false);
    // ListTexts has to be true for just the cells FillCells takes from the lists (0, 2, 3 and 8).
    // There "é" is one byte now, two in UTF-8, and one column wide either way.
    for (std::size_t i = 0; i < cells.size(); ++i)
      table.Widen(i, ListTexts[i] ? cells[i].size() : DisplayWidth(cells[i]));
  });

  TOutputBuffer out(output);
  // The first three counts are of the whole comparison; the last is of the rows handed in, after
  // criteria and filter.
  out.Write(GameDateToStr(progress.Older().CurrentDate()) + " to " +
            GameDateToStr(progress.Newer().CurrentDate()) + ": " +
            FormatGrouped(progress.Matched(), format) + " players in both saves, " +
            FormatGrouped(progress.OnlyOld(), format) + " only in the older, " +
            FormatGrouped(progress.OnlyNew(), format) + " only in the newer; " +
            FormatGrouped(static_cast<std::int64_t>(rows.size()), format) + " listed\n\n");
  out.Write(table.Line(captions));
  out.Write(table.Rule());
  ForEachRow(rows, [&](const TProgressRow &row) {
    FillCells(cells, lists, row, format, true);
    out.Write(table.Line(cells));
  });
  out.Flush();
}

void WriteProgressCsv(TOutput &output, const TProgress &progress, const TProgressRows &rows,
                      const TNumberFormat &format) {
  const TBothLists lists(progress, format);
  TOutputBuffer out(output);
  // One line has 14 fields: the ID, the twelve table cells and the changes, with 13 semicolons
  // between them and CRLF at the end.
  const auto writeLine = [&out](std::string_view id, const TCells &cells,
                                std::string_view changes) {
    WriteCsvField(out, id);
    for (const std::string &cell : cells) {
      out.Write(';');
      WriteCsvField(out, cell);
    }
    out.Write(';');
    WriteCsvField(out, changes);
    out.Write("\r\n");
  };
  writeLine("ID", Captions(), "Changed Attributes");
  TCells cells;
  std::string id;
  std::string changes;
  ForEachRow(rows, [&](const TProgressRow &row) {
    FillCells(cells, lists, row, format, true);
    id = std::to_string(row.New->ID);
    changes.clear();
    AppendChanges(row, changes);
    writeLine(id, cells, changes);
  });
  out.Flush();
}

void WriteProgressJson(TOutput &output, const TProgress &progress, const TProgressRows &rows) {
  // A default format will do: numbers go out through WriteJsonNumber, and only name and club are
  // taken from the lists.
  const TBothLists lists(progress, TNumberFormat{});
  TOutputBuffer out(output);
  out.Write('{');
  WriteJsonKey(out, "old");
  WriteSave(out, progress.Older(), progress.OlderPlayers());
  out.Write(',');
  WriteJsonKey(out, "new");
  WriteSave(out, progress.Newer(), progress.NewerPlayers());
  for (const auto &[key, count] :
       {std::pair<std::string_view, std::int32_t>{"matched", progress.Matched()},
        {"only_old", progress.OnlyOld()},
        {"only_new", progress.OnlyNew()}}) {
    out.Write(',');
    WriteJsonKey(out, key);
    WriteJsonNumber(out, count);
  }
  out.Write(',');
  WriteJsonKey(out, "rows");
  TJsonRows list(out);
  std::string text;
  ForEachRow(rows, [&](const TProgressRow &row) {
    // NextRow comes before each row and Close after the last, ahead of the brace that ends the
    // document.
    list.NextRow();
    WriteRowJson(out, lists, row, text);
  });
  list.Close();
  out.Write("}\n");
  out.Flush();
}

} // namespace talvoran::cli
