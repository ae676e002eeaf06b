/*
 * Finds a club record by its short name, trying a remembered place first where there is one, and
 * returns a pointer into the given container.
 */
#include "my_club.h"

namespace talvoran {

const TClubRecord *FindMyClub(const TClubs &clubs, std::int32_t place, std::string_view shortName) {
  // The bounds are tested before Items is called, so a negative or outdated place falls through to
  // the name search.
  if (place >= 0 && place < clubs.Count() && clubs.Items(place).ShortName.View() == shortName)
    return &clubs.Items(place);
  const TClubRecord *found = nullptr;
  for (const TClubRecord &club : clubs) {
    if (club.ShortName.View() != shortName)
      continue;
    if (found)
      return nullptr; // two of that name, neither where it stood: no guess
    found = &club;
  }
  return found;
}

const TClubRecord *FindClubByShortName(const TClubs &clubs, std::string_view shortName) {
  for (const TClubRecord &club : clubs)
    if (club.ShortName.View() == shortName)
      return &club;
  return nullptr;
}

} // namespace talvoran
