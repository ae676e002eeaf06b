// The result list's column layout as plain values: for each of the 76
// columns (by column index) its display position, width in pixels and
// visibility, read from and applied to the list's header.
//
// Positions need not form a complete arrangement: ColumnOrder sorts the
// columns by (position, column index), so duplicates, gaps, negative values
// and values beyond the last position still give every column exactly one
// place, in the order the positions suggest.
#pragma once

#include <array>

#include "results/columns.h"

class QHeaderView;

namespace talvoran {

struct TColumnState {
  int Position = 0;
  int Width = 0;
  bool Visible = false;
};

using TColumnLayout = std::array<TColumnState, ColumnCount>;
using TColumnOrder = std::array<int, ColumnCount>; // column indexes, leftmost first

TColumnOrder ColumnOrder(const TColumnLayout &layout);

// The header's current layout; a hidden column reports the width it will
// have when shown again. header must have the 76 columns.
TColumnLayout CaptureColumnLayout(QHeaderView &header);
// Lays the columns out in ColumnOrder(layout) and gives them their widths and
// visibility. Widths are kept within MinimumColumnWidth..MaximumColumnWidth.
void ApplyColumnLayout(QHeaderView &header, const TColumnLayout &layout);

// Bounds that keep a stored width usable: a column neither vanishes while
// "visible" nor stretches the list beyond any screen.
inline constexpr int MinimumColumnWidth = 8;
inline constexpr int MaximumColumnWidth = 4096;

} // namespace talvoran
