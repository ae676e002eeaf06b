// The output options of "search" and "team": which columns, in which order,
// sorted by which column, in which format and where to.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "command_line.h"
#include "export/export_formats.h"
#include "results/columns.h"
#include "results/sorting.h"
#include "text/number_format.h"

namespace talvoran::cli {

// The terminal's aligned table, JSON, or one of the desktop program's file
// formats (export_formats.h).
enum class TListFormat { Table, Json, File };

struct TOutputOptions {
  std::vector<int> Columns{DefaultColumns.begin(), DefaultColumns.end()};
  int SortColumn = NameColumn;
  TSortDirection Direction = TSortDirection::Ascending;
  bool SortGiven = false; // --sort was given
  TListFormat Format = TListFormat::Table;
  const TExportFormat *FileFormat = nullptr; // set when Format is File
  std::optional<std::filesystem::path> Out;
  bool Interested = false;
  // --encoding, for --format csv only.
  TCsvEncoding CsvEncoding = TCsvEncoding::Windows1252;
  bool EncodingGiven = false;
  // The list's name (windows-1252) for a workbook's sheet: "Player Search",
  // a club's name. Set by the command, not by a flag.
  std::string Title = "Player Search";
  // --filter: only the persons whose "Name", "Club", "Nation" or "Position"
  // contains this text (windows-1252), as the desktop program's quick filter.
  std::optional<std::string> Filter;
  // --short-money: Value and Wage as "£1.65M" (texts) instead of numbers.
  bool ShortMoney = false;

  // The number format a list is written with: base, with money short when
  // --short-money was given.
  TNumberFormat ListFormat(TNumberFormat base) const {
    base.ShortMoney = ShortMoney;
    return base;
  }
};

// Registers --columns, --sort, --format, --out, --encoding, --interested,
// --filter and --short-money. Column captions are matched exactly (after
// conversion to windows-1252); an unknown caption, format or encoding is a
// TUsageError at parse time.
void AddOutputFlags(TCommandLine &line, TOutputOptions &options);
// The rules between the flags, once all are parsed: a workbook needs --out,
// --encoding goes with --format csv only. Throws TUsageError.
void CheckOutputOptions(const TOutputOptions &options);

// "Name,Age" -> {column::Name, column::Age}; "all" -> every column index 0..75.
std::vector<int> ParseColumns(std::string_view list);

} // namespace talvoran::cli
