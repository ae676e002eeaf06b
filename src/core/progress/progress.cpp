#include "progress.h"

#include <algorithm>
#include <functional>

namespace talvoran {

namespace {

// Each person of a save as one number that sorts by ID, then by place in
// the save: the ID (made unsigned with its order kept) above the place. Plain
// numbers sort fast and take a third of the memory of records with pointers.
std::vector<std::uint64_t> SortedByID(const TStaffs &staffs) {
  std::vector<std::uint64_t> keys;
  keys.reserve(static_cast<std::size_t>(staffs.Count()));
  std::uint32_t place = 0;
  for (const TStaffRecord &person : staffs)
    keys.push_back(std::uint64_t{static_cast<std::uint32_t>(person.ID) ^ 0x8000'0000u} << 32 |
                   place++);
  std::sort(keys.begin(), keys.end());
  return keys;
}

std::uint64_t IDOf(std::uint64_t key) {
  return key >> 32;
}
std::int32_t PlaceOf(std::uint64_t key) {
  return static_cast<std::int32_t>(key & 0xFFFF'FFFFu);
}

// The end of the run of keys with the ID of keys[from].
std::size_t EndOfID(const std::vector<std::uint64_t> &keys, std::size_t from) {
  std::size_t end = from + 1;
  while (end < keys.size() && IDOf(keys[end]) == IDOf(keys[from]))
    ++end;
  return end;
}

std::int32_t CountPlayers(const TStaffs &staffs) {
  return static_cast<std::int32_t>(std::count_if(
      staffs.begin(), staffs.end(), [](const TStaffRecord &person) { return person.Player; }));
}

bool SamePlayer(const TStaffRecord &old, const TStaffRecord &later) {
  return old.Player && later.Player && CompareDates(old.DateOfBirth, later.DateOfBirth) == 0;
}

// Appends the attributes that changed between the two records to changes.
void AddChanges(const TStaffRecord &old, const TStaffRecord &later,
                std::vector<TAttributeChange> &changes) {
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
  const auto before = SortedByID(older.Staffs());
  const auto after = SortedByID(newer.Staffs());
  // The place in the older save of each person of the newer one (-1: none).
  // An ID held by more than one person of a save matches nobody.
  std::vector<std::int32_t> earlier(static_cast<std::size_t>(newer.Staffs().Count()), -1);
  std::size_t matches = 0;
  for (std::size_t i = 0, j = 0; i < before.size() && j < after.size();) {
    if (IDOf(before[i]) < IDOf(after[j])) {
      ++i;
    } else if (IDOf(after[j]) < IDOf(before[i])) {
      ++j;
    } else {
      const std::size_t iEnd = EndOfID(before, i);
      const std::size_t jEnd = EndOfID(after, j);
      const std::int32_t old = PlaceOf(before[i]);
      const std::int32_t later = PlaceOf(after[j]);
      if (iEnd == i + 1 && jEnd == j + 1 &&
          SamePlayer(older.Staffs().Items(old), newer.Staffs().Items(later))) {
        earlier[static_cast<std::size_t>(later)] = old;
        ++matches;
      }
      i = iEnd;
      j = jEnd;
    }
  }

  Matches.reserve(matches);
  std::vector<std::size_t> firstChange;
  firstChange.reserve(matches + 1);
  std::int32_t index = 0;
  for (const TStaffRecord &person : newer.Staffs()) {
    if (const std::int32_t place = earlier[static_cast<std::size_t>(index)]; place >= 0) {
      const TStaffRecord *old = &older.Staffs().Items(place);
      Matches.push_back({old, &person, {}, this, place, index});
      firstChange.push_back(AllChanges.size());
      AddChanges(*old, person, AllChanges);
    }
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
  std::sort(RowOfPerson.begin(), RowOfPerson.end(), [](const auto &a, const auto &b) {
    return std::less<const TStaffRecord *>()(a.first, b.first);
  });
}

const TProgressRow *TProgress::Find(const TStaffRecord &newPerson) const {
  const auto at = std::lower_bound(RowOfPerson.begin(), RowOfPerson.end(), &newPerson,
                                   [](const auto &entry, const TStaffRecord *person) {
                                     return std::less<const TStaffRecord *>()(entry.first, person);
                                   });
  if (at == RowOfPerson.end() || at->first != &newPerson)
    return nullptr;
  return &Matches[static_cast<std::size_t>(at->second)];
}

} // namespace talvoran
