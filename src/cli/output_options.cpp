#include "output_options.h"

#include <numeric>
#include <string>

#include "cli_errors.h"
#include "text/ansi.h"

namespace talvoran::cli {

namespace {

int ColumnByCaption(std::string_view caption) {
  const std::optional<int> column = FindColumn(Utf8ToWindows1252(caption));
  if (!column)
    throw TUsageError("unknown column '" + std::string(caption) + "'");
  return *column;
}

} // namespace

std::vector<int> ParseColumns(std::string_view list) {
  if (list == "all") {
    std::vector<int> all(ColumnCount);
    std::iota(all.begin(), all.end(), 0);
    return all;
  }
  std::vector<int> columns;
  for (;;) {
    const std::size_t comma = list.find(',');
    columns.push_back(ColumnByCaption(list.substr(0, comma)));
    if (comma == std::string_view::npos)
      return columns;
    list.remove_prefix(comma + 1);
  }
}

void AddOutputFlags(TCommandLine &line, TOutputOptions &options) {
  line.AddValue("columns",
                [&options](std::string_view value) { options.Columns = ParseColumns(value); });
  line.AddValue("sort", [&options](std::string_view value) {
    TSortDirection direction = TSortDirection::Ascending;
    if (value.ends_with(":asc")) {
      value.remove_suffix(4);
    } else if (value.ends_with(":desc")) {
      value.remove_suffix(5);
      direction = TSortDirection::Descending;
    }
    options.SortColumn = ColumnByCaption(value);
    options.Direction = direction;
  });
  line.AddValue("format", [&options](std::string_view value) {
    if (value == "table") {
      options.Format = TListFormat::Table;
    } else if (value == "json") {
      options.Format = TListFormat::Json;
    } else if (const TExportFormat *format = ExportFormatNamed(value)) {
      options.Format = TListFormat::File;
      options.FileFormat = format;
    } else {
      throw TUsageError("--format: '" + std::string(value) +
                        "' is not one of table|csv|txt|pls|json");
    }
  });
  line.AddPath("out", [&options](const std::filesystem::path &path) { options.Out = path; });
  line.AddFlag("interested", [&options] { options.Interested = true; });
  line.AddFlag("short-money", [&options] { options.ShortMoney = true; });
  line.AddValue("filter",
                [&options](std::string_view value) { options.Filter = Utf8ToWindows1252(value); });
}

} // namespace talvoran::cli
