// Finding a shortlist's entries and a scout list's persons in a loaded save,
// by the one rule of data/person_index.h (ID his alone, same date of birth,
// playing data), and making entries of a save's persons. An entry found in
// no save stays on its list: only the callers decide what to show for it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/person_index.h"
#include "export/scout_list_reader.h"
#include "shortlist.h"

namespace talvoran {

// The person of each entry in the save, in the list's order; null for an
// entry the save does not hold.
std::vector<const TStaffRecord *> FindShortlistEntries(const TShortlist &list,
                                                       const TPersonIndex &save);

// The persons of a scout list found in the save, in the file's order, each
// once.
std::vector<const TStaffRecord *> FindScoutListPersons(const TScoutListFile &file,
                                                       const TPersonIndex &save);

// An entry for person of a save whose current date is today: his ID, date
// of birth and the result list's name for him.
TShortlistEntry ShortlistEntryOf(const TStaffRecord &person, const TGameDate &today,
                                 std::string note = {});

struct TScoutListImport {
  std::int32_t Added = 0;
  std::int32_t NotFound = 0;      // not in the save: they are not added
  std::int32_t AlreadyListed = 0; // on the list before, or twice in the file
};

// Appends the scout list's persons found in the save to list, in the file's
// order, leaving out those already on it.
TScoutListImport AddScoutListPersons(TShortlist &list, const TScoutListFile &file,
                                     const TPersonIndex &save, const TGameDate &today);

} // namespace talvoran
