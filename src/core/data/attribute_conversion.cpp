#include "attribute_conversion.h"

namespace talvoran {

namespace {

// d = numerator / denominator; clamp to 1..20, then truncate.
std::int8_t ClampTruncate(std::int64_t numerator, std::int64_t denominator) {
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
  return ClampTruncate(p * p + 200 * p + 6000, 12000);
}

std::int8_t ConvertAttributeLight(std::int8_t stored, std::uint16_t currentAbility) {
  // c = q / 200 with q = 20v + CA + 2000, so d = (q^2 + 2000q + 600000) / 1200000.
  const std::int64_t q = 20 * std::int64_t{stored} + currentAbility + 2000;
  return ClampTruncate(q * q + 2000 * q + 600000, 1200000);
}

void ConvertPlayerAttributes(TPlayerRecord &p) {
  const std::uint16_t ca = p.CurrentAbility;
  for (std::int8_t *a : {&p.Anticipation, &p.Decisions, &p.Heading, &p.LongShots, &p.Passing,
                         &p.Penalties, &p.Positioning, &p.Tackling})
    *a = ConvertAttributeFull(*a, ca);

  const bool goalkeeper = Plays(p.Goalkeeper);
  const auto keeping = goalkeeper ? ConvertAttributeFull : ConvertAttributeLight;
  const auto outfield = goalkeeper ? ConvertAttributeLight : ConvertAttributeFull;
  for (std::int8_t *a : {&p.Handling, &p.Reflexes, &p.OneOnOnes})
    *a = keeping(*a, ca);
  for (std::int8_t *a :
       {&p.Crossing, &p.Dribbling, &p.Finishing, &p.Marking, &p.Movement, &p.ThrowIns, &p.Vision})
    *a = outfield(*a, ca);
}

} // namespace talvoran
