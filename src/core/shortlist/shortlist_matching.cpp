/*
 * Looks up people by ID and date of birth in a save's TPersonIndex, and makes shortlist entries
 * from the records found. The lookups return pointers that own nothing, while an entry holds its
 * own copies and can outlive the save.
 */
#include "shortlist_matching.h"

#include <set>
#include <utility>

#include "text/ansi.h"
#include "text/person_names.h"

namespace talvoran {

std::vector<const TStaffRecord *> FindShortlistEntries(const TShortlist &list,
                                                       const TPersonIndex &save) {
  std::vector<const TStaffRecord *> persons;
  persons.reserve(list.Entries.size());
  // Nulls are pushed too, so place i of the result belongs to list.Entries[i].
  for (const TShortlistEntry &entry : list.Entries)
    persons.push_back(save.Find(entry.ID, entry.DateOfBirth));
  return persons;
}

std::vector<const TStaffRecord *> FindScoutListPersons(const TScoutListFile &file,
                                                       const TPersonIndex &save) {
  std::vector<const TStaffRecord *> persons;
  // Only answers whether a record was taken already; the vector keeps the file's order.
  std::set<const TStaffRecord *> seen;
  for (const TScoutListPerson &listed : file.Persons)
    if (const TStaffRecord *person = save.Find(listed.ID, listed.DateOfBirth))
      if (seen.insert(person).second)
        persons.push_back(person);
  return persons;
}

TShortlistEntry ShortlistEntryOf(const TStaffRecord &person, const TGameDate &today,
                                 std::string note) {
  return {person.ID, person.DateOfBirth, Windows1252ToUtf8(ListName(person)), std::move(note),
          today};
}

TScoutListImport AddScoutListPersons(TShortlist &list, const TScoutListFile &file,
                                     const TPersonIndex &save, const TGameDate &today) {
  TScoutListImport counts;
  // Filled once from the list, then extended with each person added. If the file holds one person
  // unknown to the save, one already listed, A twice and B once, the counts are NotFound 1,
  // AlreadyListed 2 and Added 2.
  std::set<TShortlistPersonKey> listed;
  for (const TShortlistEntry &entry : list.Entries)
    listed.insert(ShortlistPersonKey(entry.ID, entry.DateOfBirth));
  for (const TScoutListPerson &person : file.Persons) {
    const TStaffRecord *found = save.Find(person.ID, person.DateOfBirth);
    if (!found)
      ++counts.NotFound;
    else if (!listed.insert(ShortlistPersonKey(found->ID, found->DateOfBirth)).second)
      ++counts.AlreadyListed;
    else {
      list.Entries.push_back(ShortlistEntryOf(*found, today));
      ++counts.Added;
    }
  }
  return counts;
}

} // namespace talvoran
