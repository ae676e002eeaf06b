#include "attribute_conversion.h"

namespace talvoran {

namespace {

// d = numerator / denominator; clamp to 1..20, then truncate.
template <std::int64_t denominator> std::int8_t ClampTruncate(std::int64_t numerator) {
  if (numerator < denominator)
    return 1;
  if (numerator > 20 * denominator)
    return 20;
  return static_cast<std::int8_t>(numerator / denominator);
}

} // namespace

std::int8_t ConvertAttributeFull(std::int8_t stored, std::uint16_t currentAbility) {
  // c = p / 20 with p = 2v + CA + 200, so d = (p^2 + 200p + 6000) / 12000.
  const std::int64_t p = 2 * std::int64_t{stored} + currentAbility + 200;
  return ClampTruncate<12000>(p * p + 200 * p + 6000);
}

std::int8_t ConvertAttributeLight(std::int8_t stored, std::uint16_t currentAbility) {
  // c = q / 200 with q = 20v + CA + 2000, so d = (q^2 + 2000q + 600000) / 1200000.
  const std::int64_t q = 20 * std::int64_t{stored} + currentAbility + 2000;
  return ClampTruncate<1200000>(q * q + 2000 * q + 600000);
}

void ConvertPlayerAttributes(TPlayerRecord &p) {
  const std::uint16_t ca = p.CurrentAbility;
  const auto convert = [ca](std::int8_t &attribute, bool full) {
    attribute = full ? ConvertAttributeFull(attribute, ca) : ConvertAttributeLight(attribute, ca);
  };
  for (std::int8_t *a : {&p.Anticipation, &p.Decisions, &p.Heading, &p.LongShots, &p.Passing,
                         &p.Penalties, &p.Positioning, &p.Tackling})
    convert(*a, true);

  const bool goalkeeper = Plays(p.Goalkeeper);
  for (std::int8_t *a : {&p.Handling, &p.Reflexes, &p.OneOnOnes})
    convert(*a, goalkeeper);
  for (std::int8_t *a :
       {&p.Crossing, &p.Dribbling, &p.Finishing, &p.Marking, &p.Movement, &p.ThrowIns, &p.Vision})
    convert(*a, !goalkeeper);
}

} // namespace talvoran
