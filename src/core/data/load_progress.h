// The loader's progress after record i (0-based) of a stage of n records:
// (i / (n - 1)) * 100 rounded to the nearest integer, halves to the even
// neighbour (12.5 gives 12, 37.5 gives 38); 100 for a one-record stage.
// Computed exactly in integers, so a half is always recognised as one.
#pragma once

#include <cstdint>

namespace talvoran {

constexpr int LoadProgress(std::int32_t i, std::int32_t n) {
  if (n <= 1)
    return 100;
  const std::int64_t scaled = std::int64_t{i} * 100;
  const std::int64_t divisor = n - 1;
  std::int64_t quotient = scaled / divisor;
  const std::int64_t twiceRemainder = 2 * (scaled % divisor);
  if (twiceRemainder > divisor || (twiceRemainder == divisor && quotient % 2 != 0))
    ++quotient;
  return static_cast<int>(quotient);
}

} // namespace talvoran
