/*
 * Writes a result list as an aligned text table or as a JSON array with one row per line. Both
 * take the row order from rows and read cells through TListCells, which hands over each cell as a
 * number or as a windows-1252 text; the output is UTF-8. The table needs two passes over the rows,
 * one to measure and one to write. The JSON form needs one, which may be split into ranges, with
 * the member names prepared beforehand.
 */
#include "list_text.h"

#include <algorithm>
#include <string>

#include "aligned_table.h"
#include "export/list_cells.h"
#include "export/output_buffer.h"
#include "export/parallel_rows.h"
#include "json_stream.h"
#include "results/columns.h"
#include "text/ansi.h"

namespace talvoran::cli {

namespace {

constexpr std::string_view ColumnGap = "  ";

} // namespace

void WriteListTable(TOutput &output, const TListContents &contents, const std::vector<int> &columns,
                    const std::vector<std::int32_t> &rows, std::span<const TExtraColumn> extras) {
  std::vector<TAlignedTable::TColumn> layout;
  std::vector<std::string> utf8;
  for (const int column : columns) {
    const bool right = Column(column).Alignment == TAlignment::Right;
    layout.push_back({layout.empty() ? "" : ColumnGap,
                      right ? TAlignedTable::TAlign::Right : TAlignedTable::TAlign::Left});
    utf8.push_back(Windows1252ToUtf8(Column(column).Caption));
  }
  // The extras' slots follow the list's columns: with 3 chosen columns, extra 0 is table column 3.
  const std::size_t extraAt = utf8.size();
  for (const TExtraColumn &extra : extras) {
    layout.push_back({layout.empty() ? "" : ColumnGap,
                      extra.Number ? TAlignedTable::TAlign::Right : TAlignedTable::TAlign::Left});
    utf8.push_back(extra.Caption);
  }
  TAlignedTable table(std::move(layout));
  table.Measure(utf8);
  TListCells cells(contents, columns);
  // Each windows-1252 byte is one character, so a cell is measured without
  // being converted.
  cells.ForEachRow(rows, [&](const TStaffRecord &person) {
    cells.ForEachCell(
        person,
        [&table](std::size_t i, std::optional<std::int32_t> number) {
          table.Widen(i, TListCells::TextLength(number));
        },
        [&table](std::size_t i, std::string_view text) { table.Widen(i, text.size()); });
    // Extras are UTF-8 already, where bytes and characters differ, so DisplayWidth measures them.
    // Text is called again when the row is written and has to give the same result, or the column
    // would not fit.
    for (std::size_t i = 0; i < extras.size(); ++i)
      table.Widen(extraAt + i, DisplayWidth(extras[i].Text(person)));
  });

  TOutputBuffer out(output);
  // utf8 still holds the captions here; the rows below overwrite its slots one by one. No line may
  // be written before the measuring pass is done, since the widths apply to the whole table.
  out.Write(table.Line(utf8));
  out.Write(table.Rule());
  cells.ForEachRow(rows, [&](const TStaffRecord &person) {
    cells.ForEachCell(
        person,
        [&utf8](std::size_t i, std::optional<std::int32_t> number) {
          utf8[i].clear();
          TListCells::AppendText(number, utf8[i]);
        },
        [&utf8](std::size_t i, std::string_view text) {
          utf8[i].clear();
          AppendWindows1252AsUtf8(text, utf8[i]);
        });
    for (std::size_t i = 0; i < extras.size(); ++i)
      utf8[extraAt + i] = extras[i].Text(person);
    out.Write(table.Line(utf8));
  });
  out.Flush();
}

void WriteListJson(TOutput &output, const TListContents &contents, const std::vector<int> &columns,
                   const std::vector<std::int32_t> &rows, std::span<const TExtraColumn> extras) {
  // Each key once, where its column first comes; its member is written
  // whole ahead of time: "{\"Name\":" for the first, ",\"Age\":" for the
  // others.
  std::vector<int> keyColumns;
  // Runs parallel to keyColumns: cell i of a row belongs to members[i].
  std::vector<std::string> members;
  for (const int column : columns) {
    // A column chosen twice would give an object two members of the same name; columns 4, 7, 4
    // give the keys of 4 and 7.
    if (std::find(keyColumns.begin(), keyColumns.end(), column) != keyColumns.end())
      continue;
    TStringOutput member;
    TOutputBuffer memberOut(member);
    memberOut.Write(keyColumns.empty() ? '{' : ',');
    WriteJsonKey(memberOut, Windows1252ToUtf8(Column(column).Caption));
    // Without the flush the bytes could still sit in the buffer when member.Text() is read.
    memberOut.Flush();
    keyColumns.push_back(column);
    members.push_back(member.Text());
  }
  std::vector<std::string> extraMembers;
  for (const TExtraColumn &extra : extras) {
    TStringOutput member;
    TOutputBuffer memberOut(member);
    // An extra opens the object only when no list column did and no extra came before it.
    memberOut.Write(keyColumns.empty() && extraMembers.empty() ? '{' : ',');
    WriteJsonKey(memberOut, extra.Caption);
    memberOut.Flush();
    extraMembers.push_back(member.Text());
  }

  TOutputBuffer out(output);
  out.Write('[');
  // Has to happen before FormatRowsInParallel starts, and is asked with the same two counts that
  // it gets.
  if (FormatsInParallel(rows.size(), extras.size()))
    PrepareCellsForThreads(contents, keyColumns);
  const std::span<const std::int32_t> all(rows);
  const auto writeRows = [&](std::size_t begin, std::size_t end, TOutputBuffer &to,
                             TListCells &cells, std::string &scratch) {
    // The position in the whole list, not in this range. Only row 0 goes without a comma, so a
    // range starting at row 500 begins with ",\n" and the pieces join up in order.
    std::size_t at = begin;
    cells.ForEachRow(all.subspan(begin, end - begin), [&](const TStaffRecord &person) {
      to.Write(at++ == 0 ? "\n" : ",\n");
      cells.ForEachCell(
          person,
          [&](std::size_t i, std::optional<std::int32_t> number) {
            to.Write(members[i]);
            // Every cell is a text, numbers too.
            to.Write('"');
            // A cell without a number becomes an empty string, "".
            if (number)
              to.WriteNumber(*number);
            to.Write('"');
          },
          [&](std::size_t i, std::string_view text) {
            to.Write(members[i]);
            WriteJsonString1252(to, text, scratch);
          });
      for (std::size_t i = 0; i < extras.size(); ++i) {
        to.Write(extraMembers[i]);
        // An extra with a Number function is written as a bare JSON number, or null when this
        // person has none; the others are strings.
        if (!extras[i].Number)
          WriteJsonString(to, extras[i].Text(person));
        else if (const std::optional<double> number = extras[i].Number(person))
          WriteJsonNumber(to, *number);
        else
          to.Write("null");
      }
      // The first member brought the opening brace, so only a row without any members has to write
      // both.
      to.Write(keyColumns.empty() && extras.empty() ? "{}" : "}");
    });
  };
  const auto make = [&] {
    // Each formatter made here owns its cells and scratch, which change while rows are written;
    // the members and rows are shared and only read.
    return [&, cells = TListCells(contents, keyColumns), scratch = std::string()](
               std::size_t begin, std::size_t end, TOutputBuffer &to) mutable {
      writeRows(begin, end, to, cells, scratch);
    };
  };
  FormatRowsInParallel(rows.size(), extras.size(), out, make);
  // Without rows nothing followed the "[", so the document is "[]" on one line.
  out.Write(rows.empty() ? "]" : "\n]");
  out.Write('\n');
  out.Flush();
}

} // namespace talvoran::cli
