#include "attribute_conversion.h"

#include <algorithm>
#include <array>

namespace talvoran {

namespace {

// d = numerator / denominator; clamp to 1..20, then truncate.
template <std::int64_t denominator> constexpr std::int8_t ClampTruncate(std::int64_t numerator) {
  if (numerator < denominator)
    return 1;
  if (numerator > 20 * denominator)
    return 20;
  return static_cast<std::int8_t>(numerator / denominator);
}

// Full: c = p / 20 with p = 2v + CA + 200, so d = (p^2 + 200p + 6000) / 12000.
constexpr std::int8_t FullOf(std::int64_t p) {
  return ClampTruncate<12000>(p * p + 200 * p + 6000);
}

// Light: c = q / 200 with q = 20v + CA + 2000, so
// d = (q^2 + 2000q + 600000) / 1200000.
constexpr std::int8_t LightOf(std::int64_t q) {
  return ClampTruncate<1200000>(q * q + 2000 * q + 600000);
}

// A formula's values from its lowest argument (v = -128, CA = 0) up to where
// it has reached 20 for good (both grow with their argument from there on).
template <std::int64_t Lowest, std::int64_t Highest, std::int8_t (*Formula)(std::int64_t)>
class TConversionTable {
public:
  constexpr TConversionTable() {
    for (std::int64_t x = Lowest; x <= Highest; ++x)
      Values[static_cast<std::size_t>(x - Lowest)] = Formula(x);
  }
  constexpr std::int8_t operator()(std::int64_t x) const {
    return Values[static_cast<std::size_t>(std::min(x, Highest) - Lowest)];
  }
  constexpr std::int8_t Last() const { return Values.back(); }

private:
  std::array<std::int8_t, Highest - Lowest + 1> Values{};
};

constexpr TConversionTable<2 * -128 + 200, 400, FullOf> FullTable;
constexpr TConversionTable<20 * -128 + 2000, 4000, LightOf> LightTable;
static_assert(FullTable.Last() == 20 && FullOf(400) == 20 && FullOf(399) == 20);
static_assert(LightTable.Last() == 20 && LightOf(4000) == 20 && LightOf(3999) == 20);

} // namespace

std::int8_t ConvertAttributeFull(std::int8_t stored, std::uint16_t currentAbility) {
  return FullOf(2 * std::int64_t{stored} + currentAbility + 200);
}

std::int8_t ConvertAttributeLight(std::int8_t stored, std::uint16_t currentAbility) {
  return LightOf(20 * std::int64_t{stored} + currentAbility + 2000);
}

void ConvertPlayerAttributes(TPlayerRecord &p) {
  // Looked up rather than computed: the load converts eighteen attributes of
  // every player.
  const std::int64_t ca = p.CurrentAbility;
  const auto full = [ca](std::int8_t &a) { a = FullTable(2 * std::int64_t{a} + ca + 200); };
  const auto light = [ca](std::int8_t &a) { a = LightTable(20 * std::int64_t{a} + ca + 2000); };
  for (std::int8_t *a : {&p.Anticipation, &p.Decisions, &p.Heading, &p.LongShots, &p.Passing,
                         &p.Penalties, &p.Positioning, &p.Tackling})
    full(*a);

  const bool goalkeeper = Plays(p.Goalkeeper);
  for (std::int8_t *a : {&p.Handling, &p.Reflexes, &p.OneOnOnes})
    goalkeeper ? full(*a) : light(*a);
  for (std::int8_t *a :
       {&p.Crossing, &p.Dribbling, &p.Finishing, &p.Marking, &p.Movement, &p.ThrowIns, &p.Vision})
    goalkeeper ? light(*a) : full(*a);
}

} // namespace talvoran
