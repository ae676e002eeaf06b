// Save: what the Save command writes. The writer is chosen by the extension
// of the chosen file name, never by the filter picked in the save dialog;
// the scout list follows the list's own order, the CSV and text tables the
// result list as shown (its visible columns and rows in display order).
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class QHeaderView;

namespace talvoran {

class TPlayerListModel;

enum class TSaveFormat { None, ScoutList, CSV, Text };

// By the extension of path's file name, from its last "." on, compared
// exactly (letter case included): ".pls", ".csv" or ".txt"; anything else,
// such as ".PLS" or no extension at all, is None.
TSaveFormat SaveFormatOf(const QString &path);

// The header's shown columns (column indexes), leftmost first.
std::vector<int> VisibleColumnsInDisplayOrder(const QHeaderView &header);
// The list indices of model's rows, top row first.
std::vector<std::int32_t> RowsInDisplayOrder(const TPlayerListModel &model);

} // namespace talvoran
