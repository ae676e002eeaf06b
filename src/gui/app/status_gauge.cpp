#include "app/status_gauge.h"

#include <QPainter>

#include <algorithm>

namespace talvoran {

TStatusGauge::TStatusGauge(QWidget *parent) : QProgressBar(parent) {
  // Every pixel is painted below, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TStatusGauge::paintEvent(QPaintEvent * /*event*/) {
  QPainter painter(this);
  const QRect area = rect();
  const QRect inside = area.adjusted(1, 1, -1, -1);
  const qint64 span = qint64(maximum()) - minimum();
  const qint64 done = qint64(value()) - minimum();
  const int filledWidth =
      span <= 0
          ? 0
          : static_cast<int>(std::clamp<qint64>(inside.width() * done / span, 0, inside.width()));
  const QRect filled(inside.left(), inside.top(), filledWidth, inside.height());
  const QRect rest(inside.left() + filledWidth, inside.top(), inside.width() - filledWidth,
                   inside.height());

  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(area.adjusted(0, 0, -1, -1));
  painter.fillRect(filled, palette().brush(QPalette::Highlight));
  painter.fillRect(rest, palette().brush(QPalette::Base));
  if (!isTextVisible())
    return;
  // The percentage reads in the highlight's text colour over the filled part
  // and in the normal text colour over the rest.
  const QString label = text();
  painter.setClipRect(filled);
  painter.setPen(palette().color(QPalette::HighlightedText));
  painter.drawText(inside, static_cast<int>(alignment()), label);
  painter.setClipRect(rest);
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(inside, static_cast<int>(alignment()), label);
}

} // namespace talvoran
