// TXlsxWriter: the result list as a spreadsheet workbook (".xlsx"), written
// with libxlsxwriter. One sheet named after the list; a bold header row that
// stays in view, with an autofilter; the given columns in the given order,
// each as wide as the list shows it; then one row per list row. Cells are
// typed: the number columns are numbers, the two date columns dates in the
// reader's short date format (a date before 1900, which a spreadsheet cannot
// hold, stays the list's text), every other text a UTF-8 string converted
// from the saved game's windows-1252. "Scout Rating" becomes two columns:
// the rating as a number with two decimals and its class code ("DM") as
// text, empty when no class applies. The 1-20 attribute columns carry the
// details window's colour scale. An empty list cell is an empty sheet cell.
//
// The library writes to a file name: the workbook is made in a scratch file
// of the system's temporary folder (removed again however the writing ends)
// and then copied to the output, so a TSafeFile still puts it in place.
// Failures are TExportError.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "export/output.h"
#include "results/list_contents.h"

namespace talvoran {

// The most rows a sheet has room for, the header row included.
inline constexpr std::int64_t XlsxMaxRows = 1'048'576;

class TXlsxWriter {
public:
  // Throws std::out_of_range for a column outside 0..75 or a row that is not
  // an index of contents. contents must outlive the writer.
  TXlsxWriter(const TListContents &contents, std::vector<int> columns,
              std::vector<std::int32_t> rows);

  // title (windows-1252) names the sheet; widths are the columns' widths in
  // pixels, one per column, or empty for the default widths.
  void WriteWorkbook(TOutput &output, std::string_view title, const std::vector<int> &widths);

private:
  const TListContents &Contents;
  std::vector<int> Columns;
  std::vector<std::int32_t> Rows;
};

} // namespace talvoran
