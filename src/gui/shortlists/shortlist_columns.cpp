#include "shortlists/shortlist_columns.h"

#include <QString>

#include <algorithm>

namespace talvoran {

TColumnHeading TNoteColumn::Heading(int) const {
  // Beside "Name": a note means little far from whom it is about.
  return {
      .Caption = "Note", .Alignment = TAlignment::Left, .DesignWidth = 200, .DefaultPosition = 1};
}

std::string TNoteColumn::Text(int, const TStaffRecord &person) const {
  const auto found = Notes.find(&person);
  return found == Notes.end() ? std::string() : found->second;
}

bool TNoteColumn::Edit(int, const TStaffRecord &person, const std::string &text) const {
  return Notes.contains(&person) && Store(person, text);
}

void TNoteColumn::Update(const TStaffRecord &person, const std::string &note) {
  if (const auto found = Notes.find(&person); found != Notes.end())
    found->second = note;
}

void TNoteColumn::Sort(std::span<std::int32_t> rows, int, TSortDirection direction) const {
  // Notes are the user's own words: compared as a reader would, ignoring
  // case; players without one stay below the others both ways. Folded once
  // here rather than in every comparison.
  std::vector<std::pair<QString, std::int32_t>> keyed;
  keyed.reserve(rows.size());
  for (const std::int32_t row : rows)
    keyed.emplace_back(QString::fromStdString(Text(0, *List.Items(row))).toCaseFolded(), row);
  const bool ascending = direction == TSortDirection::Ascending;
  std::stable_sort(keyed.begin(), keyed.end(), [&](const auto &a, const auto &b) {
    if (a.first.isEmpty() != b.first.isEmpty())
      return b.first.isEmpty();
    const int order = QString::localeAwareCompare(a.first, b.first);
    return ascending ? order < 0 : order > 0;
  });
  std::transform(keyed.begin(), keyed.end(), rows.begin(),
                 [](const auto &entry) { return entry.second; });
}

TColumnHeading TShortlistMarkColumn::Heading(int) const {
  // "★" in UTF-8: a column this narrow has room for a sign, not a word.
  return {
      .Caption = "\u2605", .Alignment = TAlignment::Left, .DesignWidth = 20, .DefaultPosition = 1};
}

std::string TShortlistMarkColumn::Text(int, const TStaffRecord &person) const {
  return Marked(person) ? "\u2605" : std::string();
}

void TShortlistMarkColumn::Sort(std::span<std::int32_t> rows, int, TSortDirection direction) const {
  const bool markedFirst = direction == TSortDirection::Descending;
  std::stable_sort(rows.begin(), rows.end(), [&](std::int32_t a, std::int32_t b) {
    const bool x = Marked(*List.Items(a));
    const bool y = Marked(*List.Items(b));
    return markedFirst ? x && !y : !x && y;
  });
}

} // namespace talvoran
