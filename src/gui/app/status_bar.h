// TStatusBar: the main window's status bar with three panels. The game panel
// (145 px) shows status texts or the saved game's name, the result panel (the
// bar's width minus 240 px, kept on every resize) the result of the last
// command or, while loading or searching, a percentage gauge, and the date
// panel (50 px) the saved game's current date. The pixel sizes are those of the
// classic 8-point font and grow with the font in use (design_metrics.h).
//
// Loading and searching block the event loop, so RepaintNow paints at once
// what changed since the last paint (a panel's text, the gauge position) and
// nothing else, so a long run of identical reports costs nothing.
#pragma once

#include <QStatusBar>

#include <array>
#include <vector>

#include "data/database.h"

class QLabel;
class QProgressBar;
class QStackedWidget;

namespace talvoran {

class TStatusBar : public QStatusBar {
  Q_OBJECT
public:
  // The panels from left to right (their objectNames end in 0, 1 and 2).
  enum TPanel { GamePanel, ResultPanel, DatePanel };
  // The panels after the date panel (objectNames FstbStatusProfile and
  // FstbStatusEarlierSave).
  enum TInfoPanel { ProfilePanel, EarlierSavePanel };

  static constexpr int GamePanelWidth = 145;
  static constexpr int DatePanelWidth = 50;
  static constexpr int ResultPanelMargin = 240; // result panel = bar width - this

  explicit TStatusBar(QWidget *parent = nullptr);

  // The widths in use: the game panel, the date panel, and the bar width
  // minus the result panel.
  int GamePanelPixelWidth() const;
  int DatePanelPixelWidth() const;
  int ResultPanelPixelMargin() const;

  void SetPanelText(TPanel panel, const QString &text);
  QString PanelText(TPanel panel) const;
  // Empty text hides the panel.
  void SetInfoPanelText(TInfoPanel panel, const QString &text);
  QString InfoPanelText(TInfoPanel panel) const;

  // The result panel turns into a gauge: its text emptied, no border. The
  // gauge keeps its position unless one is given.
  void ShowGauge();
  void ShowGauge(int position);
  // The result panel turns back into text: border 1, left-aligned, text
  // empty.
  void ShowPanelText();
  bool GaugeShown() const;
  void SetGaugePosition(int position); // 0..100
  int GaugePosition() const;

  // Paints the bar now when something changed since the last paint.
  void RepaintNow();

  // What a load or a search reports while it blocks the event loop, painted
  // at once: a stage's text (in the code page) in the game panel, the
  // stage's progress on the gauge.
  void ShowStage(std::string_view status);
  void ShowProgress(int position);
  TLoadObserver LoadObserver();

signals:
  void InfoPanelActivated(talvoran::TStatusBar::TInfoPanel panel);

protected:
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void MarkChanged(QWidget *widget);
  // The result panel's width follows the bar's and the info panels shown.
  void FitResultPanel(int barWidth);

  std::array<QLabel *, 3> Panels{};
  std::array<QLabel *, 2> InfoPanels{};
  QStackedWidget *ResultStack = nullptr; // the result panel's text or the gauge
  QProgressBar *Gauge = nullptr;
  // What changed since the last paint; a change of the whole bar's layout
  // (the result panel switching between text and gauge) marks the bar itself.
  std::vector<QWidget *> Changed;
};

} // namespace talvoran
