#include "text_writer.h"

#include <stdexcept>

#include "results/columns.h"

namespace talvoran {

TTextWriter::TTextWriter(const TListContents &contents, std::vector<int> columns,
                         std::vector<std::int32_t> rows)
    : Model(&contents), Columns(std::move(columns)), Rows(std::move(rows)) {
  for (const int column : Columns)
    if (column < 0 || column >= ColumnCount)
      throw std::out_of_range("text export: no column " + std::to_string(column));
  const auto count = static_cast<std::int64_t>(contents.List().size());
  for (const std::int32_t row : Rows)
    if (row < 0 || row >= count)
      throw std::out_of_range("text export: no list entry " + std::to_string(row));
}

void TTextWriter::WriteList(TOutput &output) {
  // Output is only valid during this call, however it ends.
  struct TWalkScope {
    TTextWriter &Writer;
    ~TWalkScope() { Writer.Output = nullptr; }
  } scope{*this};
  Output = &output;

  WriteHeader(Columns);
  std::vector<std::string> cells(Columns.size());
  for (const std::int32_t row : Rows) {
    const TStaffRecord &person = *Model->List()[static_cast<std::size_t>(row)];
    for (std::size_t i = 0; i < Columns.size(); ++i)
      cells[i] = Model->CellText(Columns[i], person);
    WriteRow(cells);
  }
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
