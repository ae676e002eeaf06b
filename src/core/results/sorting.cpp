#include "sorting.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>

#include "cell_values.h"
#include "columns.h"
#include "text/ansi.h"

namespace talvoran {

namespace {

// A row's sort key with the row's position in the rows being sorted. Equal
// keys are ordered by position, which makes the order total: a plain sort
// then gives exactly the stable result, and the sort moves the keys
// themselves instead of looking them up through an index on every
// comparison.
template <typename Key> struct TKeyedRow {
  Key Value;
  std::uint32_t Position;
};

// Orders rows by their keys. before(a, b) says that key a lists before key b
// in ascending order; descending uses the reversed comparison, so rows with
// equal keys keep their order either way.
template <typename Key, typename Before>
void OrderByKeys(std::span<std::int32_t> rows, std::vector<TKeyedRow<Key>> &keys, Before before,
                 TSortDirection direction) {
  const auto sortBy = [&keys](auto first) {
    std::sort(keys.begin(), keys.end(), [&first](const TKeyedRow<Key> &a, const TKeyedRow<Key> &b) {
      if (first(a.Value, b.Value))
        return true;
      if (first(b.Value, a.Value))
        return false;
      return a.Position < b.Position;
    });
  };
  if (direction == TSortDirection::Ascending)
    sortBy(before);
  else
    sortBy([&before](const Key &a, const Key &b) { return before(b, a); });
  std::vector<std::int32_t> sorted(rows.size());
  for (std::size_t i = 0; i < keys.size(); ++i)
    sorted[i] = rows[keys[i].Position];
  std::copy(sorted.begin(), sorted.end(), rows.begin());
}

// Builds each row's key once, then orders the rows by it.
template <typename MakeKey, typename Before>
void SortBy(const TListContents &contents, std::span<std::int32_t> rows, MakeKey makeKey,
            Before before, TSortDirection direction) {
  using Key = decltype(makeKey(*contents.Items(0)));
  std::vector<TKeyedRow<Key>> keys;
  keys.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    keys.push_back({makeKey(*contents.Items(rows[i])), static_cast<std::uint32_t>(i)});
  OrderByKeys(rows, keys, before, direction);
}

// A text column's key: the upper-cased cell text, kept in one buffer for all
// rows, and its first eight bytes as a big-endian number. Most comparisons
// are settled by the numbers alone; a shorter text is padded with zero bytes,
// which orders it before any longer text with the same start, as byte order
// does.
struct TTextKey {
  std::uint64_t Prefix;
  std::string_view Text;
};

std::uint64_t PrefixOf(std::string_view text) {
  std::uint64_t prefix = 0;
  for (std::size_t i = 0; i < 8; ++i)
    prefix = (prefix << 8) | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
  return prefix;
}

bool TextBefore(const TTextKey &a, const TTextKey &b) {
  if (a.Prefix != b.Prefix)
    return a.Prefix < b.Prefix;
  return a.Text < b.Text;
}

void SortByText(const TListContents &contents, std::span<std::int32_t> rows, int column,
                TSortDirection direction) {
  std::string texts;
  std::vector<std::size_t> ends;
  ends.reserve(rows.size());
  for (const std::int32_t row : rows) {
    texts += contents.CellText(column, *contents.Items(row));
    ends.push_back(texts.size());
  }
  // Upper-cased once for all rows: one copy instead of one per row.
  texts = UpperAscii(texts);
  std::vector<TKeyedRow<TTextKey>> keys;
  keys.reserve(rows.size());
  std::size_t begin = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string_view text(texts.data() + begin, ends[i] - begin);
    keys.push_back({{PrefixOf(text), text}, static_cast<std::uint32_t>(i)});
    begin = ends[i];
  }
  OrderByKeys(rows, keys, TextBefore, direction);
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
    SortByText(contents, rows, column, direction);
    break;
  case TSortKind::Date:
    SortBy(
        contents, rows, [&](const TStaffRecord &p) { return cells::DateKey(column, p); },
        [](std::uint32_t a, std::uint32_t b) { return a < b; }, direction);
    break;
  case TSortKind::ScoutRating:
    SortBy(
        contents, rows,
        [&ratings = contents.RatingStore()](const TStaffRecord &p) {
          return cells::RatingKey(p, ratings);
        },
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
