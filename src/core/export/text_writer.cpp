#include "text_writer.h"

#include <stdexcept>
#include <string>

#include "results/columns.h"

namespace talvoran {

TTextWriter::TTextWriter(std::filesystem::path fileName, const TListContents &contents,
                         std::vector<int> columns, std::vector<std::int32_t> rows,
                         TSafeFileOptions options)
    : Model(&contents), FileName(std::move(fileName)), Columns(std::move(columns)),
      Rows(std::move(rows)), Options(options) {
  for (const int column : Columns)
    if (column < 0 || column >= ColumnCount)
      throw std::out_of_range("text export: no column " + std::to_string(column));
  const auto count = static_cast<std::int64_t>(contents.List().size());
  for (const std::int32_t row : Rows)
    if (row < 0 || row >= count)
      throw std::out_of_range("text export: no list entry " + std::to_string(row));
}

void TTextWriter::WriteList() {
  ReplaceFile(
      FileName, [&](TOutput &output) { WriteList(output); }, Options);
}

void TTextWriter::WriteList(TOutput &output) {
  // Output and Person are only valid during this call, however it ends.
  struct TWalkScope {
    TTextWriter &Writer;
    ~TWalkScope() {
      Writer.Output = nullptr;
      Writer.Person = nullptr;
    }
  } scope{*this};
  Output = &output;

  BeginHeader();
  for (const int column : Columns)
    WriteHeaderCell(Column(column).Caption, column);
  EndHeader();
  BeginBody();
  for (const std::int32_t row : Rows) {
    BeginRow();
    Person = Model->List()[static_cast<std::size_t>(row)];
    for (const int column : Columns)
      WriteCell(Model->CellText(column, *Person));
    EndRow();
  }
  EndBody();
}

void TTextWriter::Write(std::string_view bytes) {
  Output->Write(bytes);
}

void TTextWriter::WriteSpaces(std::size_t count) {
  Output->Write(std::string(count, ' '));
}

void TTextWriter::EndLine() {
  Output->Write("\r\n");
}

} // namespace talvoran
