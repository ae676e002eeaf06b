/*
 * Turns the output flags into TOutputOptions. AddOutputFlags registers one handler per flag, and
 * each writes straight into the caller's options; a value that is not known throws TUsageError.
 * ParseColumns and --sort share one caption lookup. Rules between flags wait for
 * CheckOutputOptions, since a handler cannot know which flags are still to come.
 */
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

// "table|csv|txt|pls|json", with the workbook when this build has it.
std::string FormatChoices() {
  std::string choices = "table";
  for (const TExportFormat &format : ExportFormats())
    choices += "|" + std::string(format.Name);
  return choices + "|json";
}

} // namespace

std::vector<int> ParseColumns(std::string_view list) {
  if (list == "all") {
    std::vector<int> all(ColumnCount);
    std::iota(all.begin(), all.end(), 0);
    return all;
  }
  std::vector<int> columns;
  // Cuts off one caption per turn: "Name,Age" gives "Name", then the rest, "Age", has no comma, so
  // substr takes all of it and the loop ends. Spaces stay part of a caption, and two commas in a
  // row or one at the end ask for an empty caption.
  for (;;) {
    const std::size_t comma = list.find(',');
    columns.push_back(ColumnByCaption(list.substr(0, comma)));
    if (comma == std::string_view::npos)
      return columns;
    list.remove_prefix(comma + 1);
  }
}

void AddOutputFlags(TCommandLine &line, TOutputOptions &options) {
  // The handlers hold options by reference, so options must outlive line's Parse.
  line.AddValue("columns",
                [&options](std::string_view value) { options.Columns = ParseColumns(value); });
  line.AddValue("sort", [&options](std::string_view value) {
    TSortDirection direction = TSortDirection::Ascending;
    // The suffix comes off before the lookup: "Age:desc" becomes "Age", descending. A caption
    // without a suffix sorts ascending.
    if (value.ends_with(":asc")) {
      value.remove_suffix(4);
    } else if (value.ends_with(":desc")) {
      value.remove_suffix(5);
      direction = TSortDirection::Descending;
    }
    // Looked up first: an unknown caption throws before any sort option has changed.
    options.SortColumn = ColumnByCaption(value);
    options.Direction = direction;
    options.SortGiven = true;
  });
  line.AddValue("format", [&options](std::string_view value) {
    if (value == "table") {
      options.Format = TListFormat::Table;
    } else if (value == "json") {
      options.Format = TListFormat::Json;
    } else if (const TExportFormat *format = ExportFormatNamed(value)) {
      options.Format = TListFormat::File;
      options.FileFormat = format;
    } else if (value == "xlsx") {
      // Reached only when ExportFormatNamed does not know xlsx, so the user learns that the build
      // lacks it.
      throw TUsageError("--format xlsx is not available in this build");
    } else {
      throw TUsageError("--format: '" + std::string(value) + "' is not one of " + FormatChoices());
    }
  });
  line.AddValue("encoding", [&options](std::string_view value) {
    if (value == "utf-8")
      options.CsvEncoding = TCsvEncoding::Utf8;
    else if (value == "windows-1252")
      options.CsvEncoding = TCsvEncoding::Windows1252;
    else
      throw TUsageError("--encoding: '" + std::string(value) +
                        "' is not one of windows-1252|utf-8");
    options.EncodingGiven = true;
  });
  line.AddPath("out", [&options](const std::filesystem::path &path) { options.Out = path; });
  line.AddFlag("interested", [&options] { options.Interested = true; });
  line.AddFlag("short-money", [&options] { options.ShortMoney = true; });
  line.AddValue("filter",
                [&options](std::string_view value) { options.Filter = Utf8ToWindows1252(value); });
}

void CheckOutputOptions(const TOutputOptions &options) {
  // FileFormat may be null, as for the table and JSON, so its name is read only behind this test.
  const std::string_view format = options.FileFormat ? options.FileFormat->Name : "";
  if (options.EncodingGiven && format != "csv")
    throw TUsageError("--encoding goes with --format csv only");
  if (format == "xlsx" && !options.Out)
    throw TUsageError("--format xlsx writes a file: give --out PATH");
}

} // namespace talvoran::cli
