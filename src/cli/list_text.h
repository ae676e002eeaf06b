// The two UTF-8 forms of a result list for the terminal and for programs:
// an aligned table and a JSON array with one object per row mapping each
// column's caption to its cell text. Rows and columns come in display order.
// Both are written to the output row by row: what they hold in memory does
// not grow with the rows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "export/output.h"
#include "results/list_contents.h"

namespace talvoran::cli {

// A column after the list's own, worked out by the command: a number (a
// similarity, say: right-aligned, its text in the table, its number in JSON)
// or, without Number, a text (a note: left-aligned, the same text in both).
struct TExtraColumn {
  std::string Caption;                                   // UTF-8
  std::function<std::string(const TStaffRecord &)> Text; // UTF-8
  std::function<double(const TStaffRecord &)> Number;    // may be empty
};

// Columns separated by two spaces, each padded to its widest text (counted
// in characters), left- or right-aligned as the result list aligns it; a
// line of dashes under the captions; lines end in "\n".
void WriteListTable(TOutput &output, const TListContents &contents, const std::vector<int> &columns,
                    const std::vector<std::int32_t> &rows, const TExtraColumn *extra = nullptr);

// One object per row, keys in column order, each on a line of its own
// between the lines "[" and "]"; "[]" for no rows. A column chosen twice is
// one key. An extra column's key comes last, its value a JSON number (or
// text).
void WriteListJson(TOutput &output, const TListContents &contents, const std::vector<int> &columns,
                   const std::vector<std::int32_t> &rows, const TExtraColumn *extra = nullptr);

} // namespace talvoran::cli
