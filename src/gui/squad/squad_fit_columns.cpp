/*
 * Passes the column's text and sorting on to the stored fit; without a fit, cells are empty and
 * Sort leaves the rows in the order they came.
 */
#include "squad/squad_fit_columns.h"

namespace talvoran {

TColumnHeading TSquadFitColumns::Heading(int) const {
  return {.Caption = "Squad Fit",
          .Alignment = TAlignment::Right,
          .WidestText = "-100.00 (AM)",
          .Shown = false};
}

std::string TSquadFitColumns::Text(int, const TStaffRecord &person) const {
  return Fit ? Fit->Text(person, List.NumberFormat()) : std::string();
}

void TSquadFitColumns::Sort(std::span<std::int32_t> rows, int, TSortDirection direction) const {
  if (Fit)
    Fit->Sort(List, rows, direction);
}

} // namespace talvoran
