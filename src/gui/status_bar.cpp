#include "status_bar.h"

#include <QLabel>
#include <QProgressBar>
#include <QResizeEvent>
#include <QStackedWidget>

#include <algorithm>

#include "design_metrics.h"
#include "status_gauge.h"

namespace talvoran {

namespace {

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

  Panels[0] = MakePanel("FstbStatusPanel0", Qt::AlignLeft, this);
  Panels[0]->setFixedWidth(Panel0PixelWidth());

  // Panel 1 is centred until the first load, left-aligned from then on.
  Panel1 = new QStackedWidget(this);
  Panel1->setObjectName("FstbStatusPanel1Stack");
  Panels[1] = MakePanel("FstbStatusPanel1", Qt::AlignHCenter, Panel1);
  Gauge = new TStatusGauge(Panel1);
  Gauge->setObjectName("FstbStatusGauge");
  Gauge->setRange(0, 100);
  Gauge->setValue(0);
  Gauge->setAlignment(Qt::AlignCenter);
  Panel1->addWidget(Panels[1]);
  Panel1->addWidget(Gauge);
  // The width follows the bar (resizeEvent); a minimum of 0 lets the window
  // shrink below the panel's last width.
  Panel1->setMinimumWidth(0);
  Panel1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

  Panels[2] = MakePanel("FstbStatusPanel2", Qt::AlignLeft, this);
  Panels[2]->setFixedWidth(Panel2PixelWidth());

  addWidget(Panels[0]);
  addWidget(Panel1, 1);
  addWidget(Panels[2]);
  addWidget(new QWidget(this)); // takes what the three panels leave
}

int TStatusBar::Panel0PixelWidth() const {
  return DesignPixels(Panel0Width, fontMetrics());
}

int TStatusBar::Panel2PixelWidth() const {
  // Wide enough for the widest date, whatever the font's digits look like.
  const int widestDate = fontMetrics().horizontalAdvance("30.12.2000") + 8;
  return std::max(DesignPixels(Panel2Width, fontMetrics()), widestDate);
}

int TStatusBar::Panel1PixelMargin() const {
  // Panels 0 and 2 plus the room the design leaves beside them (spacing and
  // the size grip).
  return Panel0PixelWidth() + Panel2PixelWidth() +
         DesignPixels(Panel1Margin - Panel0Width - Panel2Width, fontMetrics());
}

void TStatusBar::SetPanelText(int panel, const QString &text) {
  QLabel *label = Panels.at(static_cast<std::size_t>(panel));
  if (label->text() == text)
    return;
  label->setText(text);
  MarkChanged(panel == 1 ? static_cast<QWidget *>(Panel1) : label);
}

QString TStatusBar::PanelText(int panel) const {
  return Panels.at(static_cast<std::size_t>(panel))->text();
}

void TStatusBar::ShowGauge() {
  SetPanelText(1, {});
  if (Panel1->currentWidget() != Gauge) {
    Panel1->setCurrentWidget(Gauge);
    MarkChanged(this);
  }
}

void TStatusBar::ShowGauge(int position) {
  SetGaugePosition(position);
  ShowGauge();
}

void TStatusBar::ShowPanelText() {
  Panels[1]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  SetPanelText(1, {});
  Panel1->setCurrentWidget(Panels[1]);
  MarkChanged(this);
}

bool TStatusBar::GaugeShown() const {
  return Panel1->currentWidget() == Gauge;
}

void TStatusBar::SetGaugePosition(int position) {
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
  const std::vector<QWidget *> changed = std::move(Changed);
  Changed.clear();
  if (std::find(changed.begin(), changed.end(), this) != changed.end()) {
    repaint();
    return;
  }
  for (QWidget *widget : changed)
    widget->repaint();
}

void TStatusBar::MarkChanged(QWidget *widget) {
  if (std::find(Changed.begin(), Changed.end(), widget) == Changed.end())
    Changed.push_back(widget);
}

void TStatusBar::resizeEvent(QResizeEvent *event) {
  Panel1->setMaximumWidth(std::max(0, event->size().width() - Panel1PixelMargin()));
  QStatusBar::resizeEvent(event);
}

} // namespace talvoran
