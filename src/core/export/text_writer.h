// TTextWriter: the common walk of the text exports. WriteList writes the
// result list as the user sees it: a header for the given columns, then one
// line per row of the list model's cell texts. The caller passes the visible
// columns in display order (column indexes 0..75) and the rows in display
// order (list indices); hidden columns are simply not passed. Subclasses
// decide how the header and a row look.
//
// Texts are single-byte and written unconverted; lines end with CR LF. The
// cells come from TListCells (numbers as numbers, texts in reused strings)
// and the bytes reach the output through one TOutputBuffer.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "list_cells.h"
#include "output.h"
#include "output_buffer.h"
#include "results/list_contents.h"

namespace talvoran {

class TTextWriter {
public:
  // Throws std::out_of_range for a column outside 0..75 or a row that is not
  // an index of contents. contents must outlive the writer.
  TTextWriter(const TListContents &contents, std::vector<int> columns,
              std::vector<std::int32_t> rows);
  virtual ~TTextWriter() = default;
  TTextWriter(const TTextWriter &) = delete;
  TTextWriter &operator=(const TTextWriter &) = delete;

  // A long list's rows are formatted on two threads (parallel_rows.h); the
  // bytes are those of one.
  void WriteList(TOutput &output);

protected:
  // What one thread needs to write rows: the cells, and a string to reuse.
  struct TRowScratch {
    TListCells Cells;
    std::string Text;
  };

  // The lines before the rows, for these columns. The cells are safe to read
  // from two threads here too (a header measured over a long list).
  virtual void WriteHeader(TOutputBuffer &out, std::span<const int> columns) = 0;
  // One row: person's cells (scratch.Cells.ForEachCell) in the columns'
  // order. Called from two threads at once: it may change nothing but
  // scratch and out.
  virtual void WriteRow(TOutputBuffer &out, TRowScratch &scratch,
                        const TStaffRecord &person) const = 0;

  // How many of the columns are the caller's own (FormatsInParallel).
  virtual std::size_t CallerColumns() const { return 0; }

  static void EndLine(TOutputBuffer &out) { out.Write("\r\n"); }
  const TListContents &Contents() const { return *Model; }
  std::span<const int> Columns() const { return Shown; }

private:
  const TListContents *Model;
  std::vector<int> Shown;
  std::vector<std::int32_t> Rows;
};

} // namespace talvoran
