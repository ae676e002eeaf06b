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
  TOutputBuffer buffer(output);
  TListCells cells(*Model, Columns);
  // Both are only valid during this call, however it ends.
  struct TWalkScope {
    TTextWriter &Writer;
    ~TWalkScope() {
      Writer.Buffer = nullptr;
      Writer.RowCells = nullptr;
    }
  } scope{*this};
  Buffer = &buffer;
  RowCells = &cells;

  WriteHeader(Columns);
  cells.ForEachRow(Rows, [this](const TStaffRecord &person) { WriteRow(person); });
  buffer.Flush();
}

} // namespace talvoran
