/*
 * Both functions put a plus before gains above zero and pass the signed number on to the shared
 * formatters.
 */
#include "progress_text.h"

#include <cmath>

namespace talvoran {

std::string FormatGain(std::int64_t gain, const TNumberFormat &format) {
  return (gain > 0 ? "+" : "") + FormatGrouped(gain, format);
}

std::string FormatRatingGain(double gain, const TNumberFormat &format) {
  // A gain of -0.004 rounds to negative zero, which equals 0.0 and so loses its sign below.
  const double shown = std::round(gain * 100.0) / 100.0;
  if (shown == 0.0)
    return FormatRating(0.0, format);
  return (shown > 0 ? "+" : "") + FormatRating(shown, format);
}

} // namespace talvoran
