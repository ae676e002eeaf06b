// The details texts of one person for the terminal (UTF-8): the caption and
// the three panels, both attribute pages as grids of "Caption: value" cells
// laid out as in the window, and the contract and transfer pages with each
// line caption beside its value.
#pragma once

#include <string>

#include "details/player_details.h"

namespace talvoran::cli {

std::string PlayerLayout(const TPlayerDetails &details);

// One JSON object: "Caption" and every control's text, in order.
std::string PlayerJson(const TPlayerDetails &details);

} // namespace talvoran::cli
