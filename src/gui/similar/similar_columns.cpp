/*
 * Keeps a ranking's figures by the address of each person's record, and both the cell text and the
 * sort look them up there. The figures therefore fit only the records that were ranked.
 */
#include "similar/similar_columns.h"

#include <algorithm>

#include "text/number_format.h"

namespace talvoran {

void TSimilarColumns::SetSimilarities(std::span<const TSimilarPlayer> ranked) {
  Values.clear();
  for (const TSimilarPlayer &entry : ranked)
    Values.emplace(entry.Person, entry.Similarity);
}

TColumnHeading TSimilarColumns::Heading(int) const {
  return {.Caption = "Similarity", .Alignment = TAlignment::Right, .WidestText = "100.00 %"};
}

std::string TSimilarColumns::Text(int, const TStaffRecord &person) const {
  const auto found = Values.find(&person);
  return found == Values.end() ? std::string()
                               : FormatRating(found->second, List.NumberFormat()) + " %";
}

double TSimilarColumns::ValueOf(const TStaffRecord *person) const {
  // A missing person gets -1, below a similarity of 0: sorted descending, 87.25, none and 0 become
  // 87.25, 0, none.
  const auto found = Values.find(person);
  return found == Values.end() ? -1 : found->second;
}

void TSimilarColumns::Sort(std::span<std::int32_t> rows, int, TSortDirection direction) const {
  const bool ascending = direction == TSortDirection::Ascending;
  // Stable, so rows with equal similarity keep their order in both directions.
  std::stable_sort(rows.begin(), rows.end(), [&](std::int32_t a, std::int32_t b) {
    const double x = ValueOf(List.Items(a));
    const double y = ValueOf(List.Items(b));
    return ascending ? x < y : x > y;
  });
}

} // namespace talvoran
