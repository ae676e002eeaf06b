// The two UTF-8 forms of a result list for the terminal and for programs:
// an aligned table and a JSON array with one object per row mapping each
// column's caption to its cell text. Rows and columns come in display order.
// Both are written to the output row by row: what they hold in memory does
// not grow with the rows.
#pragma once

#include <cstdint>
#include <vector>

#include "export/output.h"
#include "results/list_contents.h"

namespace talvoran::cli {

// Columns separated by two spaces, each padded to its widest text (counted
// in characters), left- or right-aligned as the result list aligns it; a
// line of dashes under the captions; lines end in "\n".
void WriteListTable(TOutput &output, const TListContents &contents, const std::vector<int> &columns,
                    const std::vector<std::int32_t> &rows);

// One object per row, keys in column order, each on a line of its own
// between the lines "[" and "]"; "[]" for no rows. A column chosen twice is
// one key.
void WriteListJson(TOutput &output, const TListContents &contents, const std::vector<int> &columns,
                   const std::vector<std::int32_t> &rows);

} // namespace talvoran::cli
