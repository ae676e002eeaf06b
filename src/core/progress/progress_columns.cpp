/*
 * Gives the development columns their cell texts and their sort order, both picked by the column
 * number, where anything but 0, 1 or 2 means the rating. Sorting finds each listed person's row in
 * the TProgress and reads its gain as a double, so that one comparison serves whole numbers and
 * ratings alike.
 */
#include "progress_columns.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "progress_text.h"

namespace talvoran {

namespace {

double GainOf(const TProgressRow &row, int column) {
  switch (column) {
  case 0:
    return row.AbilityGain();
  case 1:
    return row.PotentialGain();
  case 2:
    return static_cast<double>(row.ValueGain());
  default:
    return row.RatingGain();
  }
}

} // namespace

std::string ProgressCellText(const TProgressRow *row, int column, const TNumberFormat &format) {
  if (!row)
    return {};
  switch (column) {
  case 0:
    return FormatGain(row->AbilityGain(), format);
  case 1:
    return FormatGain(row->PotentialGain(), format);
  case 2:
    // Plain, as the list's "Value" column shows values.
    return (row->ValueGain() > 0 ? "+" : "") + std::to_string(row->ValueGain());
  default:
    return FormatRatingGain(row->RatingGain(), format);
  }
}

void SortByProgress(const TProgress &progress, const TListContents &contents,
                    std::span<std::int32_t> rows, int column, TSortDirection direction) {
  // Unmatched persons below every gain, in both directions.
  constexpr double None = -std::numeric_limits<double>::infinity();
  // The gains are worked out once per row, as the sort compares each of them many times and a
  // rating gain takes two store lookups.
  std::vector<std::pair<double, std::int32_t>> keyed;
  keyed.reserve(rows.size());
  for (const std::int32_t index : rows) {
    const TStaffRecord *person = contents.Items(index);
    const TProgressRow *row = person ? progress.Find(*person) : nullptr;
    keyed.emplace_back(row ? GainOf(*row, column) : None, index);
  }
  const bool largestFirst = direction == TSortDirection::Ascending;
  std::stable_sort(keyed.begin(), keyed.end(), [largestFirst](const auto &a, const auto &b) {
    // Decided before the direction counts: gains of 5, none and -3 come out as 5, -3, none
    // ascending and as -3, 5, none descending.
    if ((a.first == None) != (b.first == None))
      return b.first == None;
    return largestFirst ? a.first > b.first : a.first < b.first;
  });
  for (std::size_t i = 0; i < rows.size(); ++i)
    rows[i] = keyed[i].second;
}

} // namespace talvoran
