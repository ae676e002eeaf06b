#include "export_formats.h"

#include <array>

#include "csv_writer.h"
#include "scout_list.h"
#include "txt_writer.h"

namespace talvoran {

namespace {

template <typename TWriter> void WriteTable(TOutput &output, const TExportRequest &request) {
  TWriter(request.Contents, request.Columns, request.Rows).WriteList(output);
}

void WriteScoutList(TOutput &output, const TExportRequest &request) {
  TScoutList(request.Contents).Write(output, request.Interested);
}

constexpr std::array<TExportFormat, 3> Formats = {{
    {"pls", ".pls", "Scout Lists (*.pls)", WriteScoutList},
    {"csv", ".csv", "CSV (Comma Delimited) (*.csv)", WriteTable<TCSVWriter>},
    {"txt", ".txt", "Text File (*.txt)", WriteTable<TTXTWriter>},
}};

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
  const std::size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos)
    return nullptr;
  for (const TExportFormat &format : Formats)
    if (fileName.substr(dot) == format.Extension)
      return &format;
  return nullptr;
}

} // namespace talvoran
