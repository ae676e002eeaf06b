// Sizes laid down in pixels for the classic 8-point dialog font, which is 13
// pixels high, grow in proportion with the font the program really uses
// (never shrink), so a text that fitted its column or status panel there fits
// here too.
#pragma once

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace talvoran {

inline double DesignScale(const QFontMetrics &metrics) {
  constexpr double DesignFontHeight = 13.0;
  return std::max(1.0, metrics.height() / DesignFontHeight);
}

inline int DesignPixels(int pixels, const QFontMetrics &metrics) {
  return static_cast<int>(std::lround(pixels * DesignScale(metrics)));
}

} // namespace talvoran
