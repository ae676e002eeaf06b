// The two UTF-8 forms of a result list for the terminal and for programs:
// an aligned table and a JSON array with one object per row mapping each
// column's caption to its cell text. Rows and columns come in display order.
// Both are written to the output row by row: what they hold in memory does
// not grow with the rows.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "export/output.h"
#include "results/list_contents.h"

namespace talvoran::cli {

// A column after the list's own, worked out by the command: a number (a
// similarity, a squad fit: right-aligned, its text in the table, its number
// in JSON, null for a person it has none for, whose text is empty) or,
// without Number, a text (a note: left-aligned, the same text in both).
struct TExtraColumn {
  std::string Caption;                                               // UTF-8
  std::function<std::string(const TStaffRecord &)> Text;             // UTF-8
  std::function<std::optional<double>(const TStaffRecord &)> Number; // may be empty
  bool InCsv = false; // written in CSV files too (as its text)
};

// Columns separated by two spaces, each padded to its widest text (counted
// in characters), left- or right-aligned as the result list aligns it; a
// line of dashes under the captions; lines end in "\n".
void WriteListTable(TOutput &output, const TListContents &contents, const std::vector<int> &columns,
                    const std::vector<std::int32_t> &rows,
                    std::span<const TExtraColumn> extras = {});

// One object per row, keys in column order, each on a line of its own
// between the lines "[" and "]"; "[]" for no rows. A column chosen twice is
// one key. The extra columns' keys come last, their values JSON numbers (or
// texts).
void WriteListJson(TOutput &output, const TListContents &contents, const std::vector<int> &columns,
                   const std::vector<std::int32_t> &rows,
                   std::span<const TExtraColumn> extras = {});

} // namespace talvoran::cli
