// The conversion of eighteen stored player attributes (signed bytes scaled by
// the player's current ability) to the 1..20 scale the program shows.
//
// With v the stored byte and CA the current ability, c = v/10 + CA/20 + 10
// (full) or v/10 + CA/200 + 10 (light), d = c*c/30 + c/3 + 1/2, clamped to
// 1..20 and truncated. It is computed exactly in integers: in floating point a
// d that is exactly an integer can come out just below it and lose one.
#pragma once

#include <cstdint>

#include "records.h"

namespace talvoran {

std::int8_t ConvertAttributeFull(std::int8_t stored, std::uint16_t currentAbility);
std::int8_t ConvertAttributeLight(std::int8_t stored, std::uint16_t currentAbility);

// Converts the eighteen attributes in place: eight always full, seven full
// for outfield players and light for goalkeepers, three (Handling, Reflexes,
// OneOnOnes) the other way round.
void ConvertPlayerAttributes(TPlayerRecord &player);

} // namespace talvoran
