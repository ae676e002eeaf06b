// Rating classes for the small profiles tests rate hand-made players with:
// each plays one position (at the usual threshold) and weighs a few inputs.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "rating/rating_profile.h"

namespace talvoran {

inline TRatingClass
OnePositionClass(std::string name, std::string code, TPosition position,
                 std::initializer_list<std::pair<TRatingInput, std::int32_t>> weights) {
  TRatingClass rated;
  rated.Name = std::move(name);
  rated.Code = std::move(code);
  rated.Plays.Positions[static_cast<std::size_t>(position)] = true;
  for (const auto &[input, weight] : weights)
    rated.Weight(input) = weight;
  return rated;
}

} // namespace talvoran
