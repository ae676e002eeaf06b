// The colour scale of the 1-20 attribute values, shared by the player details
// window and the spreadsheet export. It must read without colour vision: the
// background darkens steadily from 1 to 20 while its hue turns from pale blue
// through neutral to orange (a pair the common colour-vision deficiencies
// keep apart), the text is black or white, whichever stands out more against
// it, and values of 15 or more (the level at which a rating counts as a
// strength) are bold as well. Colours are 0xRRGGBB.
#pragma once

#include <cstdint>
#include <optional>

namespace talvoran {

struct TAttributeShade {
  std::uint32_t Background = 0;
  std::uint32_t Text = 0;
  bool Bold = false;
};

// The shade of value on the scale; none for a value outside 1..20.
std::optional<TAttributeShade> AttributeShade(int value);

// The relative luminance of an 0xRRGGBB colour (0 black .. 1 white) as
// contrast guidelines define it.
double RelativeLuminance(std::uint32_t rgb);

} // namespace talvoran
