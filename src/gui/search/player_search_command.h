// TPlayerSearchCommand: Search > Player Search (FactPlayerSearch, Ctrl+P):
// the criteria dialog, then the staged search over every player of the open
// game with live status and progress; the players found become the session's
// results ("N Players Found." in the result panel). While an earlier save is
// loaded the dialog also offers a minimum ability gain since then.
//
// Enabled while a game is open and not loading; the dialog's choice lists
// are rebuilt from every game opened.
#pragma once

#include <QObject>

class QAction;
class QWidget;

namespace talvoran {

class TGameSession;
class TPlayerListView;
class TPlayerSearchDialog;
class TStatusBar;

class TPlayerSearchCommand : public QObject {
  Q_OBJECT
public:
  // list: told what to say while the search finds no one; window: the
  // dialog is centred over it.
  TPlayerSearchCommand(TGameSession &session, TPlayerSearchDialog &dialog, TStatusBar &status,
                       TPlayerListView &list, QWidget &window);

  QAction *Action() const { return SearchAction; }
  void SearchPlayers();

private:
  TGameSession &Session;
  TPlayerSearchDialog &Dialog;
  TStatusBar &Status;
  TPlayerListView &List;
  QWidget &Window;
  QAction *SearchAction;
};

} // namespace talvoran
