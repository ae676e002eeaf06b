// The loader turns eighteen stored player attributes into 1..20 values with
// the player's current ability CA:
//   full:  c = v/10 + CA/20 + 10     light: c = v/10 + CA/200 + 10
//   d = c*c/30 + c/3 + 0.5, clamped to 1..20 and truncated.
// Which attributes are converted, and with which formula, depends on whether
// the player is a goalkeeper. This file computes the conversion on its own
// (to know what a loader must show) and inverts it (to store a byte that
// shows a wanted value).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "sample/world.h"

namespace talvoran::sample {

enum class TConversion { None, Full, Light };

struct TConvertedAttribute {
  std::int8_t TWorldPlayer::*Field;
  TConversion Outfield;   // Goalkeeper rating below 15
  TConversion Goalkeeper; // Goalkeeper rating 15 or more
};

// The eighteen converted attributes.
std::span<const TConvertedAttribute> ConvertedAttributes();

// How the loader treats this field for this player (None: kept as stored).
TConversion ConversionOf(const TWorldPlayer &player, std::int8_t TWorldPlayer::*field);

// The 1..20 value the loader makes of a stored byte.
int ConvertAttribute(std::int8_t stored, int currentAbility, TConversion conversion);

// The value the loaded record holds for this field of this player.
int LoadedAttribute(const TWorldPlayer &player, std::int8_t TWorldPlayer::*field);

// Finds stored bytes for wanted converted values. Of the bytes that convert
// to the wanted value, it never returns one whose d lies within a hair of a
// whole number, where a computation in another order could truncate the other
// way. When no byte reaches the value (a high ability lifts the lowest
// reachable value), the nearest reachable value is used.
class TAttributeInverse {
public:
  // `choice` in [0, 1) picks among the bytes that give the same value.
  std::int8_t StoredFor(int wanted, int currentAbility, TConversion conversion,
                        double choice = 0.5);

private:
  struct TRange {
    std::int16_t Low = 1; // empty when Low > High
    std::int16_t High = 0;
  };
  using TTable = std::array<TRange, 21>; // by converted value 1..20
  const TTable &Table(int currentAbility, TConversion conversion);

  std::vector<TTable> Full;
  std::vector<TTable> Light;
  std::vector<bool> FullDone;
  std::vector<bool> LightDone;
};

} // namespace talvoran::sample
