/*
 * Draws the ratings radar and its legend from scratch on every paint, using the widget's present
 * size and font and the names and series SetChart last stored. Room around the radar is counted in
 * three places that must agree: minimumSizeHint adds up the margins, RadarRadius takes the same
 * ones off again, and paintEvent places names and legend inside them. A player's index alone picks
 * his colour, marker and line style, so the radar and the legend match.
 */
#include "compare/comparison_chart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "common/design_metrics.h"

namespace talvoran {

namespace {

// Okabe and Ito's palette, in an order where neighbours differ in lightness.
constexpr std::array<QRgb, 6> Palette = {0x0072B2, 0xE69F00, 0x009E73,
                                         0xCC79A7, 0xD55E00, 0x56B4E9};
// The sixth style is solid again, so the first and sixth players differ by colour and marker only.
constexpr std::array<Qt::PenStyle, 6> LineStyles = {
    Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine};

enum class TMarker { Circle, Square, Triangle, Diamond, Cross, Star };
constexpr std::array<TMarker, 6> Markers = {TMarker::Circle,  TMarker::Square, TMarker::Triangle,
                                            TMarker::Diamond, TMarker::Cross,  TMarker::Star};

// With turn 0 the first corner is straight above the centre and the rest follow clockwise, as y
// grows downwards. Four corners thus give a diamond, not an upright square.
QPolygonF RegularPolygon(QPointF centre, double radius, int corners, double turn) {
  QPolygonF polygon;
  for (int i = 0; i < corners; ++i) {
    const double angle = turn + 2 * std::numbers::pi * i / corners;
    polygon << centre + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
  }
  return polygon;
}

// Pen and brush are saved and restored, so paintEvent can draw markers in the middle of its own
// work.
void DrawMarker(QPainter &painter, TMarker marker, QPointF at, double size, const QColor &colour) {
  painter.save();
  painter.setPen(QPen(colour.darker(130), 1.2));
  painter.setBrush(colour);
  const double r = size / 2;
  switch (marker) {
  case TMarker::Circle:
    painter.drawEllipse(at, r, r);
    break;
  case TMarker::Square:
    painter.drawRect(QRectF(at.x() - r, at.y() - r, size, size));
    break;
  case TMarker::Triangle:
    painter.drawPolygon(RegularPolygon(at, r * 1.2, 3, 0));
    break;
  case TMarker::Diamond:
    painter.drawPolygon(RegularPolygon(at, r * 1.25, 4, 0));
    break;
  // A cross has no area to fill, so a thicker pen in the player's own colour replaces the thin
  // dark outline.
  case TMarker::Cross:
    painter.setPen(QPen(colour, 2.2));
    painter.drawLine(at + QPointF(-r, -r), at + QPointF(r, r));
    painter.drawLine(at + QPointF(-r, r), at + QPointF(r, -r));
    break;
  case TMarker::Star: {
    QPolygonF star;
    // Ten points 36 degrees apart, alternately far out and close in, make a five-pointed star with
    // one tip up.
    for (int i = 0; i < 10; ++i) {
      const double radius = i % 2 == 0 ? r * 1.3 : r * 0.55;
      const double angle = std::numbers::pi * i / 5;
      star << at + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
    }
    painter.drawPolygon(star);
    break;
  }
  }
  painter.restore();
}

// Follows the font but stays at 7 pixels or more: a height of 20 gives 11, a height of 12 would
// give 6.6 and gets 7.
double MarkerSize(const QFontMetrics &metrics) {
  return std::max(7.0, metrics.height() * 0.55);
}

QPen SeriesPen(int i) {
  QPen pen(TComparisonChart::SeriesColour(i), 2);
  pen.setStyle(LineStyles[static_cast<std::size_t>(i) % LineStyles.size()]);
  return pen;
}

} // namespace

TComparisonChart::TComparisonChart(QWidget *parent) : QWidget(parent) {
  setObjectName("FchtComparison");
  setAccessibleName("Class ratings");
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QColor TComparisonChart::SeriesColour(int i) {
  return QColor::fromRgb(Palette[static_cast<std::size_t>(i) % Palette.size()]);
}

// The smallest size depends on the names and the number of players, so the layout has to be told
// as well as the painting.
void TComparisonChart::SetChart(const QStringList &classNames, std::vector<TSeries> series) {
  Classes = classNames;
  Players = std::move(series);
  updateGeometry();
  update();
}

// One row per player plus 4 pixels above and below: six players at a font height of 16 need 6 * 20
// + 8 = 128.
int TComparisonChart::LegendHeight() const {
  return static_cast<int>(Players.size()) * (fontMetrics().height() + 4) + 8;
}

int TComparisonChart::LongestClassName() const {
  int width = 0;
  for (const QString &name : Classes)
    width = std::max(width, fontMetrics().horizontalAdvance(name));
  return width;
}

int TComparisonChart::LegendWidth() const {
  // A piece of line with its marker, then the name.
  int name = 0;
  for (const TSeries &player : Players)
    name = std::max(name, fontMetrics().horizontalAdvance(player.Name));
  // The 24 is 8 pixels each before the sample, between sample and name, and after the name.
  // paintEvent uses the same figures, and rounding up keeps the longest name from being elided for
  // a fraction of a pixel.
  return 24 + static_cast<int>(std::ceil(4 * MarkerSize(fontMetrics()))) + name;
}

int TComparisonChart::ReadableRadius() const {
  return DesignPixels(70, fontMetrics());
}

double TComparisonChart::RadarRadius() const {
  // Room around the radar for the class names at the axes' ends.
  const double width = this->width() / 2.0 - LongestClassName() - 8;
  const double height = (this->height() - LegendHeight()) / 2.0 - fontMetrics().height() - 6;
  // The tighter direction decides. The floor of 10 keeps the radius positive when the widget is
  // smaller than its margins.
  return std::max(10.0, std::min(width, height));
}

QSize TComparisonChart::sizeHint() const {
  return minimumSizeHint().expandedTo(
      {DesignPixels(300, fontMetrics()), DesignPixels(260, fontMetrics()) + LegendHeight()});
}

// RadarRadius solved for the size: at this height, taking off the legend and the margins leaves
// exactly ReadableRadius.
QSize TComparisonChart::minimumSizeHint() const {
  const int radius = ReadableRadius();
  const int width = 2 * (radius + LongestClassName() + 8);
  const int height = 2 * (radius + fontMetrics().height() + 6) + LegendHeight();
  return {std::max(width, LegendWidth()), height};
}

void TComparisonChart::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  const QFontMetrics metrics = fontMetrics();
  const QColor text = palette().color(QPalette::Text);
  const QColor grid = palette().color(QPalette::Mid);

  const QRectF area(0, 0, width(), height() - LegendHeight());
  const double radius = RadarRadius();
  const QPointF centre = area.center();
  const int axes = static_cast<int>(Classes.size());
  const auto point = [&](int axis, double value) {
    // NaN is caught first because clamp would pass it on and spoil the coordinates; it is drawn in
    // the centre like 0.
    const double share = std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 100.0) / 100.0;
    // Axis 0 points up and the others follow clockwise. The max avoids 0 / 0 without classes,
    // since the "100" label below asks for axis 0 even then.
    const double angle = 2 * std::numbers::pi * axis / std::max(axes, 1);
    return centre + QPointF(radius * share * std::sin(angle), -radius * share * std::cos(angle));
  };

  // Fewer than three axes enclose no area, so there are no rings to draw.
  if (axes >= 3) {
    painter.setPen(QPen(grid, 1));
    painter.setBrush(Qt::NoBrush);
    for (const int ring : {25, 50, 75, 100}) {
      QPolygonF polygon;
      for (int a = 0; a < axes; ++a)
        polygon << point(a, ring);
      painter.drawPolygon(polygon);
    }
  }
  painter.setPen(text);
  for (int a = 0; a < axes; ++a) {
    painter.setPen(QPen(grid, 1));
    painter.drawLine(centre, point(a, 100));
    // Names stand beyond the rim, pulled towards the side their axis points to.
    const QPointF end = point(a, 100);
    const QString &name = Classes[a];
    const double dx = end.x() - centre.x(), dy = end.y() - centre.y();
    const int w = metrics.horizontalAdvance(name);
    // The tolerance of one pixel is needed because the sine of half a turn is not exactly 0. A
    // name on the left moves by its whole width, as text is drawn rightwards from x.
    const double x = end.x() + (std::abs(dx) < 1 ? -w / 2.0 : dx > 0 ? 6 : -w - 6);
    // y is the text's baseline, so a name below the rim goes down by its ascent, and one beside it
    // by half of that.
    const double y = end.y() + (std::abs(dy) < 1 ? metrics.ascent() / 2.0
                                : dy > 0         ? metrics.ascent() + 4
                                                 : -6);
    painter.setPen(text);
    painter.drawText(QPointF(x, y), name);
  }
  painter.setPen(text);
  painter.drawText(QPointF(centre.x() + 3, point(0, 100).y() + metrics.ascent() + 2), "100");

  const double markerSize = MarkerSize(metrics);
  for (std::size_t p = 0; p < Players.size(); ++p) {
    const int i = static_cast<int>(p);
    QPolygonF line;
    // Stops at the shorter of classes and ratings, so a series of another length neither reads
    // past its end nor gets a point without an axis.
    for (int a = 0; a < axes && a < static_cast<int>(Players[p].Ratings.size()); ++a)
      line << point(a, Players[p].Ratings[static_cast<std::size_t>(a)]);
    painter.setPen(SeriesPen(i));
    // Unfilled, so that a later player's shape does not cover the earlier ones.
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(line);
    for (const QPointF &at : line)
      DrawMarker(painter, Markers[p % Markers.size()], at, markerSize, SeriesColour(i));
  }

  // The legend: a piece of each player's line with his marker, then his name.
  const int lineHeight = metrics.height() + 4;
  double y = area.bottom() + 4;
  const double sample = 4 * markerSize;
  for (std::size_t p = 0; p < Players.size(); ++p) {
    const int i = static_cast<int>(p);
    const double mid = y + lineHeight / 2.0;
    painter.setPen(SeriesPen(i));
    painter.drawLine(QPointF(8, mid), QPointF(8 + sample, mid));
    DrawMarker(painter, Markers[p % Markers.size()], QPointF(8 + sample / 2, mid), markerSize,
               SeriesColour(i));
    painter.setPen(text);
    // The name is elided to the width of its own rectangle; at the chart's smallest width or wider
    // it fits whole.
    painter.drawText(QRectF(16 + sample, y, width() - 24 - sample, lineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(Players[p].Name, Qt::ElideRight,
                                        static_cast<int>(width() - 24 - sample)));
    y += lineHeight;
  }
}

} // namespace talvoran
