// TRatingExplanationView: the details window's "Ratings" page. On the left
// every class of the active rating profile with its rating, drawn as a bar
// (the classes the player plays in bold); selecting one shows on the right
// what the rating is made of: one bar per input the class weighs, the
// largest points first, each labelled with the input, its value and weight
// and the points it brings. The points add up to the class's rating.
#pragma once

#include <QWidget>

#include <vector>

#include "rating/rating_explanation.h"
#include "text/number_format.h"

class QLabel;
class QListWidget;

namespace talvoran {

// The points of one class as a sorted list of bars.
class TPointsChart : public QWidget {
  Q_OBJECT
public:
  explicit TPointsChart(QWidget *parent = nullptr);
  void SetTerms(std::vector<TExplanationTerm> terms, TNumberFormat format);
  const std::vector<TExplanationTerm> &Terms() const { return Shown; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  int RowHeight() const;
  int LabelWidth() const;
  std::vector<TExplanationTerm> Shown;
  TNumberFormat Format;
};

class TRatingExplanationView : public QWidget {
  Q_OBJECT
public:
  explicit TRatingExplanationView(QWidget *parent = nullptr);

  // Rates person with scheme (which must outlive the next Show) and selects
  // the class of his scout rating, else the first.
  void Show(const TRatingScheme &scheme, const TStaffRecord &person, TNumberFormat format);
  QListWidget *ClassList() const { return Classes; }
  TPointsChart *Chart() const { return Points; }

private:
  void ShowClass(int cls);

  const TRatingScheme *Scheme = nullptr;
  std::vector<TClassExplanation> Explained;
  TNumberFormat Format;
  QListWidget *Classes;
  QLabel *Heading;
  TPointsChart *Points;
};

} // namespace talvoran
