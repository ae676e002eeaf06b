// TSimilarPlayersCommand: Search > Find Similar Players (FactFindSimilar,
// Ctrl+Shift+F; also in the rows' pop-up menu): the selected player's most
// similar players (similar/similar_players.h) become the results, most
// similar first, with the "Similarity" column and the bar above the list
// that sets how many and whether the search dialog's current criteria
// narrow them; a change there ranks again. Enabled while one row with
// playing data is selected.
//
// Any other new results (a search, a team, another game) end it: the column
// and the bar go. A profile change ranks again, as the best class and its
// weights may differ. The list's sort is by similarity while it lasts, and
// the one before comes back after.
#pragma once

#include <QObject>

#include "similar/similar_columns.h"

class QAction;
class QWidget;

namespace talvoran {

class TGameSession;
class TPlayerListView;
class TPlayerSearchDialog;
class TSimilarPlayersBar;
class TStatusBar;

class TSimilarPlayersCommand : public QObject {
  Q_OBJECT
public:
  TSimilarPlayersCommand(TGameSession &session, TPlayerSearchDialog &criteria,
                         TSimilarPlayersBar &bar, TStatusBar &status, TPlayerListView &list,
                         QWidget &window);

  QAction *Action() const { return FindAction; }
  void FindSimilarToSelected();
  // The player the results are like; null while they are something else.
  const TStaffRecord *Subject() const { return Like; }
  const TSimilarColumns &Columns() const { return Similarity; }

private:
  void Rank();
  void End();
  void UpdateAction();

  TGameSession &Session;
  TPlayerSearchDialog &Criteria;
  TSimilarPlayersBar &Bar;
  TStatusBar &Status;
  TPlayerListView &List;
  QAction *FindAction;
  TSimilarColumns Similarity;
  const TStaffRecord *Like = nullptr;
  // The list's sort before, put back when the column goes.
  int SortBefore = -1;
  TSortDirection DirectionBefore = TSortDirection::Ascending;
  bool Ranking = false; // the results being replaced are ours
};

} // namespace talvoran
