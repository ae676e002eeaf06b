/*
 * Reads a header's column order, widths and visibility into entries kept by column number, and
 * puts such entries back. Both directions go from header index to number through numbers, so an
 * entry still fits its column after other columns have come or gone. Applying settles the order
 * first, then widths and visibility.
 */
#include "list/column_layout.h"

#include <QHeaderView>

#include <algorithm>
#include <numeric>

namespace talvoran {

namespace {

// The width a column has when shown.
int ShownWidth(QHeaderView &header, int column) {
  if (!header.isSectionHidden(column))
    return header.sectionSize(column);
  // A hidden section reports no size; shown for a moment it gives back the
  // size it keeps for when it is shown again.
  header.setSectionHidden(column, false);
  const int width = header.sectionSize(column);
  header.setSectionHidden(column, true);
  return width;
}

const TColumnState *EntryOf(const TColumnLayout &layout, int number) {
  return number >= 0 && number < static_cast<int>(layout.size())
             ? &layout[static_cast<std::size_t>(number)]
             : nullptr;
}

} // namespace

void CaptureColumnLayout(QHeaderView &header, std::span<const int> numbers, TColumnLayout &layout) {
  for (int column = 0; column < header.count() && column < static_cast<int>(numbers.size());
       ++column) {
    const int number = numbers[static_cast<std::size_t>(column)];
    if (number < 0)
      continue;
    // The layout only grows, so entries of columns that are not in the header now are kept.
    if (number >= static_cast<int>(layout.size()))
      layout.resize(static_cast<std::size_t>(number) + 1);
    TColumnState &state = layout[static_cast<std::size_t>(number)];
    state.Position = header.visualIndex(column);
    state.Visible = !header.isSectionHidden(column);
    state.Width = ShownWidth(header, column);
  }
}

void ApplyColumnLayout(QHeaderView &header, std::span<const int> numbers,
                       const TColumnLayout &layout) {
  const int count = std::min(header.count(), static_cast<int>(numbers.size()));
  // Each column's place: the one the layout gives, else the one it has.
  std::vector<int> place(static_cast<std::size_t>(count));
  for (int column = 0; column < count; ++column) {
    const TColumnState *state = EntryOf(layout, numbers[static_cast<std::size_t>(column)]);
    place[static_cast<std::size_t>(column)] =
        state && state->Position ? *state->Position : header.visualIndex(column);
  }
  std::vector<int> order(static_cast<std::size_t>(count));
  std::iota(order.begin(), order.end(), 0);
  // Ties go to the lower number: columns numbered 0, 1, 2 with places 5, 2, 2 come out as 1, 2, 0.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const int pa = place[static_cast<std::size_t>(a)];
    const int pb = place[static_cast<std::size_t>(b)];
    if (pa != pb)
      return pa < pb;
    return numbers[static_cast<std::size_t>(a)] < numbers[static_cast<std::size_t>(b)];
  });
  // Filled from the left: the section moved always comes from this position or further right, so
  // the places already filled stay as they are.
  for (int position = 0; position < count; ++position)
    header.moveSection(header.visualIndex(order[static_cast<std::size_t>(position)]), position);

  for (int column = 0; column < count; ++column) {
    const TColumnState *state = EntryOf(layout, numbers[static_cast<std::size_t>(column)]);
    if (!state)
      continue;
    // Read before the section is shown for resizing; afterwards a hidden column whose entry lacks
    // Visible would count as shown.
    const bool visible = state->Visible.value_or(!header.isSectionHidden(column));
    if (state->Width) {
      header.setSectionHidden(column, false);
      header.resizeSection(column,
                           std::clamp(*state->Width, MinimumColumnWidth, MaximumColumnWidth));
    }
    header.setSectionHidden(column, !visible);
  }
}

} // namespace talvoran
