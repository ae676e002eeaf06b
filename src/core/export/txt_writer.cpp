/*
 * Writes the table in two passes, because a column's padding is known only after its longest text
 * is. WriteHeader measures the list model first and keeps the result in Widths; the header, the
 * separator and the rows are then padded from it. WriteRow only reads Widths, which lets two
 * threads format rows at once, but WriteHeader has to run before any row.
 */
#include "txt_writer.h"

#include <algorithm>
#include <future>
#include <limits>

#include "parallel_rows.h"
#include "results/columns.h"

namespace talvoran {

namespace {

constexpr std::string_view Banner = "***This list was automatically written by Talvoran***";
constexpr std::string_view ColumnGap = "| ";
constexpr char LineEnd = '|';

// The longest text and the smallest and largest number of each column over
// a part of the list.
struct TColumnMeasure {
  // The extremes start reversed, so the first number replaces both.
  explicit TColumnMeasure(std::size_t columns)
      : Longest(columns, 0), Smallest(columns, std::numeric_limits<std::int32_t>::max()),
        Largest(columns, std::numeric_limits<std::int32_t>::min()) {}

  // The starting values are neutral here: a part without numbers or texts leaves the other's
  // result unchanged. Both measures must cover the same columns.
  void Merge(const TColumnMeasure &other) {
    for (std::size_t i = 0; i < Longest.size(); ++i) {
      Longest[i] = std::max(Longest[i], other.Longest[i]);
      Smallest[i] = std::min(Smallest[i], other.Smallest[i]);
      Largest[i] = std::max(Largest[i], other.Largest[i]);
    }
  }

  std::vector<std::size_t> Longest;
  // Empty columns keep smallest above largest.
  std::vector<std::int32_t> Smallest;
  std::vector<std::int32_t> Largest;
};

// A number column's longest text is that of its smallest or its largest
// number, so its numbers are only compared here.
TColumnMeasure MeasureColumns(const TListContents &contents, std::span<const int> columns,
                              std::size_t begin, std::size_t end) {
  TColumnMeasure measure(columns.size());
  TListCells cells(contents, columns);
  cells.ForEachListed(begin, end, [&](const TStaffRecord &person) {
    cells.ForEachCell(
        person,
        [&](std::size_t i, std::optional<std::int32_t> number) {
          // An empty number cell has no text, so it cannot widen the column.
          if (number) {
            measure.Smallest[i] = std::min(measure.Smallest[i], *number);
            measure.Largest[i] = std::max(measure.Largest[i], *number);
          }
        },
        [&](std::size_t i, std::string_view text) {
          measure.Longest[i] = std::max(measure.Longest[i], text.size());
        });
  });
  return measure;
}

} // namespace

void TTXTWriter::WriteHeader(TOutputBuffer &out, std::span<const int> columns) {
  out.Write(Banner);
  EndLine(out);
  EndLine(out);
  // Must precede the first WriteCell, since Pad indexes Widths.
  Widths = ColumnWidths(columns);
  for (std::size_t i = 0; i < columns.size(); ++i)
    WriteCell(out, i, Column(columns[i]).Caption);
  EndRow(out);
  if (!Widths.empty()) {
    // With empty texts, Pad fills each column's whole width with spaces, which leaves just the
    // bars between them.
    for (std::size_t i = 0; i < Widths.size(); ++i)
      WriteCell(out, i, {});
    EndRow(out);
  }
}

void TTXTWriter::WriteRow(TOutputBuffer &out, TRowScratch &scratch,
                          const TStaffRecord &person) const {
  scratch.Cells.ForEachCell(
      person,
      [&](std::size_t i, std::optional<std::int32_t> number) {
        if (i > 0)
          out.Write(ColumnGap);
        // WriteNumber's result serves as the length to pad, so the number needs no string of its
        // own; an empty cell counts as 0 and is all padding.
        Pad(out, i, number ? out.WriteNumber(*number) : 0);
      },
      [&](std::size_t i, std::string_view text) { WriteCell(out, i, text); });
  EndRow(out);
}

// Measured over the whole list model, so the table's layout does not depend
// on which rows are written; a long list in two halves, one on a thread of
// its own.
std::vector<std::size_t> TTXTWriter::ColumnWidths(std::span<const int> columns) const {
  const std::size_t count = Contents().List().size();
  TColumnMeasure measure(columns.size());
  if (FormatsInParallel(count)) {
    const std::size_t half = count / 2;
    // The task refers to this function's locals. If the first half throws, the future's destructor
    // still waits for the thread, so those references stay valid; get() passes on an exception
    // from the second half.
    std::future<TColumnMeasure> second = std::async(
        std::launch::async, [&] { return MeasureColumns(Contents(), columns, half, count); });
    measure = MeasureColumns(Contents(), columns, 0, half);
    measure.Merge(second.get());
  } else {
    measure = MeasureColumns(Contents(), columns, 0, count);
  }
  std::vector<std::size_t> widths;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    std::size_t width = std::max(Column(columns[i]).Caption.size(), measure.Longest[i]);
    // Both ends count: -100 is smaller than 20 but longer. Without any number the extremes are
    // still reversed and must not be measured.
    if (measure.Smallest[i] <= measure.Largest[i])
      width = std::max({width, TListCells::TextLength(measure.Smallest[i]),
                        TListCells::TextLength(measure.Largest[i])});
    widths.push_back(width + 1);
  }
  return widths;
}

void TTXTWriter::WriteCell(TOutputBuffer &out, std::size_t column, std::string_view text) const {
  if (column > 0)
    out.Write(ColumnGap);
  out.Write(text);
  Pad(out, column, text.size());
}

void TTXTWriter::Pad(TOutputBuffer &out, std::size_t column, std::size_t length) const {
  // A width of 8 and a length of 5 give 3 spaces. The comparison keeps the unsigned difference
  // from wrapping if a text is longer than its column.
  const std::size_t width = Widths[column];
  out.WriteSpaces(width > length ? width - length : 0);
}

void TTXTWriter::EndRow(TOutputBuffer &out) {
  out.Write(LineEnd);
  EndLine(out);
}

} // namespace talvoran
