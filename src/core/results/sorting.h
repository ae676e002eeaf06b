// Ordering the rows of a result list by one column, as a header click does.
// Each row's sort key is built once per sort; the sort is stable, so rows
// with equal keys keep list order in both directions. A long list's keys
// are made on two threads, which only read the records (a scout rating's
// key, which may fill the rating cache, is made on the calling thread).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "list_contents.h"

namespace talvoran {

enum class TSortDirection { Ascending, Descending };

// rows holds list indices; on return they stand in display order.
void SortRows(const TListContents &contents, std::span<std::int32_t> rows, int column,
              TSortDirection direction);
// All list indices 0..Count-1 in display order.
std::vector<std::int32_t> SortedRows(const TListContents &contents, int column,
                                     TSortDirection direction);

} // namespace talvoran
