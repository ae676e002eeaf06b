// The value text of one attribute cell of the grid for a person, the
// attribute as a whole number. Used only by the details texts; kept beside
// the grid table so that each cell's layout and the field it shows are
// written down once.
#pragma once

#include <cstddef>
#include <string>

#include "data/records.h"

namespace talvoran {

// index is a position in DetailsGrid(). A field of the playing data reads as
// an empty text when the person has none; the heading and the rating rows
// read empty (the details texts rate with the profile in use).
std::string DetailsCellText(std::size_t index, const TStaffRecord &person);

} // namespace talvoran
