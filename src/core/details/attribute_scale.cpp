#include "details/attribute_scale.h"

#include <array>
#include <cmath>

namespace talvoran {

namespace {

constexpr int Lowest = 1;
constexpr int Highest = 20;
constexpr int BoldFrom = 15;

// One colour per value, 1 first: evenly spaced in a perceptual colour space
// from pale blue (1) over a light neutral (8) to a deep orange (20), so every
// step is about equally visible and each one is darker than the one before.
constexpr std::array<std::uint32_t, Highest - Lowest + 1> Scale = {
    0xd1f4ff, 0xd3efff, 0xd4ebf9, 0xd5e6ef, 0xd6e2e5, 0xd7ddda, 0xd8d9d0,
    0xd9d4c6, 0xd8c9b8, 0xd7beaa, 0xd6b49c, 0xd4a98e, 0xd29e80, 0xd09372,
    0xcd8863, 0xcb7d55, 0xc87146, 0xc46635, 0xc15a22, 0xbd4d00,
};

constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t White = 0xffffff;

double Linear(std::uint32_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(std::uint32_t rgb) {
  return 0.2126 * Linear((rgb >> 16) & 0xff) + 0.7152 * Linear((rgb >> 8) & 0xff) +
         0.0722 * Linear(rgb & 0xff);
}

std::optional<TAttributeShade> AttributeShade(int value) {
  if (value < Lowest || value > Highest)
    return std::nullopt;
  TAttributeShade shade;
  shade.Background = Scale[static_cast<std::size_t>(value - Lowest)];
  // Contrast ratios against black and white text; the larger one wins.
  const double luminance = RelativeLuminance(shade.Background);
  const double withBlack = (luminance + 0.05) / 0.05;
  const double withWhite = 1.05 / (luminance + 0.05);
  shade.Text = withBlack >= withWhite ? Black : White;
  shade.Bold = value >= BoldFrom;
  return shade;
}

} // namespace talvoran
