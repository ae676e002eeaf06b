#include "sorting.h"

#include <algorithm>
#include <future>
#include <iterator>
#include <numeric>
#include <string>
#include <string_view>

#include "cell_values.h"
#include "columns.h"
#include "platform/second_thread.h"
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

// The keys of some of the rows, and the texts that text keys point into.
template <typename Key> struct TKeys {
  std::vector<TKeyedRow<Key>> Rows;
  std::string Texts;
};

// An output iterator that appends the row of each keyed row it is given.
template <typename Key, typename ToRow> struct TRowsOut {
  using iterator_category = std::output_iterator_tag;
  using value_type = void;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = void;

  TRowsOut &operator=(const TKeyedRow<Key> &keyed) {
    Rows->push_back(ToRowOf(keyed));
    return *this;
  }
  TRowsOut &operator*() { return *this; }
  TRowsOut &operator++() { return *this; }
  TRowsOut operator++(int) { return *this; }

  std::vector<std::int32_t> *Rows;
  ToRow ToRowOf;
};

// Orders rows by keys that makeKeys(begin, end, keys) puts into keys for
// rows[begin] to rows[end - 1]; precedes is the total order of keyed rows.
// Making a key reads the row's records, which costs more than the sort, so a
// long list is keyed and sorted in two halves on two threads, then the
// halves merged: as the order is total, the merge gives exactly what one sort
// would. A key of the scout rating may fill the rating cache, so such keys
// are made on one thread (parallel false).
template <typename Key, typename MakeKeys, typename Precedes>
void OrderRows(std::span<std::int32_t> rows, MakeKeys &makeKeys, Precedes precedes, bool parallel) {
  const auto sortPart = [&](std::size_t begin, std::size_t end, TKeys<Key> &keys) {
    makeKeys(begin, end, keys);
    std::sort(keys.Rows.begin(), keys.Rows.end(), precedes);
  };
  TKeys<Key> first;
  std::vector<std::int32_t> sorted;
  sorted.reserve(rows.size());
  if (parallel && platform::WorthASecondThread(rows.size())) {
    const std::size_t half = rows.size() / 2;
    TKeys<Key> second;
    // Should the first half throw, the future's end waits for the second.
    std::future<void> other =
        std::async(std::launch::async, [&] { sortPart(half, rows.size(), second); });
    sortPart(0, half, first);
    other.get();
    // Merged straight into the rows' order: the keys are not needed again.
    const auto toRow = [&](const TKeyedRow<Key> &keyed) { return rows[keyed.Position]; };
    std::merge(first.Rows.begin(), first.Rows.end(), second.Rows.begin(), second.Rows.end(),
               TRowsOut<Key, decltype(toRow)>{&sorted, toRow}, precedes);
  } else {
    sortPart(0, rows.size(), first);
    for (const TKeyedRow<Key> &row : first.Rows)
      sorted.push_back(rows[row.Position]);
  }
  std::copy(sorted.begin(), sorted.end(), rows.begin());
}

// before(a, b) says that key a lists before key b in ascending order;
// descending uses the reversed comparison, so rows with equal keys keep
// their order either way.
template <typename Key, typename MakeKeys, typename Before>
void OrderRows(std::span<std::int32_t> rows, MakeKeys makeKeys, Before before,
               TSortDirection direction, bool parallel) {
  const auto totally = [](auto first) {
    return [first](const TKeyedRow<Key> &a, const TKeyedRow<Key> &b) {
      if (first(a.Value, b.Value))
        return true;
      if (first(b.Value, a.Value))
        return false;
      return a.Position < b.Position;
    };
  };
  if (direction == TSortDirection::Ascending)
    OrderRows<Key>(rows, makeKeys, totally(before), parallel);
  else
    OrderRows<Key>(rows, makeKeys,
                   totally([&before](const Key &a, const Key &b) { return before(b, a); }),
                   parallel);
}

// Builds each row's key once, then orders the rows by it.
template <typename MakeKey, typename Before>
void SortBy(const TListContents &contents, std::span<std::int32_t> rows, MakeKey makeKey,
            Before before, TSortDirection direction, bool parallel = true) {
  using Key = decltype(makeKey(*contents.Items(0)));
  const auto makeKeys = [&](std::size_t begin, std::size_t end, TKeys<Key> &keys) {
    keys.Rows.reserve(end - begin);
    for (std::size_t i = begin; i < end; ++i)
      keys.Rows.push_back({makeKey(*contents.Items(rows[i])), static_cast<std::uint32_t>(i)});
  };
  OrderRows<Key>(rows, makeKeys, before, direction, parallel);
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
  const auto makeKeys = [&](std::size_t begin, std::size_t end, TKeys<TTextKey> &keys) {
    // Room for most lists' texts at once: growing the buffer again and
    // again would copy it and touch new memory each time.
    keys.Texts.reserve(24 * (end - begin));
    keys.Rows.reserve(end - begin);
    for (std::size_t i = begin; i < end; ++i) {
      const std::size_t from = keys.Texts.size();
      contents.AppendCellText(column, *contents.Items(rows[i]), keys.Texts);
      // Where the text starts, until the buffer stops moving.
      keys.Rows.push_back({{from, std::string_view(nullptr, keys.Texts.size() - from)},
                           static_cast<std::uint32_t>(i)});
    }
    // Upper-cased once for all rows, in place.
    for (char &c : keys.Texts)
      c = UpperAscii(c);
    for (TKeyedRow<TTextKey> &row : keys.Rows) {
      const std::string_view text(keys.Texts.data() + row.Value.Prefix, row.Value.Text.size());
      row.Value = {PrefixOf(text), text};
    }
  };
  OrderRows<TTextKey>(rows, makeKeys, TextBefore, direction, true);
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
        [](double a, double b) { return a > b; }, direction, false);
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
