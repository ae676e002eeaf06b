/*
 * Shows the open game, a load's result or its progress, and the date in fixed places along the
 * window's bottom, followed by two info panels that appear only while they have text. The setters
 * record which widgets they changed, and RepaintNow paints those at once, since a load that blocks
 * the event loop would otherwise leave the bar stale. A load calls ShowGauge first, reports
 * through the callbacks of LoadObserver, and ends with ShowPanelText. The middle panel's width
 * limit is worked out anew on every resize and info panel change.
 */
#include "app/status_bar.h"

#include <QLabel>
#include <QProgressBar>
#include <QResizeEvent>
#include <QStackedWidget>

#include <algorithm>

#include "app/status_gauge.h"
#include "common/ansi_codec.h"
#include "common/design_metrics.h"

namespace talvoran {

namespace {

// The room between two panels, at the design's font.
constexpr int InfoPanelSpacing = 4;

QLabel *MakePanel(const QString &name, Qt::Alignment alignment, QWidget *parent) {
  auto *label = new QLabel(parent);
  label->setObjectName(name);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setLineWidth(1);
  label->setAlignment(alignment | Qt::AlignVCenter);
  label->setMinimumWidth(0);
  return label;
}

} // namespace

TStatusBar::TStatusBar(QWidget *parent) : QStatusBar(parent) {
  setObjectName("FstbStatus");

  Panels[GamePanel] = MakePanel("FstbStatusPanel0", Qt::AlignLeft, this);
  Panels[GamePanel]->setFixedWidth(GamePanelPixelWidth());

  // The result panel is centred until the first load, left-aligned from then on.
  ResultStack = new QStackedWidget(this);
  ResultStack->setObjectName("FstbStatusPanel1Stack");
  Panels[ResultPanel] = MakePanel("FstbStatusPanel1", Qt::AlignHCenter, ResultStack);
  Gauge = new TStatusGauge(ResultStack);
  Gauge->setObjectName("FstbStatusGauge");
  Gauge->setRange(0, 100);
  Gauge->setValue(0);
  Gauge->setAlignment(Qt::AlignCenter);
  // The first widget added becomes the current one, so the bar starts with the label, not the
  // gauge.
  ResultStack->addWidget(Panels[ResultPanel]);
  ResultStack->addWidget(Gauge);
  // The width follows the bar (resizeEvent); a minimum of 0 lets the window
  // shrink below the panel's last width.
  ResultStack->setMinimumWidth(0);
  // Ignored keeps a long result text from widening the window through its size hint.
  ResultStack->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

  Panels[DatePanel] = MakePanel("FstbStatusPanel2", Qt::AlignLeft, this);
  Panels[DatePanel]->setFixedWidth(DatePanelPixelWidth());

  const char *infoNames[] = {"FstbStatusProfile", "FstbStatusEarlierSave"};
  // The index doubles as the TInfoPanel value, here and in eventFilter, so the names must stand in
  // the enum's order.
  for (std::size_t i = 0; i < InfoPanels.size(); ++i) {
    InfoPanels[i] = MakePanel(infoNames[i], Qt::AlignLeft, this);
    InfoPanels[i]->setToolTip(i == ProfilePanel
                                  ? "The rating profile the list is rated by (double-click to "
                                    "choose another)"
                                  : "The earlier save the development columns compare with "
                                    "(double-click to choose another)");
    InfoPanels[i]->installEventFilter(this);
    InfoPanels[i]->hide();
  }

  addWidget(Panels[GamePanel]);
  addWidget(ResultStack, 1);
  addWidget(Panels[DatePanel]);
  for (QLabel *panel : InfoPanels)
    addWidget(panel);
  addWidget(new QWidget(this)); // takes what the panels leave
}

int TStatusBar::GamePanelPixelWidth() const {
  return DesignPixels(GamePanelWidth, fontMetrics());
}

int TStatusBar::DatePanelPixelWidth() const {
  // Wide enough for the widest date, whatever the font's digits look like.
  const int widestDate = fontMetrics().horizontalAdvance("30.12.2000") + 8;
  return std::max(DesignPixels(DatePanelWidth, fontMetrics()), widestDate);
}

// Only the remainder is scaled from the design; the panels count at their real widths. A date
// panel widened by 10 pixels for its font thus adds 10 to the margin.
int TStatusBar::ResultPanelPixelMargin() const {
  // The game and date panels plus the room the design leaves beside them (spacing and
  // the size grip).
  return GamePanelPixelWidth() + DatePanelPixelWidth() +
         DesignPixels(ResultPanelMargin - GamePanelWidth - DatePanelWidth, fontMetrics());
}

void TStatusBar::SetPanelText(TPanel panel, const QString &text) {
  QLabel *label = Panels.at(static_cast<std::size_t>(panel));
  if (label->text() == text)
    return;
  label->setText(text);
  // The label lies inside the stack, so the stack is what gets repainted.
  MarkChanged(panel == ResultPanel ? static_cast<QWidget *>(ResultStack) : label);
}

QString TStatusBar::PanelText(TPanel panel) const {
  return Panels.at(static_cast<std::size_t>(panel))->text();
}

// Empty text hides the panel. With text 100 pixels wide, characters averaging 7 and a frame of 1,
// the width is 100 + 14 + 2 = 116.
void TStatusBar::SetInfoPanelText(TInfoPanel panel, const QString &text) {
  QLabel *label = InfoPanels.at(static_cast<std::size_t>(panel));
  if (label->text() == text && label->isHidden() == text.isEmpty())
    return;
  label->setText(text);
  // The frame and a character's room either side of the text.
  label->setFixedWidth(label->fontMetrics().horizontalAdvance(text) +
                       2 * label->fontMetrics().averageCharWidth() + 2 * label->frameWidth());
  label->setHidden(text.isEmpty());
  // Must follow the new width and hidden state, as it reads both.
  FitResultPanel(width());
  MarkChanged(this);
}

QString TStatusBar::InfoPanelText(TInfoPanel panel) const {
  return InfoPanels.at(static_cast<std::size_t>(panel))->text();
}

// Clears the result text, so a caller that may need it back has to read it beforehand, as
// TOpenCommand::OpenFile does.
void TStatusBar::ShowGauge() {
  SetPanelText(ResultPanel, {});
  if (ResultStack->currentWidget() != Gauge) {
    ResultStack->setCurrentWidget(Gauge);
    MarkChanged(this);
  }
}

void TStatusBar::ShowGauge(int position) {
  // Set before the gauge appears, so that the last load's position doesn't show.
  SetGaugePosition(position);
  ShowGauge();
}

// Leaves the result panel empty; a caller sets its text afterwards.
void TStatusBar::ShowPanelText() {
  Panels[ResultPanel]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  SetPanelText(ResultPanel, {});
  ResultStack->setCurrentWidget(Panels[ResultPanel]);
  MarkChanged(this);
}

bool TStatusBar::GaugeShown() const {
  return ResultStack->currentWidget() == Gauge;
}

void TStatusBar::SetGaugePosition(int position) {
  // Kept within the gauge's range: 130 becomes 100, -5 becomes 0.
  position = std::clamp(position, 0, 100);
  if (Gauge->value() == position)
    return;
  // The bar would repaint itself inside setValue; RepaintNow paints it once.
  Gauge->setUpdatesEnabled(false);
  Gauge->setValue(position);
  Gauge->setUpdatesEnabled(true);
  MarkChanged(Gauge);
}

int TStatusBar::GaugePosition() const {
  return Gauge->value();
}

void TStatusBar::RepaintNow() {
  // Taken out before painting, so that a change marked meanwhile waits for the next call.
  const std::vector<QWidget *> changed = std::move(Changed);
  Changed.clear();
  // Painting the bar covers its children too, so the single widgets can be skipped.
  if (std::find(changed.begin(), changed.end(), this) != changed.end()) {
    repaint();
    return;
  }
  for (QWidget *widget : changed)
    widget->repaint();
}

void TStatusBar::ShowStage(std::string_view status) {
  SetPanelText(GamePanel, TAnsiCodec().ToQString(status));
  RepaintNow();
}

void TStatusBar::ShowProgress(int position) {
  SetGaugePosition(position);
  RepaintNow();
}

// The callbacks hold this bar's pointer, so it must outlive the observer.
TLoadObserver TStatusBar::LoadObserver() {
  return {[this](std::string_view status) { ShowStage(status); },
          [this](int position) { ShowProgress(position); }};
}

// Lists a widget once however often it changes between two repaints.
void TStatusBar::MarkChanged(QWidget *widget) {
  if (std::find(Changed.begin(), Changed.end(), widget) == Changed.end())
    Changed.push_back(widget);
}

// With a bar of 800, a margin of 300 and one info panel of 116 plus 4 spacing, the stack may take
// 380. A bar narrower than the margin gives 0, not a negative maximum.
void TStatusBar::FitResultPanel(int barWidth) {
  int margin = ResultPanelPixelMargin();
  for (const QLabel *panel : InfoPanels)
    if (!panel->isHidden())
      margin += panel->maximumWidth() + DesignPixels(InfoPanelSpacing, fontMetrics());
  ResultStack->setMaximumWidth(std::max(0, barWidth - margin));
}

void TStatusBar::resizeEvent(QResizeEvent *event) {
  // Takes the width from the event, which carries the new size.
  FitResultPanel(event->size().width());
  QStatusBar::resizeEvent(event);
}

bool TStatusBar::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonDblClick)
    for (std::size_t i = 0; i < InfoPanels.size(); ++i)
      if (watched == InfoPanels[i]) {
        emit InfoPanelActivated(static_cast<TInfoPanel>(i));
        // The double click ends here and doesn't reach the label.
        return true;
      }
  return QStatusBar::eventFilter(watched, event);
}

} // namespace talvoran
