/*
 * Picks the rows of a TProgress that pass a filter and sorts them by one key, which can be given
 * as text. Both ListProgress overloads collect pointers in the order they meet the rows and hand
 * them to SortProgress, which chooses the key's function and leaves the sorting to SortBy. The
 * pointers lead into the TProgress, so a list is valid only as long as that object lives.
 */
#include "progress_list.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "results/columns.h"
#include "results/list_contents.h"
#include "text/ansi.h"
#include "text/value_text.h"

namespace talvoran {

namespace {

struct TKeyName {
  TProgressKey Key;
  std::string_view Name;
};

// Read in both directions, by ProgressKeyName and by ParseProgressOrder; a key missing here would
// have an empty name and could not be parsed.
constexpr std::array<TKeyName, 6> KeyNames{{
    {TProgressKey::AbilityGain, "ability-gain"},
    {TProgressKey::PotentialGain, "potential-gain"},
    {TProgressKey::ValueGain, "value-gain"},
    {TProgressKey::RatingGain, "rating-gain"},
    {TProgressKey::Name, "name"},
    {TProgressKey::Age, "age"},
}};

// Builds each row's key once, then sorts stably by it.
template <typename MakeKey, typename Before>
void SortBy(std::vector<const TProgressRow *> &rows, MakeKey makeKey, Before before,
            bool descending) {
  using Key = decltype(makeKey(*rows.front()));
  // Keys are kept beside the rows because some are costly to make, such as a name's text or a
  // rating gain, and each takes part in many comparisons.
  std::vector<std::pair<Key, const TProgressRow *>> keyed;
  keyed.reserve(rows.size());
  for (const TProgressRow *row : rows)
    keyed.emplace_back(makeKey(*row), row);
  // Descending swaps the arguments instead of negating the result: equal keys then still compare
  // as false both ways, which the sort requires and which keeps their order.
  std::stable_sort(keyed.begin(), keyed.end(), [&](const auto &a, const auto &b) {
    return descending ? before(b.first, a.first) : before(a.first, b.first);
  });
  for (std::size_t i = 0; i < rows.size(); ++i)
    rows[i] = keyed[i].second;
}

// For keys whose own < is the wanted order; names need a comparison of their own and call the
// longer overload.
template <typename MakeKey>
void SortBy(std::vector<const TProgressRow *> &rows, MakeKey makeKey, bool descending) {
  SortBy(rows, makeKey, std::less<>(), descending);
}

} // namespace

std::string_view ProgressKeyName(TProgressKey key) {
  for (const auto &entry : KeyNames)
    if (entry.Key == key)
      return entry.Name;
  return {};
}

TProgressOrder DefaultOrder(TProgressKey key) {
  return {key, key != TProgressKey::Name && key != TProgressKey::Age};
}

std::optional<TProgressOrder> ParseProgressOrder(std::string_view text) {
  const auto colon = text.find(':');
  // Without a colon the position is npos and substr takes the whole text.
  const std::string_view name = text.substr(0, colon);
  const auto entry = std::find_if(KeyNames.begin(), KeyNames.end(),
                                  [name](const TKeyName &e) { return e.Name == name; });
  if (entry == KeyNames.end())
    return std::nullopt;
  // The default direction holds only when no colon follows: "age" sorts ascending, "age:desc"
  // descending.
  TProgressOrder order = DefaultOrder(entry->Key);
  if (colon == std::string_view::npos)
    return order;
  const std::string_view direction = text.substr(colon + 1);
  // An empty direction fails here too, so "age:" is refused and does not fall back on the default.
  if (direction != "asc" && direction != "desc")
    return std::nullopt;
  order.Descending = direction == "desc";
  return order;
}

bool Passes(const TProgressFilter &filter, const TProgressRow &row) {
  // The minimum itself passes: with a minimum of 5, a gain of 5 is kept and one of 4 is not. With
  // no minimum set, each row passes.
  return !filter.MinAbilityGain || row.AbilityGain() >= *filter.MinAbilityGain;
}

std::vector<const TProgressRow *> ListProgress(const TProgress &progress,
                                               std::span<const TStaffRecord *const> persons,
                                               const TProgressFilter &filter,
                                               const TProgressOrder &order) {
  std::vector<const TProgressRow *> rows;
  // Null entries are skipped like persons without a match. Nothing removes duplicates, so a person
  // given twice is listed twice.
  for (const TStaffRecord *person : persons)
    if (const TProgressRow *row = person ? progress.Find(*person) : nullptr;
        row && Passes(filter, *row))
      rows.push_back(row);
  SortProgress(progress, rows, order);
  return rows;
}

std::vector<const TProgressRow *> ListProgress(const TProgress &progress,
                                               const TProgressFilter &filter,
                                               const TProgressOrder &order) {
  std::vector<const TProgressRow *> rows;
  for (const TProgressRow &row : progress.Rows())
    if (Passes(filter, row))
      rows.push_back(&row);
  SortProgress(progress, rows, order);
  return rows;
}

void SortProgress(const TProgress &progress, std::vector<const TProgressRow *> &rows,
                  const TProgressOrder &order) {
  // An empty list has nothing to order, and returning here spares the name case from setting up
  // its list contents.
  if (rows.empty())
    return;
  const bool descending = order.Descending;
  switch (order.Key) {
  case TProgressKey::AbilityGain:
    return SortBy(
        rows, [](const TProgressRow &r) { return r.AbilityGain(); }, descending);
  case TProgressKey::PotentialGain:
    return SortBy(
        rows, [](const TProgressRow &r) { return r.PotentialGain(); }, descending);
  case TProgressKey::ValueGain:
    return SortBy(
        rows, [](const TProgressRow &r) { return r.ValueGain(); }, descending);
  case TProgressKey::RatingGain:
    return SortBy(
        rows, [](const TProgressRow &r) { return r.RatingGain(); }, descending);
  case TProgressKey::Age: {
    // Ages are reckoned at the newer save's current date, the same day for each row.
    const TGameDate today = progress.Newer().CurrentDate();
    return SortBy(
        rows, [today](const TProgressRow &r) { return GetAge(today, r.New->DateOfBirth); },
        descending);
  }
  case TProgressKey::Name: {
    // The order of the result list's "Name" column.
    const TListContents list(progress.NewerStore());
    // Capturing list by reference is enough, since SortBy has made all its keys before it returns.
    return SortBy(
        rows, [&list](const TProgressRow &r) { return list.CellText(NameColumn, *r.New); },
        [](const std::string &a, const std::string &b) { return CompareTextAsciiCI(a, b) < 0; },
        descending);
  }
  }
}

} // namespace talvoran
