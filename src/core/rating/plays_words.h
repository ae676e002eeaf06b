// The words a person reads for the positions and sides of a class's rule
// (rating_profile.h), in the order of TPosition and TSide: those of the
// details window's position text ("Defensive Midfielder", "Right"), where
// profile files hold the record fields' names ("DefensiveMidfielder",
// "RightSide").
#pragma once

#include <array>
#include <string_view>

#include "rating_profile.h"

namespace talvoran {

inline constexpr std::array<std::string_view, PositionCount> PositionFieldWords = {
    "Goalkeeper", "Sweeper",
    "Defender",   "Defensive Midfielder",
    "Midfielder", "Attacking Midfielder",
    "Attacker",   "Wing Back",
    "Free Role"};
inline constexpr std::array<std::string_view, SideCount> SideFieldWords = {"Left", "Right",
                                                                           "Central"};

} // namespace talvoran
