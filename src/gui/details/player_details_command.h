// TPlayerDetailsCommand: "Details" (FactDetails) in the rows' pop-up menu,
// Enter on the list or a double click on a row: the details window for the
// person of the one selected row. Enabled while exactly one row is selected.
#pragma once

#include <QObject>

class QAction;

namespace talvoran {

class TPlayerListView;
class TPlayerWindow;

class TPlayerDetailsCommand : public QObject {
  Q_OBJECT
public:
  TPlayerDetailsCommand(TPlayerListView &list, TPlayerWindow &window);

  QAction *Action() const { return DetailsAction; }
  void ShowPlayerDetails();

private:
  TPlayerListView &List;
  TPlayerWindow &Window;
  QAction *DetailsAction;
};

} // namespace talvoran
