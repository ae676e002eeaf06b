// The value text of one grid cell for a person: the attribute as a whole
// number, or the cached class rating with two decimals and " %". Used only
// by the details texts; kept beside the grid table so that each cell's
// layout and the field it shows are written down once.
#pragma once

#include <cstddef>
#include <string>

#include "data/records.h"
#include "text/number_format.h"

namespace talvoran {

// index is a position in DetailsGrid(). A field of the playing data reads as
// an empty text when the person has none; the heading's text is empty.
// Scout ratings are read from the cache, which the caller has filled.
std::string DetailsCellText(std::size_t index, const TStaffRecord &person,
                            const TNumberFormat &format);

} // namespace talvoran
