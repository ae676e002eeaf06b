/*
 * Finds entries by a linear scan, and adding and removing both go through that one lookup, so they
 * agree on who is the same person.
 */
#include "shortlist.h"

#include <algorithm>
#include <utility>

namespace talvoran {

std::optional<std::size_t> TShortlist::Find(std::int32_t id, const TGameDate &born) const {
  const auto at = std::find_if(Entries.begin(), Entries.end(), [&](const TShortlistEntry &entry) {
    return entry.SamePerson(id, born);
  });
  if (at == Entries.end())
    return std::nullopt;
  return static_cast<std::size_t>(at - Entries.begin());
}

bool TShortlist::Add(TShortlistEntry entry) {
  if (Find(entry.ID, entry.DateOfBirth))
    return false;
  Entries.push_back(std::move(entry));
  return true;
}

bool TShortlist::Remove(std::int32_t id, const TGameDate &born) {
  const std::optional<std::size_t> at = Find(id, born);
  if (!at)
    return false;
  // Later entries move down one place and keep their order, so a place found before this call may
  // be stale.
  Entries.erase(Entries.begin() + static_cast<std::ptrdiff_t>(*at));
  return true;
}

} // namespace talvoran
