// player --explain: every class of the rating profile taken apart for one
// person, in profile order. As JSON, one object per class under the key
// "explain":
//   {"code", "name", "plays" (true/false), "rating" (unrounded),
//    "text" (two decimals, as the list shows the number),
//    "terms": [{"attribute", "value" (as stored), "weight", "points"}]}
// the terms highest points first, one per input with a weight above 0. As
// text, a heading line per class and a table of its terms.
#pragma once

#include <string>

#include "json_output.h"
#include "rating/rating_scheme.h"

namespace talvoran::cli {

TJson ExplainJson(const TRatingScheme &scheme, const TStaffRecord &person,
                  const TNumberFormat &format);
std::string ExplainText(const TRatingScheme &scheme, const TStaffRecord &person,
                        const TNumberFormat &format);

} // namespace talvoran::cli
