// A whole number of one of the user's JSON files, read wide: one beyond 32
// bits is then out of a 32-bit range, not wrapped into it, and an unsigned
// one beyond 63 bits reads as the highest, out of range too. TJson is the
// caller's nlohmann JSON type; value must hold a whole number
// (is_number_integer).
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace talvoran {

template <typename TJson> std::int64_t WideWholeNumber(const TJson &value) {
  if (value.is_number_unsigned())
    return static_cast<std::int64_t>(std::min<std::uint64_t>(
        value.template get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()));
  return value.template get<std::int64_t>();
}

} // namespace talvoran
