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
// are. The seven "ScoutRating..." keys rate the classes they are named after:
// with a profile whose classes are not the built-in seven they are empty.
std::string PlayerJson(const TPlayerDetails &details);
// That object itself, for documents that hold several persons and for
// commands that add keys after it.
TJson PlayerJsonObject(const TPlayerDetails &details);
// Every class of the profile the details were rated with, for "ratings" (the
// commands add it with --profile): {"profile": NAME, "classes": [{"name",
// "code", "plays", "rating" (unrounded), "text" ("87.45 %")}...]} in profile
// order; no classes for a person without playing data.
TJson RatingsJson(const TPlayerDetails &details, const TRatingScheme &ratings);

} // namespace talvoran::cli
