// TQuickFilterCommand: Search > Quick Filter (FactQuickFilter, Ctrl+F): shows
// the filter bar above the result list, and typing there narrows the rows
// shown to the persons whose name, club, nation or position contains the
// text, with "N of M Players" in the result panel while it narrows them.
// Enabled while the list holds anyone; new rows come unfiltered, the bar
// closed.
#pragma once

#include <QObject>
#include <QString>

class QAction;

namespace talvoran {

class TPlayerListView;
class TQuickFilterBar;
class TStatusBar;

class TQuickFilterCommand : public QObject {
  Q_OBJECT
public:
  TQuickFilterCommand(TPlayerListView &list, TQuickFilterBar &bar, TStatusBar &status);

  QAction *Action() const { return FilterAction; }
  // Shows the bar.
  void ShowQuickFilter();
  // Narrows the rows shown to those matching text (empty: every row).
  void FilterList(const QString &text);

private:
  // New rows in the list come unfiltered: the bar goes without a trace.
  void DropQuickFilter();

  TPlayerListView &List;
  TQuickFilterBar &Bar;
  TStatusBar &Status;
  QAction *FilterAction;
  // The result panel's text from before the filter narrowed the list.
  QString UnfilteredResultText;
};

} // namespace talvoran
