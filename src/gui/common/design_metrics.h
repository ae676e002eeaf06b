// Sizes laid down in pixels for the classic 8-point dialog font grow in
// proportion with the font the program really uses (never shrink), so a text
// that fitted its column or status panel there fits here too.
#pragma once

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace talvoran {

inline double DesignScale(const QFontMetrics &metrics) {
  // The classic font is 13 pixels high with characters 5 pixels wide on
  // average; a font that is wider for its height needs the width's ratio.
  constexpr double DesignFontHeight = 13.0;
  constexpr double DesignCharWidth = 5.0;
  return std::max(
      {1.0, metrics.height() / DesignFontHeight, metrics.averageCharWidth() / DesignCharWidth});
}

inline int DesignPixels(int pixels, const QFontMetrics &metrics) {
  return static_cast<int>(std::lround(pixels * DesignScale(metrics)));
}

} // namespace talvoran
