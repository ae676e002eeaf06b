// The two UTF-8 forms of a result list for the terminal and for programs:
// an aligned table and a JSON array with one object per row mapping each
// column's caption to its cell text. Rows and columns come in display order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "results/list_contents.h"

namespace talvoran::cli {

// Columns separated by two spaces, each padded to its widest text (counted
// in characters), left- or right-aligned as the result list aligns it; a
// line of dashes under the captions; lines end in "\n".
std::string ListTable(const TListContents &contents, const std::vector<int> &columns,
                      const std::vector<std::int32_t> &rows);

// One object per row, keys in column order; "[]" for no rows. A column
// chosen twice is one key.
std::string ListJson(const TListContents &contents, const std::vector<int> &columns,
                     const std::vector<std::int32_t> &rows);

} // namespace talvoran::cli
