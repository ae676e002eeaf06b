/*
 * Puts a label, a count box and a check box in one row and reports a change of either input
 * through the one signal Changed. The signal carries no value, so the receiver reads Count and
 * WithinCriteria when it arrives.
 */
#include "similar/similar_players_bar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace talvoran {

TSimilarPlayersBar::TSimilarPlayersBar(QWidget *parent) : QWidget(parent) {
  setObjectName("FpnlSimilar");
  auto *layout = new QHBoxLayout(this);
  // Margins and spacing follow the font's character width, so they grow with larger text.
  const int gap = fontMetrics().averageCharWidth();
  layout->setContentsMargins(gap / 2, gap / 2, gap / 2, gap / 2);
  layout->setSpacing(gap);

  Like = new QLabel(this);
  Like->setObjectName("FlblSimilar");
  auto *countLabel = new QLabel("&Show:", this);
  CountSpin = new QSpinBox(this);
  CountSpin->setObjectName("FspeSimilarCount");
  CountSpin->setRange(1, 100000);
  CountSpin->setValue(DefaultCount);
  // One new list when the typing is done, not one per digit.
  CountSpin->setKeyboardTracking(false);
  countLabel->setBuddy(CountSpin);
  Within = new QCheckBox("&Within current criteria", this);
  Within->setObjectName("FcbSimilarWithinCriteria");
  Within->setToolTip("Only players who meet the player search's current criteria");

  layout->addWidget(Like, 1);
  layout->addWidget(countLabel);
  layout->addWidget(CountSpin);
  layout->addWidget(Within);

  // Connected after the starting value is set, so building the bar emits nothing.
  connect(CountSpin, &QSpinBox::valueChanged, this, &TSimilarPlayersBar::Changed);
  connect(Within, &QCheckBox::toggled, this, &TSimilarPlayersBar::Changed);
}

int TSimilarPlayersBar::Count() const {
  return CountSpin->value();
}

bool TSimilarPlayersBar::WithinCriteria() const {
  return Within->isChecked();
}

void TSimilarPlayersBar::ShowFor(const QString &playerName) {
  // Only the label changes here: the count and the check box keep their settings from one player
  // to the next, and Changed is not emitted.
  Like->setText("Players most like " + playerName);
  show();
}

QString TSimilarPlayersBar::Caption() const {
  return Like->text();
}

} // namespace talvoran
