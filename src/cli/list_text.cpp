#include "list_text.h"

#include <algorithm>

#include "json_output.h"
#include "results/columns.h"
#include "text/ansi.h"
#include "text_width.h"

namespace talvoran::cli {

namespace {

// The cells of the chosen rows and columns, converted to UTF-8.
std::vector<std::vector<std::string>> Cells(const TListContents &contents,
                                            const std::vector<int> &columns,
                                            const std::vector<std::int32_t> &rows) {
  std::vector<std::vector<std::string>> cells;
  cells.reserve(rows.size());
  for (const std::int32_t row : rows) {
    const TStaffRecord &person = *contents.Items(row);
    std::vector<std::string> line;
    line.reserve(columns.size());
    for (const int column : columns)
      line.push_back(Windows1252ToUtf8(contents.CellText(column, person)));
    cells.push_back(std::move(line));
  }
  return cells;
}

} // namespace

std::string ListTable(const TListContents &contents, const std::vector<int> &columns,
                      const std::vector<std::int32_t> &rows) {
  const auto cells = Cells(contents, columns, rows);
  std::vector<std::string> captions;
  std::vector<std::size_t> widths;
  for (const int column : columns) {
    captions.push_back(Windows1252ToUtf8(Column(column).Caption));
    widths.push_back(DisplayWidth(captions.back()));
  }
  for (const auto &line : cells)
    for (std::size_t i = 0; i < line.size(); ++i)
      widths[i] = std::max(widths[i], DisplayWidth(line[i]));

  std::string table;
  const auto appendLine = [&](const std::vector<std::string> &texts) {
    std::string line;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (i > 0)
        line += "  ";
      const bool right = Column(columns[i]).Alignment == TAlignment::Right;
      line += right ? PadLeft(texts[i], widths[i]) : PadRight(texts[i], widths[i]);
    }
    // No trailing blanks after a left-aligned last column.
    line.erase(line.find_last_not_of(' ') + 1);
    table += line + "\n";
  };
  appendLine(captions);
  std::vector<std::string> rules;
  for (const std::size_t width : widths)
    rules.emplace_back(width, '-');
  appendLine(rules);
  for (const auto &line : cells)
    appendLine(line);
  return table;
}

std::string ListJson(const TListContents &contents, const std::vector<int> &columns,
                     const std::vector<std::int32_t> &rows) {
  std::vector<std::string> keys;
  for (const int column : columns)
    keys.push_back(Windows1252ToUtf8(Column(column).Caption));
  TJson list = TJson::array();
  for (const std::vector<std::string> &line : Cells(contents, columns, rows)) {
    TJson row = TJson::object();
    for (std::size_t i = 0; i < keys.size(); ++i)
      row[keys[i]] = line[i];
    list.push_back(std::move(row));
  }
  return JsonDocument(list);
}

} // namespace talvoran::cli
