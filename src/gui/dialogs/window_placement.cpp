#include "dialogs/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace talvoran {

namespace {

// How much of the top edge has to be on a screen for the window to be
// grabbed and moved: about a title bar's height over a title's width.
constexpr int GripHeight = 24;
constexpr int GripWidth = 120;

// The most a window is given of an area: room is left around it for the
// frame the window manager adds, which would otherwise push it aside.
QSize FitSize(const QRect &area) {
  return area.size() * 0.9;
}

QRect AvailableArea(const QScreen *screen) {
  return screen ? screen->availableGeometry() : QRect();
}

} // namespace

QRect PlaceOnAScreen(const QRect &stored) {
  // QRect's right() and bottom() overflow for sizes near the int range;
  // the strip is measured in 64 bits.
  const qint64 gripWidth = std::min<qint64>(stored.width(), GripWidth);
  const qint64 gripHeight = std::min<qint64>(stored.height(), GripHeight);
  for (const QScreen *screen : QGuiApplication::screens()) {
    const QRect area = AvailableArea(screen);
    const qint64 left = std::max<qint64>(stored.left(), area.left());
    const qint64 right = std::min<qint64>(qint64{stored.left()} + stored.width(),
                                          qint64{area.left()} + area.width());
    const qint64 top = std::max<qint64>(stored.top(), area.top());
    const qint64 bottom =
        std::min<qint64>(qint64{stored.top()} + gripHeight, qint64{area.top()} + area.height());
    if (right - left >= gripWidth && bottom - top >= gripHeight)
      return stored;
  }
  const QRect area = AvailableArea(QGuiApplication::primaryScreen());
  if (area.isEmpty())
    return stored;
  QRect placed(QPoint(), stored.size().boundedTo(FitSize(area)));
  placed.moveCenter(area.center());
  return placed;
}

QSize SizeOnAScreen(const QSize &stored, const QWidget *owner) {
  const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  const QRect area = AvailableArea(screen);
  return area.isEmpty() ? stored : stored.boundedTo(FitSize(area));
}

} // namespace talvoran
