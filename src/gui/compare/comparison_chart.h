// TComparisonChart: the class ratings of 2 to 6 players overlaid on one radar
// drawn with QPainter: one axis per class (0 in the centre, 100 per cent at the
// rim, rings every 25), one closed line per player, and a legend with the
// players' names underneath. Each player has a colour from a palette that the
// common colour-vision deficiencies keep apart, and also a marker shape and a
// line style of his own, so the lines can be told apart in greyscale too.
// Values outside 0..100 are drawn clamped. The chart's smallest size keeps
// the radar readable (ReadableRadius) with the legend of six players under it.
#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace talvoran {

class TComparisonChart : public QWidget {
  Q_OBJECT
public:
  struct TSeries {
    QString Name;
    std::vector<double> Ratings; // one per class, in class order
  };

  explicit TComparisonChart(QWidget *parent = nullptr);

  void SetChart(const QStringList &classNames, std::vector<TSeries> series);
  const std::vector<TSeries> &Series() const { return Players; }
  const QStringList &ClassNames() const { return Classes; }

  // The look of player i's line (0 <= i < 6).
  static QColor SeriesColour(int i);

  // The radar's radius at the chart's present size, and the smallest one
  // whose rings and markers can still be told apart.
  double RadarRadius() const;
  int ReadableRadius() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  int LegendHeight() const;
  int LongestClassName() const;
  int LegendWidth() const;

  QStringList Classes;
  std::vector<TSeries> Players;
};

} // namespace talvoran
