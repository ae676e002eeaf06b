// TStatusGauge: the percentage gauge of the status bar. It keeps the whole
// QProgressBar interface (range, value, "%p%" text) but paints itself with two
// flat fills and the percentage, because a load reports about 1,200 positions
// and every one of them is painted at once while the event loop is blocked: a
// style's gradient and rounded-corner bar costs a hundred times more per paint
// and made the painting outweigh the load itself.
#pragma once

#include <QProgressBar>

namespace talvoran {

class TStatusGauge : public QProgressBar {
  Q_OBJECT
public:
  explicit TStatusGauge(QWidget *parent = nullptr);

protected:
  void paintEvent(QPaintEvent *event) override;
};

} // namespace talvoran
