/*
 * Checks the columns and rows once at construction, then runs an export in a fixed order: cells
 * prepared for threads, header, rows, flush. The subclass supplies the look of the header and
 * rows.
 */
#include "text_writer.h"

#include <stdexcept>

#include "parallel_rows.h"
#include "results/columns.h"

namespace talvoran {

TTextWriter::TTextWriter(const TListContents &contents, std::vector<int> columns,
                         std::vector<std::int32_t> rows)
    : Model(&contents), Shown(std::move(columns)), Rows(std::move(rows)) {
  for (const int column : Shown)
    if (column < 0 || column >= ColumnCount)
      throw std::out_of_range("text export: no column " + std::to_string(column));
  const auto count = static_cast<std::int64_t>(contents.List().size());
  for (const std::int32_t row : Rows)
    if (row < 0 || row >= count)
      throw std::out_of_range("text export: no list entry " + std::to_string(row));
}

void TTextWriter::WriteList(TOutput &output) {
  TOutputBuffer buffer(output);
  // This comes before WriteHeader, which may itself read cells on two threads. The whole list
  // counts too: ten rows picked from a long list still come with a header measured over all of it.
  if (FormatsInParallel(Rows.size()) || FormatsInParallel(Model->List().size()))
    PrepareCellsForThreads(*Model, Shown);
  WriteHeader(buffer, Shown);
  const std::span<const std::int32_t> rows(Rows);
  const auto make = [this, rows] {
    // Each call of make builds a new scratch, so threads share no cells or string.
    return [this, rows, scratch = TRowScratch{TListCells(*Model, Shown), {}}](
               std::size_t begin, std::size_t end, TOutputBuffer &out) mutable {
      scratch.Cells.ForEachRow(rows.subspan(begin, end - begin),
                               [&](const TStaffRecord &person) { WriteRow(out, scratch, person); });
    };
  };
  FormatRowsInParallel(rows.size(), CallerColumns(), buffer, make);
  buffer.Flush();
}

} // namespace talvoran
