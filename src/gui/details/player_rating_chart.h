// TScoutRatingChart: the class ratings of the details window's seven rating
// rows as horizontal bars from 0 to 100 per cent, drawn in seven equal bands
// from top to bottom in the order of the rows it stands beside (the rating
// profile's first seven classes), so that each bar is level with its number.
// A row without a class (a profile of fewer classes) has no track; without
// ratings (a person without playing data) only the empty tracks are drawn.
// Values outside 0..100 are drawn clamped.
#pragma once

#include <QWidget>

#include <optional>
#include <vector>

#include "details/details_grid.h"

namespace talvoran {

class TScoutRatingChart : public QWidget {
  Q_OBJECT
public:
  static constexpr int RowCount = DetailsRatingRows;
  using TRatings = std::vector<double>; // from the top row down

  explicit TScoutRatingChart(QWidget *parent = nullptr);

  // tracks: the rows that hold a class, from the top (at most RowCount);
  // ratings: their figures.
  void SetRatings(const std::optional<TRatings> &ratings, int tracks = RowCount);
  const std::optional<TRatings> &Ratings() const { return Values; }
  int Tracks() const { return TrackCount; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  std::optional<TRatings> Values;
  int TrackCount = RowCount;
};

} // namespace talvoran
