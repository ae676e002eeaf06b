#include "details/player_attribute_scale.h"

#include <algorithm>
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
constexpr std::array<QRgb, Highest - Lowest + 1> Scale = {
    0xd1f4ff, 0xd3efff, 0xd4ebf9, 0xd5e6ef, 0xd6e2e5, 0xd7ddda, 0xd8d9d0,
    0xd9d4c6, 0xd8c9b8, 0xd7beaa, 0xd6b49c, 0xd4a98e, 0xd29e80, 0xd09372,
    0xcd8863, 0xcb7d55, 0xc87146, 0xc46635, 0xc15a22, 0xbd4d00,
};

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(const QColor &colour) {
  return 0.2126 * Linear(colour.red()) + 0.7152 * Linear(colour.green()) +
         0.0722 * Linear(colour.blue());
}

bool OnAttributeScale(TDetailsField field) {
  using F = TDetailsField;
  static constexpr std::array<F, 5> OwnScale = {F::Ability, F::PotentialAbility, F::HomeReputation,
                                                F::CurrentReputation, F::WorldReputation};
  return field >= F::Acceleration && field <= F::WorldReputation &&
         std::find(OwnScale.begin(), OwnScale.end(), field) == OwnScale.end();
}

std::optional<TAttributeLook> AttributeLook(int value) {
  if (value < Lowest || value > Highest)
    return std::nullopt;
  TAttributeLook look;
  look.Background = QColor(Scale[static_cast<std::size_t>(value - Lowest)]);
  // Contrast ratios against black and white text; the larger one wins.
  const double luminance = RelativeLuminance(look.Background);
  const double withBlack = (luminance + 0.05) / 0.05;
  const double withWhite = 1.05 / (luminance + 0.05);
  look.Text = withBlack >= withWhite ? QColor(Qt::black) : QColor(Qt::white);
  look.Bold = value >= BoldFrom;
  return look;
}

} // namespace talvoran
