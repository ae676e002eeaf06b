/*
 * Converts stored attribute bytes into the values a loader shows, and searches for bytes that give
 * a wanted value. One table decides which formula a field gets, and fields outside it pass through
 * unchanged. The inverse runs all 256 byte values through the same formula and clamp as the
 * forward conversion, so the two directions cannot drift apart. Its results are kept per ability
 * and formula, worked out on first use and looked up afterwards.
 */
#include "sample/attribute_conversion.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace talvoran::sample {

namespace {

using P = TWorldPlayer;
constexpr TConvertedAttribute Converted[] = {
    {&P::Anticipation, TConversion::Full, TConversion::Full},
    {&P::Decisions, TConversion::Full, TConversion::Full},
    {&P::Heading, TConversion::Full, TConversion::Full},
    {&P::LongShots, TConversion::Full, TConversion::Full},
    {&P::Passing, TConversion::Full, TConversion::Full},
    {&P::Penalties, TConversion::Full, TConversion::Full},
    {&P::Positioning, TConversion::Full, TConversion::Full},
    {&P::Tackling, TConversion::Full, TConversion::Full},
    {&P::Handling, TConversion::Light, TConversion::Full},
    {&P::Reflexes, TConversion::Light, TConversion::Full},
    {&P::OneOnOnes, TConversion::Light, TConversion::Full},
    {&P::Crossing, TConversion::Full, TConversion::Light},
    {&P::Dribbling, TConversion::Full, TConversion::Light},
    {&P::Finishing, TConversion::Full, TConversion::Light},
    {&P::Marking, TConversion::Full, TConversion::Light},
    {&P::Movement, TConversion::Full, TConversion::Light},
    {&P::ThrowIns, TConversion::Full, TConversion::Light},
    {&P::Vision, TConversion::Full, TConversion::Light},
};

// Anything but Full is computed as Light, so callers must deal with None first. Stored 0 at
// ability 100 gives c = 15 and d = 13.0 in full, but c = 10.5 and d = 7.675 in light.
double Unclamped(int stored, int currentAbility, TConversion conversion) {
  const double divisor = conversion == TConversion::Full ? 20.0 : 200.0;
  const double c = stored / 10.0 + currentAbility / divisor + 10.0;
  return c * c / 30.0 + c / 3.0 + 0.5;
}

int Clamped(double d) {
  if (!(d >= 1.0)) // also NaN
    return 1;
  if (d > 20.0)
    return 20;
  return static_cast<int>(d);
}

// Near a whole number from 2 to 20 the result depends on the last bit of the
// sum (near 1 both sides give 1, past 20 the clamp decides).
bool NearStep(double d) {
  const double nearest = std::round(d);
  return nearest >= 2.0 && nearest <= 20.0 && std::abs(d - nearest) < 1e-7;
}

} // namespace

std::span<const TConvertedAttribute> ConvertedAttributes() {
  return Converted;
}

TConversion ConversionOf(const TWorldPlayer &player, std::int8_t TWorldPlayer::*field) {
  const bool goalkeeper = player.Goalkeeper >= 15;
  for (const auto &attribute : Converted)
    if (attribute.Field == field)
      return goalkeeper ? attribute.Goalkeeper : attribute.Outfield;
  return TConversion::None;
}

int ConvertAttribute(std::int8_t stored, int currentAbility, TConversion conversion) {
  if (conversion == TConversion::None)
    return stored;
  return Clamped(Unclamped(stored, currentAbility, conversion));
}

int LoadedAttribute(const TWorldPlayer &player, std::int8_t TWorldPlayer::*field) {
  return ConvertAttribute(player.*field, player.CurrentAbility, ConversionOf(player, field));
}

// The returned reference holds until a later call with a higher ability resizes the vector.
const TAttributeInverse::TTable &TAttributeInverse::Table(int currentAbility,
                                                          TConversion conversion) {
  auto &tables = conversion == TConversion::Full ? Full : Light;
  auto &done = conversion == TConversion::Full ? FullDone : LightDone;
  const auto at = static_cast<std::size_t>(currentAbility);
  if (at >= tables.size()) {
    tables.resize(at + 1);
    done.resize(at + 1, false);
  }
  // The flag is needed because a table not yet computed looks just like one whose ranges are
  // empty.
  if (!done[at]) {
    TTable table{};
    // For abilities of 0 and up, c is at least -2.8, where d rises with v. The bytes for one value
    // therefore form a single run, its first byte Low and its last High. Bytes skipped by NearStep
    // sit at the ends of runs, so none lies inside a range.
    for (int v = -128; v <= 127; ++v) {
      const double d = Unclamped(v, currentAbility, conversion);
      if (NearStep(d))
        continue;
      auto &range = table[static_cast<std::size_t>(Clamped(d))];
      if (range.Low > range.High)
        range.Low = static_cast<std::int16_t>(v);
      range.High = static_cast<std::int16_t>(v);
    }
    tables[at] = table;
    done[at] = true;
  }
  return tables[at];
}

std::int8_t TAttributeInverse::StoredFor(int wanted, int currentAbility, TConversion conversion,
                                         double choice) {
  if (conversion == TConversion::None)
    return static_cast<std::int8_t>(wanted);
  // A negative ability would become a huge index, and the upper limit bounds how far the tables
  // can grow.
  if (currentAbility < 0 || currentAbility > 0xFFFF)
    throw std::out_of_range("current ability out of range");
  const auto &table = Table(currentAbility, conversion);
  // Searches outward, lower value first: for a wanted 5 it tries 5, 4, 6, 3, 7 and so on.
  for (int distance = 0; distance < 20; ++distance) {
    for (const int value : {wanted - distance, wanted + distance}) {
      if (value < 1 || value > 20)
        continue;
      const auto &range = table[static_cast<std::size_t>(value)];
      if (range.Low > range.High)
        continue;
      const int span = range.High - range.Low;
      // For the range -10..9 and choice 0.5 this is -10 + int(0.5 * 20) = 0. The cap below keeps a
      // choice of 1 from stepping past High.
      const int pick = range.Low + static_cast<int>(choice * (span + 1));
      return static_cast<std::int8_t>(pick > range.High ? range.High : pick);
    }
  }
  throw std::logic_error("no stored byte converts into 1..20");
}

} // namespace talvoran::sample
