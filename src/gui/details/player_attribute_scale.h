// The colour scale of the 1-20 attribute values in the player details window.
// It must read without colour vision: the background darkens steadily from 1
// to 20 while its hue turns from pale blue through neutral to orange (a pair
// the common colour-vision deficiencies keep apart), the text is black or
// white, whichever stands out more against it, and values of 15 or more (the
// level at which a rating counts as a strength) are bold as well.
#pragma once

#include <QColor>

#include <optional>

#include "details/details_fields.h"

namespace talvoran {

struct TAttributeLook {
  QColor Background;
  QColor Text;
  bool Bold = false;
};

// The look of value on the scale; none for a value outside 1..20.
std::optional<TAttributeLook> AttributeLook(int value);

// Whether field's values are on the 1-20 scale: the attributes, but not the
// ability and the reputations, which have scales of their own.
bool OnAttributeScale(TDetailsField field);

// The relative luminance of colour (0 black .. 1 white) as contrast
// guidelines define it.
double RelativeLuminance(const QColor &colour);

} // namespace talvoran
