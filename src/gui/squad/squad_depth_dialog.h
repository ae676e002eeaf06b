// TSquadDepthDialog: "Squad Depth" (FfrmSquadDepth), the user's own club per
// class of the rating profile: each class a heading ("Winger (W)"), under it
// the squad's players of that class ranked by their rating in it, "(none)"
// where nobody plays it (squad/squad_depth.h). It only shows what it is
// given; it keeps no reference into the game.
#pragma once

#include <QDialog>

#include "data/records.h"
#include "rating/rating_store.h"
#include "text/number_format.h"

class QTreeWidget;

namespace talvoran {

class TSquadDepthDialog : public QDialog {
  Q_OBJECT
public:
  explicit TSquadDepthDialog(QWidget *parent = nullptr);

  // Shows club's depth as ratings rate it, the ratings in format.
  void ShowDepth(const TRatingStore &ratings, const TClubRecord &club, const TNumberFormat &format);
  QTreeWidget *Tree() const { return DepthTree; }

private:
  QTreeWidget *DepthTree;
};

} // namespace talvoran
