/*
 * Answers for the list's own columns by passing requests on: headings come from the column table,
 * cell texts and sorting from the list's contents.
 */
#include "list/list_columns.h"

namespace talvoran {

TColumnHeading TOwnColumns::Heading(int column) const {
  const TColumnInfo &info = Column(column);
  // WidestText stays empty, so a zero width leaves the caption to decide.
  return {.Caption = info.Caption,
          .Alignment = info.Alignment,
          .DesignWidth = info.DefaultWidth,
          .Shown = info.DefaultVisible,
          .DefaultPosition = info.DefaultPosition};
}

std::string TOwnColumns::Text(int column, const TStaffRecord &person) const {
  return List.CellText(column, person);
}

void TOwnColumns::Sort(std::span<std::int32_t> rows, int column, TSortDirection direction) const {
  SortRows(List, rows, column, direction);
}

} // namespace talvoran
