#include "list_text.h"

#include <algorithm>
#include <string>

#include "aligned_table.h"
#include "export/output_buffer.h"
#include "json_stream.h"
#include "results/columns.h"
#include "text/ansi.h"

namespace talvoran::cli {

namespace {

constexpr std::string_view ColumnGap = "  ";

// The cells of one row at a time, each column's text built in the same
// string row after row.
class TRowCells {
public:
  TRowCells(const TListContents &contents, const std::vector<int> &columns)
      : Contents(contents), Columns(columns), Texts(columns.size()) {}

  // The windows-1252 texts of row.
  const std::vector<std::string> &Of(std::int32_t row) {
    const TStaffRecord &person = *Contents.Items(row);
    for (std::size_t i = 0; i < Columns.size(); ++i) {
      Texts[i].clear();
      Contents.AppendCellText(Columns[i], person, Texts[i]);
    }
    return Texts;
  }

private:
  const TListContents &Contents;
  const std::vector<int> &Columns;
  std::vector<std::string> Texts;
};

} // namespace

void WriteListTable(TOutput &output, const TListContents &contents, const std::vector<int> &columns,
                    const std::vector<std::int32_t> &rows) {
  std::vector<TAlignedTable::TColumn> layout;
  std::vector<std::string> utf8;
  for (const int column : columns) {
    const bool right = Column(column).Alignment == TAlignment::Right;
    layout.push_back({layout.empty() ? "" : ColumnGap,
                      right ? TAlignedTable::TAlign::Right : TAlignedTable::TAlign::Left});
    utf8.push_back(Windows1252ToUtf8(Column(column).Caption));
  }
  TAlignedTable table(std::move(layout));
  table.Measure(utf8);
  TRowCells cells(contents, columns);
  // Each windows-1252 byte is one character, so a cell is as wide as it has
  // bytes and need not be converted to be measured.
  for (const std::int32_t row : rows) {
    const std::vector<std::string> &texts = cells.Of(row);
    for (std::size_t i = 0; i < texts.size(); ++i)
      table.Widen(i, texts[i].size());
  }

  TOutputBuffer out(output);
  out.Write(table.Line(utf8));
  out.Write(table.Rule());
  for (const std::int32_t row : rows) {
    const std::vector<std::string> &texts = cells.Of(row);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      utf8[i].clear();
      AppendWindows1252AsUtf8(texts[i], utf8[i]);
    }
    out.Write(table.Line(utf8));
  }
  out.Flush();
}

void WriteListJson(TOutput &output, const TListContents &contents, const std::vector<int> &columns,
                   const std::vector<std::int32_t> &rows) {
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

  TOutputBuffer out(output);
  TJsonRows list(out);
  TRowCells cells(contents, keyColumns);
  std::string scratch;
  for (const std::int32_t row : rows) {
    const std::vector<std::string> &texts = cells.Of(row);
    list.NextRow();
    for (std::size_t i = 0; i < texts.size(); ++i) {
      out.Write(members[i]);
      WriteJsonString1252(out, texts[i], scratch);
    }
    out.Write(texts.empty() ? "{}" : "}");
  }
  list.Close();
  out.Write('\n');
  out.Flush();
}

} // namespace talvoran::cli
