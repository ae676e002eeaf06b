// The details texts of one person for the terminal (UTF-8): the caption and
// the three panels, both attribute pages as grids of "Caption: value" cells
// laid out as in the window, and the contract and transfer pages with each
// line caption beside its value.
#pragma once

#include <string>

#include "details/player_details.h"
#include "json_output.h"

namespace talvoran::cli {

std::string PlayerLayout(const TPlayerDetails &details);

// One JSON object: "Title" (the window's caption), then every field's text
// in field order under the field's name ("Caption", "Born", "Acceleration",
// "ScoutRatingGoalkeeper"...). Scripts rely on these keys: they stay as they
// are.
std::string PlayerJson(const TPlayerDetails &details);
// That object itself, for documents that hold several persons and for
// commands that add keys after it.
TJson PlayerJsonObject(const TPlayerDetails &details);

} // namespace talvoran::cli
