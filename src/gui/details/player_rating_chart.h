// TScoutRatingChart: a player's seven class ratings as horizontal bars from 0
// to 100 per cent, drawn in seven equal bands from top to bottom in the order
// of the rating rows it stands beside (goalkeeper, defender, defensive
// midfielder, midfielder, attacking midfielder, wing, attacker), so that each
// bar is level with its number. Without ratings (a person without playing
// data) only the empty tracks are drawn. Values outside 0..100 are drawn
// clamped.
#pragma once

#include <QWidget>

#include <array>
#include <optional>

#include "data/records.h"

namespace talvoran {

class TScoutRatingChart : public QWidget {
  Q_OBJECT
public:
  static constexpr int ClassCount = static_cast<int>(ScoutClassCount);
  using TRatings = std::array<double, ScoutClassCount>;

  explicit TScoutRatingChart(QWidget *parent = nullptr);

  void SetRatings(const std::optional<TRatings> &ratings);
  const std::optional<TRatings> &Ratings() const { return Values; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  std::optional<TRatings> Values;
};

} // namespace talvoran
