// TColumnLayout: the result list's column layout as plain values, one entry
// per column number (list_columns.h), whether that column is in the list now
// or not: its display position, its width in pixels and whether it is shown.
// An entry may lack values (settings that hold only some of them, a column
// never laid out yet); what it lacks leaves the column as it is.
//
// Positions need not form a complete arrangement: the columns take their
// places by (position, number), so duplicates, gaps, negative values and
// values beyond the last place still give every column exactly one place, in
// the order the positions suggest.
#pragma once

#include <optional>
#include <span>
#include <vector>

class QHeaderView;

namespace talvoran {

struct TColumnState {
  std::optional<int> Position; // 0: leftmost
  std::optional<int> Width;
  std::optional<bool> Visible;

  bool Complete() const { return Position && Width && Visible; }
};

using TColumnLayout = std::vector<TColumnState>; // by column number

// numbers: the number of each of the header's columns, by column index.
// Puts the header's state of each of its columns into their entries; a
// hidden column reports the width it will have when shown again.
void CaptureColumnLayout(QHeaderView &header, std::span<const int> numbers, TColumnLayout &layout);
// Lays the header's columns out as layout says where it says anything:
// first in order of position (a column without one keeps its place in
// relation to the others), then their widths, kept within
// MinimumColumnWidth..MaximumColumnWidth, and visibility.
void ApplyColumnLayout(QHeaderView &header, std::span<const int> numbers,
                       const TColumnLayout &layout);

// Bounds that keep a stored width usable: a column neither vanishes while
// "visible" nor stretches the list beyond any screen.
inline constexpr int MinimumColumnWidth = 8;
inline constexpr int MaximumColumnWidth = 4096;

} // namespace talvoran
