#include "list_text.h"

#include <algorithm>
#include <string>

#include "aligned_table.h"
#include "export/list_cells.h"
#include "export/output_buffer.h"
#include "json_stream.h"
#include "results/columns.h"
#include "text/ansi.h"

namespace talvoran::cli {

namespace {

constexpr std::string_view ColumnGap = "  ";

} // namespace

void WriteListTable(TOutput &output, const TListContents &contents, const std::vector<int> &columns,
                    const std::vector<std::int32_t> &rows, const TExtraColumn *extra) {
  std::vector<TAlignedTable::TColumn> layout;
  std::vector<std::string> utf8;
  for (const int column : columns) {
    const bool right = Column(column).Alignment == TAlignment::Right;
    layout.push_back({layout.empty() ? "" : ColumnGap,
                      right ? TAlignedTable::TAlign::Right : TAlignedTable::TAlign::Left});
    utf8.push_back(Windows1252ToUtf8(Column(column).Caption));
  }
  const std::size_t extraAt = utf8.size();
  if (extra) {
    layout.push_back({layout.empty() ? "" : ColumnGap,
                      extra->Number ? TAlignedTable::TAlign::Right : TAlignedTable::TAlign::Left});
    utf8.push_back(extra->Caption);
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
    if (extra)
      table.Widen(extraAt, DisplayWidth(extra->Text(person)));
  });

  TOutputBuffer out(output);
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
    if (extra)
      utf8[extraAt] = extra->Text(person);
    out.Write(table.Line(utf8));
  });
  out.Flush();
}

void WriteListJson(TOutput &output, const TListContents &contents, const std::vector<int> &columns,
                   const std::vector<std::int32_t> &rows, const TExtraColumn *extra) {
  // Each key once, where its column first comes; its member is written
  // whole ahead of time: "{\"Name\":" for the first, ",\"Age\":" for the
  // others.
  std::vector<int> keyColumns;
  std::vector<std::string> members;
  for (const int column : columns) {
    if (std::find(keyColumns.begin(), keyColumns.end(), column) != keyColumns.end())
      continue;
    TStringOutput member;
    TOutputBuffer memberOut(member);
    memberOut.Write(keyColumns.empty() ? '{' : ',');
    WriteJsonKey(memberOut, Windows1252ToUtf8(Column(column).Caption));
    memberOut.Flush();
    keyColumns.push_back(column);
    members.push_back(member.Text());
  }
  std::string extraMember;
  if (extra) {
    TStringOutput member;
    TOutputBuffer memberOut(member);
    memberOut.Write(keyColumns.empty() ? '{' : ',');
    WriteJsonKey(memberOut, extra->Caption);
    memberOut.Flush();
    extraMember = member.Text();
  }

  TOutputBuffer out(output);
  TJsonRows list(out);
  TListCells cells(contents, keyColumns);
  std::string scratch;
  cells.ForEachRow(rows, [&](const TStaffRecord &person) {
    list.NextRow();
    cells.ForEachCell(
        person,
        [&](std::size_t i, std::optional<std::int32_t> number) {
          out.Write(members[i]);
          // Every cell is a text, numbers too.
          out.Write('"');
          if (number)
            out.WriteNumber(*number);
          out.Write('"');
        },
        [&](std::size_t i, std::string_view text) {
          out.Write(members[i]);
          WriteJsonString1252(out, text, scratch);
        });
    if (extra) {
      out.Write(extraMember);
      if (extra->Number)
        WriteJsonNumber(out, extra->Number(person));
      else
        WriteJsonString(out, extra->Text(person));
    }
    out.Write(keyColumns.empty() && !extra ? "{}" : "}");
  });
  list.Close();
  out.Write('\n');
  out.Flush();
}

} // namespace talvoran::cli
