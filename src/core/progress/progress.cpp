#include "progress.h"

#include <algorithm>
#include <functional>

namespace talvoran {

namespace {

// A person of one save under his ID. Unique is false when another person of
// the same save has that ID too: then none of them is matched.
struct TByID {
  std::int32_t ID;
  std::int32_t Index; // in the save's order of persons
  const TStaffRecord *Person;
  bool Unique;
};

std::vector<TByID> SortedByID(const TStaffs &staffs) {
  std::vector<TByID> list;
  list.reserve(static_cast<std::size_t>(staffs.Count()));
  std::int32_t index = 0;
  for (const TStaffRecord &person : staffs)
    list.push_back({person.ID, index++, &person, true});
  std::sort(list.begin(), list.end(), [](const TByID &a, const TByID &b) {
    return a.ID != b.ID ? a.ID < b.ID : a.Index < b.Index;
  });
  for (std::size_t i = 1; i < list.size(); ++i)
    if (list[i].ID == list[i - 1].ID)
      list[i].Unique = list[i - 1].Unique = false;
  return list;
}

std::int32_t CountPlayers(const TStaffs &staffs) {
  return static_cast<std::int32_t>(std::count_if(
      staffs.begin(), staffs.end(), [](const TStaffRecord &person) { return person.Player; }));
}

bool SamePlayer(const TByID &old, const TByID &later) {
  return old.Unique && later.Unique && old.Person->Player && later.Person->Player &&
         CompareDates(old.Person->DateOfBirth, later.Person->DateOfBirth) == 0;
}

TProgressRow MakeRow(const TStaffRecord &old, const TStaffRecord &later,
                     const TRatingFunction &rating) {
  TProgressRow row{&old, &later, rating(old), rating(later), {}};
  for (std::size_t a = 0; a < TrackedAttributes.size(); ++a) {
    const auto before = TrackedAttributes[a].ValueOf(old);
    const auto after = TrackedAttributes[a].ValueOf(later);
    if (before != after)
      row.Changes.push_back({static_cast<std::uint8_t>(a), before, after});
  }
  return row;
}

} // namespace

TProgress::TProgress(const TXelDatabase &older, const TXelDatabase &newer,
                     const TRatingFunction &rating)
    : OlderDb(&older), NewerDb(&newer), OldPlayers(CountPlayers(older.Staffs())),
      NewPlayers(CountPlayers(newer.Staffs())) {
  const auto before = SortedByID(older.Staffs());
  const auto after = SortedByID(newer.Staffs());
  // The match of each person of the newer save, by his place in it.
  std::vector<const TStaffRecord *> earlier(static_cast<std::size_t>(newer.Staffs().Count()));
  for (std::size_t i = 0, j = 0; i < before.size() && j < after.size();) {
    if (before[i].ID < after[j].ID) {
      ++i;
    } else if (after[j].ID < before[i].ID) {
      ++j;
    } else {
      if (SamePlayer(before[i], after[j]))
        earlier[static_cast<std::size_t>(after[j].Index)] = before[i].Person;
      ++i;
      ++j;
    }
  }

  Matches.reserve(static_cast<std::size_t>(
      std::count_if(earlier.begin(), earlier.end(), [](const TStaffRecord *old) { return old; })));
  std::size_t index = 0;
  for (const TStaffRecord &person : newer.Staffs())
    if (const TStaffRecord *old = earlier[index++])
      Matches.push_back(MakeRow(*old, person, rating));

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
