#include "details/player_attribute_scale.h"

#include <algorithm>
#include <array>

#include "details/attribute_scale.h"

namespace talvoran {

double RelativeLuminance(const QColor &colour) {
  return RelativeLuminance(static_cast<std::uint32_t>(colour.rgb() & 0xffffff));
}

bool OnAttributeScale(TDetailsField field) {
  using F = TDetailsField;
  static constexpr std::array<F, 5> OwnScale = {F::Ability, F::PotentialAbility, F::HomeReputation,
                                                F::CurrentReputation, F::WorldReputation};
  return field >= F::Acceleration && field <= F::WorldReputation &&
         std::find(OwnScale.begin(), OwnScale.end(), field) == OwnScale.end();
}

std::optional<TAttributeLook> AttributeLook(int value) {
  const std::optional<TAttributeShade> shade = AttributeShade(value);
  if (!shade)
    return std::nullopt;
  return TAttributeLook{QColor(QRgb{shade->Background}), QColor(QRgb{shade->Text}), shade->Bold};
}

} // namespace talvoran
