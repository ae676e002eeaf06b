// Save: what the Save command writes. The format is chosen by the extension
// of the chosen file name (ExportFormatOfFile), never by the filter picked in
// the save dialog; the scout list follows the list's own order, the CSV and
// text tables the result list as shown (its visible columns and rows in
// display order).
// While the quick filter narrows the list, the rows it shows are the list
// saved: the scout list holds them in list order, and the text table
// measures its columns over them.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class QHeaderView;

namespace talvoran {

class TPlayerListModel;

// The header's shown columns (column indexes), leftmost first.
std::vector<int> VisibleColumnsInDisplayOrder(const QHeaderView &header);
// The list indices of model's rows, top row first.
std::vector<std::int32_t> RowsInDisplayOrder(const TPlayerListModel &model);

} // namespace talvoran
