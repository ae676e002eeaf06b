#include "list/column_layout.h"

#include <QHeaderView>

#include <algorithm>
#include <numeric>

namespace talvoran {

TColumnOrder ColumnOrder(const TColumnLayout &layout) {
  TColumnOrder order;
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&layout](int a, int b) { return layout[a].Position < layout[b].Position; });
  return order;
}

TColumnLayout CaptureColumnLayout(QHeaderView &header) {
  TColumnLayout layout;
  for (int column = 0; column < ColumnCount; ++column) {
    TColumnState &state = layout[column];
    state.Position = header.visualIndex(column);
    state.Visible = !header.isSectionHidden(column);
    if (state.Visible) {
      state.Width = header.sectionSize(column);
    } else {
      // A hidden section reports no size; shown for a moment it gives back
      // the size it keeps for when it is shown again.
      header.setSectionHidden(column, false);
      state.Width = header.sectionSize(column);
      header.setSectionHidden(column, true);
    }
  }
  return layout;
}

void ApplyColumnLayout(QHeaderView &header, const TColumnLayout &layout) {
  const TColumnOrder order = ColumnOrder(layout);
  for (int position = 0; position < ColumnCount; ++position)
    header.moveSection(header.visualIndex(order[position]), position);
  for (int column = 0; column < ColumnCount; ++column) {
    const TColumnState &state = layout[column];
    header.setSectionHidden(column, false);
    header.resizeSection(column, std::clamp(state.Width, MinimumColumnWidth, MaximumColumnWidth));
    header.setSectionHidden(column, !state.Visible);
  }
}

} // namespace talvoran
