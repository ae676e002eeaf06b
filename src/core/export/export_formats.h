// The file formats a result list is saved in, listed once for the desktop
// program's Save command and the command-line tool's --format and --out:
// each format's name (the --format value), its extension, its entry in the
// save dialog's filter and the writer that produces its bytes. The writers
// write to any TOutput; a file is put in place with ReplaceFile
// (safe_file.h), so a failed save leaves the old file as it was.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "csv_writer.h"
#include "output.h"
#include "results/list_contents.h"

namespace talvoran {

// What a writer writes: the list, and for the text tables the columns (column
// indexes 0..75) and rows (list indices) in display order; the scout list
// follows the list's own order and may carry the "interested" variant. The
// workbook also takes the list's title (windows-1252: "Player Search", a
// club's name) for its sheet and the columns' widths in pixels (one per
// column; empty: each column's default width). CSV also takes columns
// worked out by the caller (CsvExtras), which the other formats leave out.
struct TExportRequest {
  const TListContents &Contents;
  std::vector<int> Columns;
  std::vector<std::int32_t> Rows;
  bool Interested = false;
  TCsvEncoding CsvEncoding = TCsvEncoding::Windows1252;
  std::string Title{};
  std::vector<int> Widths{};
  // Columns after the list's own; only CSV writes them.
  std::vector<TCsvExtraColumn> CsvExtras{};
};

struct TExportFormat {
  std::string_view Name;      // "pls"
  std::string_view Extension; // ".pls"
  std::string_view Filter;    // "Scout Lists (*.pls)"
  // Throws what the output throws (TExportError for the workbook's own
  // failures), and std::out_of_range for a column or row that does not exist.
  void (*Write)(TOutput &output, const TExportRequest &request);
};

// The scout list, CSV, the text table and, when this build has the
// spreadsheet library, the workbook, in the save dialog's order.
std::span<const TExportFormat> ExportFormats();
// The format called name; null for any other name.
const TExportFormat *ExportFormatNamed(std::string_view name);
// The format of a file by its name's extension, from its last "." on,
// compared exactly (letter case included); null for any other extension or
// none ("list.PLS", "list.pls.bak", "list").
const TExportFormat *ExportFormatOfFile(std::string_view fileName);

} // namespace talvoran
