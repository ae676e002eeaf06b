// TSimilarPlayersBar: the one-line bar above the result list while it shows
// the players most like one (FpnlSimilar): whom they are like, how many to
// list (FspeSimilarCount, 50 to start with) and whether the search dialog's
// current criteria narrow them (FcbSimilarWithinCriteria). A change of
// either is reported at once (Changed).
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QSpinBox;

namespace talvoran {

class TSimilarPlayersBar : public QWidget {
  Q_OBJECT
public:
  static constexpr int DefaultCount = 50;

  explicit TSimilarPlayersBar(QWidget *parent = nullptr);

  int Count() const;
  bool WithinCriteria() const;
  // Shows the bar naming the player the list is like.
  void ShowFor(const QString &playerName);

  QSpinBox *CountBox() const { return CountSpin; }
  QCheckBox *CriteriaBox() const { return Within; }
  QString Caption() const;

signals:
  void Changed();

private:
  QLabel *Like = nullptr;
  QSpinBox *CountSpin = nullptr;
  QCheckBox *Within = nullptr;
};

} // namespace talvoran
