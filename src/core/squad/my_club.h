// Finding the user's own club in a saved game. A club record has no ID of its
// own, so a club is remembered by its place in the clubs container and its
// short name: the place tells apart clubs that share a short name, the name
// catches a list that changed. The club at the remembered place is taken when
// its short name still matches; otherwise the one club with that short name,
// if exactly one has it.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/containers.h"

namespace talvoran {

// The club with shortName (windows-1252) at place, or as said above; null
// when none or more than one other club is called so.
const TClubRecord *FindMyClub(const TClubs &clubs, std::int32_t place, std::string_view shortName);

// The first club called shortName (windows-1252); null when none is.
const TClubRecord *FindClubByShortName(const TClubs &clubs, std::string_view shortName);

} // namespace talvoran
