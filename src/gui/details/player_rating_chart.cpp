#include "details/player_rating_chart.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "common/design_metrics.h"

namespace talvoran {

namespace {

// Width of a bar of value (0..100) on a track of trackWidth pixels.
int BarWidth(double value, int trackWidth) {
  const double share = std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 100.0) / 100.0;
  return static_cast<int>(std::lround(share * trackWidth));
}

} // namespace

TScoutRatingChart::TScoutRatingChart(QWidget *parent) : QWidget(parent) {
  setObjectName("FchtScoutRatings");
  setAccessibleName("Scout ratings");
  // The height follows the rating rows the chart spans; only the width is its
  // own.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
}

void TScoutRatingChart::SetRatings(const std::optional<TRatings> &ratings, int tracks) {
  Values = ratings;
  TrackCount = std::clamp(tracks, 0, RowCount);
  update();
}

QSize TScoutRatingChart::sizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  return {DesignPixels(64, metrics), RowCount * metrics.height()};
}

QSize TScoutRatingChart::minimumSizeHint() const {
  return {DesignPixels(32, fontMetrics()), RowCount};
}

void TScoutRatingChart::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  const QColor track = palette().color(QPalette::Base);
  const QColor edge = palette().color(QPalette::Mid);
  const QColor bar = palette().color(QPalette::Highlight);
  const double band = static_cast<double>(height()) / RowCount;
  // Bars fill a little over half their band, so neighbouring bars stay apart.
  const int barHeight = std::max(3, static_cast<int>(std::lround(band * 0.55)));
  const int trackWidth = width() - 2; // inside a one-pixel edge
  for (int i = 0; i < TrackCount; ++i) {
    const int top = static_cast<int>(std::lround(band * i + (band - barHeight) / 2.0));
    const QRect outline(0, top, width(), barHeight);
    painter.fillRect(outline, edge);
    const QRect inside = outline.adjusted(1, 1, -1, -1);
    painter.fillRect(inside, track);
    if (Values && static_cast<std::size_t>(i) < Values->size())
      painter.fillRect(QRect(inside.left(), inside.top(),
                             BarWidth((*Values)[static_cast<std::size_t>(i)], trackWidth),
                             inside.height()),
                       bar);
  }
}

} // namespace talvoran
