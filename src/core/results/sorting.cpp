#include "sorting.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "cell_values.h"
#include "columns.h"

namespace talvoran {

namespace {

// Orders rows by keys[i] (the key of rows[i]), stably. before(a, b) says that
// key a lists before key b in ascending order; descending uses the reversed
// comparison, so rows with equal keys keep their order either way.
template <typename Key, typename Before>
void OrderByKeys(std::span<std::int32_t> rows, const std::vector<Key> &keys, Before before,
                 TSortDirection direction) {
  std::vector<std::size_t> order(rows.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  if (direction == TSortDirection::Ascending) {
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return before(keys[a], keys[b]); });
  } else {
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return before(keys[b], keys[a]); });
  }
  std::vector<std::int32_t> sorted(rows.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    sorted[i] = rows[order[i]];
  std::copy(sorted.begin(), sorted.end(), rows.begin());
}

// Builds each row's key once, then orders the rows by it.
template <typename MakeKey, typename Before>
void SortBy(const TListContents &contents, std::span<std::int32_t> rows, MakeKey makeKey,
            Before before, TSortDirection direction) {
  using Key = decltype(makeKey(*contents.Items(0)));
  std::vector<Key> keys;
  keys.reserve(rows.size());
  for (const std::int32_t row : rows)
    keys.push_back(makeKey(*contents.Items(row)));
  OrderByKeys(rows, keys, before, direction);
}

} // namespace

void SortRows(const TListContents &contents, std::span<std::int32_t> rows, int column,
              TSortDirection direction) {
  const TSortKind kind = Column(column).SortKind;
  if (rows.size() < 2)
    return;
  // The same orders as TListContents::Compare, on keys computed once per row.
  switch (kind) {
  case TSortKind::Number:
    SortBy(
        contents, rows, [&](const TStaffRecord &p) { return contents.CellValue(column, p); },
        [](std::int32_t a, std::int32_t b) { return a > b; }, direction);
    break;
  case TSortKind::Text:
    SortBy(
        contents, rows,
        [&](const TStaffRecord &p) { return cells::UpperAscii(contents.CellText(column, p)); },
        [](const std::string &a, const std::string &b) { return a < b; }, direction);
    break;
  case TSortKind::Date:
    SortBy(
        contents, rows, [&](const TStaffRecord &p) { return cells::DateKey(column, p); },
        [](std::uint32_t a, std::uint32_t b) { return a < b; }, direction);
    break;
  case TSortKind::ScoutRating:
    SortBy(
        contents, rows, [](const TStaffRecord &p) { return cells::RatingKey(p); },
        [](double a, double b) { return a > b; }, direction);
    break;
  }
}

std::vector<std::int32_t> SortedRows(const TListContents &contents, int column,
                                     TSortDirection direction) {
  std::vector<std::int32_t> rows(static_cast<std::size_t>(contents.Count()));
  std::iota(rows.begin(), rows.end(), 0);
  SortRows(contents, rows, column, direction);
  return rows;
}

} // namespace talvoran
