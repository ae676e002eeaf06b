/*
 * Maps a format's name or a file's extension to the function that writes it. The small adapters
 * give the writers one common signature, each picking from the request what its writer takes. Both
 * lookups search the same table, so a format added there is found by either.
 */
#include "export_formats.h"

#include <array>

#include "csv_writer.h"
#include "scout_list.h"
#include "txt_writer.h"
#ifdef TALVORAN_HAVE_XLSX
#include "xlsx/xlsx_writer.h"
#endif

namespace talvoran {

namespace {

void WriteCsv(TOutput &output, const TExportRequest &request) {
  TCSVWriter(request.Contents, request.Columns, request.Rows, request.CsvEncoding,
             request.CsvExtras)
      .WriteList(output);
}

void WriteTxt(TOutput &output, const TExportRequest &request) {
  TTXTWriter(request.Contents, request.Columns, request.Rows).WriteList(output);
}

// Columns and Rows of the request have no effect here; only Contents and Interested are used.
void WriteScoutList(TOutput &output, const TExportRequest &request) {
  TScoutList(request.Contents).Write(output, request.Interested);
}

#ifdef TALVORAN_HAVE_XLSX
void WriteXlsx(TOutput &output, const TExportRequest &request) {
  TXlsxWriter(request.Contents, request.Columns, request.Rows)
      .WriteWorkbook(output, request.Title, request.Widths);
}
#endif

// The table's order is the order callers see. The array has static lifetime, so the span and
// pointers handed out stay valid.
constexpr auto Formats = std::to_array<TExportFormat>({
    {"pls", ".pls", "Scout Lists (*.pls)", WriteScoutList},
    {"csv", ".csv", "CSV (Comma Delimited) (*.csv)", WriteCsv},
    {"txt", ".txt", "Text File (*.txt)", WriteTxt},
#ifdef TALVORAN_HAVE_XLSX
    {"xlsx", ".xlsx", "Excel Workbook (*.xlsx)", WriteXlsx},
#endif
});

} // namespace

std::span<const TExportFormat> ExportFormats() {
  return Formats;
}

const TExportFormat *ExportFormatNamed(std::string_view name) {
  for (const TExportFormat &format : Formats)
    if (format.Name == name)
      return &format;
  return nullptr;
}

const TExportFormat *ExportFormatOfFile(std::string_view fileName) {
  // The last dot counts and is part of the comparison: "a.b.csv" gives ".csv". A dot in a folder's
  // name matches nothing, as "x.csv/list" gives ".csv/list".
  const std::size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos)
    return nullptr;
  for (const TExportFormat &format : Formats)
    if (fileName.substr(dot) == format.Extension)
      return &format;
  return nullptr;
}

} // namespace talvoran
