/*
 * Matches the persons of two saves once, in the constructor, and keeps for each match both
 * records, their indices and the changed attributes. The changes of all rows lie in one vector
 * that the rows view, and a table sorted by record address leads from a person back to his row.
 * Ratings are not kept: a row asks the stores for them through its pointer to the TProgress.
 */
#include "progress.h"

#include <algorithm>
#include <functional>

#include "data/person_index.h"

namespace talvoran {

namespace {

std::int32_t CountPlayers(const TStaffs &staffs) {
  return static_cast<std::int32_t>(std::count_if(
      staffs.begin(), staffs.end(), [](const TStaffRecord &person) { return person.Player; }));
}

// Appends the attributes that changed between the two records to changes.
void AddChanges(const TStaffRecord &old, const TStaffRecord &later,
                std::vector<TAttributeChange> &changes) {
  // Both records need playing data, since ValueOf reads through Player for the player attributes.
  for (std::size_t a = 0; a < TrackedAttributes.size(); ++a) {
    const auto before = TrackedAttributes[a].ValueOf(old);
    const auto after = TrackedAttributes[a].ValueOf(later);
    if (before != after)
      changes.push_back({static_cast<std::uint8_t>(a), static_cast<std::int16_t>(before),
                         static_cast<std::int16_t>(after)});
  }
}

} // namespace

double TProgressRow::OldRating() const {
  return Progress->OlderStore().GetScoutRating(*Old);
}

double TProgressRow::NewRating() const {
  return Progress->NewerStore().GetScoutRating(*New);
}

TProgress::TProgress(const TRatingStore &olderRatings, const TRatingStore &newerRatings)
    : OlderRatings(&olderRatings), NewerRatings(&newerRatings),
      OldPlayers(CountPlayers(olderRatings.Database().Staffs())),
      NewPlayers(CountPlayers(newerRatings.Database().Staffs())) {
  const TXelDatabase &older = olderRatings.Database();
  const TXelDatabase &newer = newerRatings.Database();
  // The place in the older save of each person of the newer one (-1: none).
  std::vector<std::int32_t> earlier(static_cast<std::size_t>(newer.Staffs().Count()), -1);
  std::size_t matches = 0;
  TPersonIndex(newer.Staffs())
      .ForEachMatch(TPersonIndex(older.Staffs()), [&](std::int32_t later, std::int32_t old) {
        earlier[static_cast<std::size_t>(later)] = old;
        ++matches;
      });

  Matches.reserve(matches);
  std::vector<std::size_t> firstChange;
  // One entry more than there are matches, so the last row's end is read like the others: starts
  // 0, 2, 2 and 5 give three rows 2, 0 and 3 changes.
  firstChange.reserve(matches + 1);
  std::int32_t index = 0;
  for (const TStaffRecord &person : newer.Staffs()) {
    if (const std::int32_t place = earlier[static_cast<std::size_t>(index)]; place >= 0) {
      const TStaffRecord *old = &older.Staffs().Items(place);
      Matches.push_back({old, &person, {}, this, place, index});
      // An offset instead of a span, because AllChanges may still move its elements as it grows.
      firstChange.push_back(AllChanges.size());
      AddChanges(*old, person, AllChanges);
    }
    // Counts unmatched persons too, since earlier has a place for each person of the newer save.
    ++index;
  }
  // The changes stay where they are from here on.
  firstChange.push_back(AllChanges.size());
  for (std::size_t r = 0; r < Matches.size(); ++r)
    Matches[r].Changes =
        std::span(AllChanges).subspan(firstChange[r], firstChange[r + 1] - firstChange[r]);

  RowOfPerson.reserve(Matches.size());
  for (std::size_t r = 0; r < Matches.size(); ++r)
    RowOfPerson.emplace_back(Matches[r].New, static_cast<std::int32_t>(r));
  // std::less orders pointers into different arrays as well, which a plain < does not promise;
  // Find has to search by the same order.
  std::sort(RowOfPerson.begin(), RowOfPerson.end(), [](const auto &a, const auto &b) {
    return std::less<const TStaffRecord *>()(a.first, b.first);
  });
}

const TProgressRow *TProgress::Find(const TStaffRecord &newPerson) const {
  // The search goes by address, so a copy of a record finds nothing. For a person without a match
  // lower_bound stops at a later entry or the end, hence the check below.
  const auto at = std::lower_bound(RowOfPerson.begin(), RowOfPerson.end(), &newPerson,
                                   [](const auto &entry, const TStaffRecord *person) {
                                     return std::less<const TStaffRecord *>()(entry.first, person);
                                   });
  if (at == RowOfPerson.end() || at->first != &newPerson)
    return nullptr;
  return &Matches[static_cast<std::size_t>(at->second)];
}

} // namespace talvoran
