// TStatusBar: the main window's status bar FstbStatus with three panels.
// Panel 0 (145 px) shows status texts or the saved game's name, panel 1
// (the bar's width minus 240 px, kept on every resize) the result of the last
// command or, while loading or searching, a percentage gauge, and panel 2
// (50 px) the saved game's current date. The pixel sizes are those of the
// classic 8-point font and grow with the font in use (design_metrics.h).
//
// Loading and searching block the event loop, so RepaintNow paints at once
// what changed since the last paint (a panel's text, the gauge position) and
// nothing else, so a long run of identical reports costs nothing.
#pragma once

#include <QStatusBar>

#include <array>
#include <vector>

class QLabel;
class QProgressBar;
class QStackedWidget;

namespace talvoran {

class TStatusBar : public QStatusBar {
  Q_OBJECT
public:
  static constexpr int Panel0Width = 145;
  static constexpr int Panel2Width = 50;
  static constexpr int Panel1Margin = 240; // panel 1 = bar width - this

  explicit TStatusBar(QWidget *parent = nullptr);

  // The widths in use: panel 0, panel 2, and the bar width minus panel 1.
  int Panel0PixelWidth() const;
  int Panel2PixelWidth() const;
  int Panel1PixelMargin() const;

  void SetPanelText(int panel, const QString &text);
  QString PanelText(int panel) const;

  // Panel 1 turns into a gauge: its text emptied, no border. The gauge keeps
  // its position unless one is given.
  void ShowGauge();
  void ShowGauge(int position);
  // Panel 1 turns back into text: border 1, left-aligned, text empty.
  void ShowPanelText();
  bool GaugeShown() const;
  void SetGaugePosition(int position); // 0..100
  int GaugePosition() const;

  // Paints the bar now when something changed since the last paint.
  void RepaintNow();

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  void MarkChanged(QWidget *widget);

  std::array<QLabel *, 3> Panels{};
  QStackedWidget *Panel1 = nullptr;
  QProgressBar *Gauge = nullptr;
  // What changed since the last paint; a change of the whole bar's layout
  // (panel 1 switching between text and gauge) marks the bar itself.
  std::vector<QWidget *> Changed;
};

} // namespace talvoran
