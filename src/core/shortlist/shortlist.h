// TShortlist: players a scout keeps an eye on across the saves of one career,
// in the order the user gave them, each with a note. An entry is known by
// the person's ID and date of birth (data/person_index.h finds him again in
// any save of the career); the name shown when he was added stays with it, so
// that an entry no save holds any more (he retired, or the list comes from
// another career) can still be shown, and is never dropped for it.
//
// A list holds each person once: Add refuses a second entry for the same ID
// and date of birth.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/records.h"

namespace talvoran {

// A person as a list tells him apart, ordered for a set or map: ID, then
// year and day of birth (the leap-year flag takes no part).
using TShortlistPersonKey = std::tuple<std::int32_t, std::uint16_t, std::uint16_t>;
inline TShortlistPersonKey ShortlistPersonKey(std::int32_t id, const TGameDate &born) {
  return {id, born.Year, born.Day};
}

struct TShortlistEntry {
  std::int32_t ID = 0;
  TGameDate DateOfBirth;
  std::string Name; // UTF-8: the result list's "Name" when he was added
  std::string Note; // UTF-8, free text
  TGameDate Added;  // the game's date when he was added

  bool SamePerson(std::int32_t id, const TGameDate &born) const {
    return ShortlistPersonKey(ID, DateOfBirth) == ShortlistPersonKey(id, born);
  }
};

struct TShortlist {
  std::string Name; // UTF-8, never empty
  std::vector<TShortlistEntry> Entries;

  // The entry's place; none when the person is not on the list.
  std::optional<std::size_t> Find(std::int32_t id, const TGameDate &born) const;
  // Appends entry; false, and nothing changed, when the person is already on
  // the list.
  bool Add(TShortlistEntry entry);
  // Removes the person's entry; false when he is not on the list.
  bool Remove(std::int32_t id, const TGameDate &born);
};

} // namespace talvoran
