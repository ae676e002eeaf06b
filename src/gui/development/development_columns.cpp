/*
 * Answers the list's requests for cell text and order from the earlier save's comparison, fetched
 * anew at each call, and leaves formatting and sorting to the progress functions.
 */
#include "development/development_columns.h"

namespace talvoran {

TColumnHeading TDevelopmentColumns::Heading(int column) const {
  // As wide as the caption, or a large value gain, whichever is wider.
  return {.Caption = ProgressColumnCaptions[static_cast<std::size_t>(column)],
          .Alignment = TAlignment::Right,
          .WidestText = "+99999999"};
}

std::string TDevelopmentColumns::Text(int column, const TStaffRecord &person) const {
  const TProgress *development = Earlier.Development();
  return development ? ProgressCellText(development->Find(person), column, List.NumberFormat())
                     : std::string();
}

void TDevelopmentColumns::Sort(std::span<std::int32_t> rows, int column,
                               TSortDirection direction) const {
  // Without a comparison the rows keep the order they came in.
  if (const TProgress *development = Earlier.Development())
    SortByProgress(*development, List, rows, column, direction);
}

} // namespace talvoran
