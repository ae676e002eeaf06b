// TTeamSearchCommand: Search > Team Search (FactTeamSearch, Ctrl+T): the
// squad of the club chosen in the club chooser becomes the session's
// results, the club's short name and reputation in the result panel.
//
// Enabled while a game is open and not loading; the club list is rebuilt
// from every game opened.
#pragma once

#include <QObject>

class QAction;
class QWidget;

namespace talvoran {

class TClubDialog;
class TGameSession;
class TPlayerListView;
class TStatusBar;

class TTeamSearchCommand : public QObject {
  Q_OBJECT
public:
  // list: told what to say when the squad is empty; window: the chooser is
  // centred over it.
  TTeamSearchCommand(TGameSession &session, TClubDialog &dialog, TStatusBar &status,
                     TPlayerListView &list, QWidget &window);

  QAction *Action() const { return SearchAction; }
  void SearchTeam();

private:
  TGameSession &Session;
  TClubDialog &Dialog;
  TStatusBar &Status;
  TPlayerListView &List;
  QWidget &Window;
  QAction *SearchAction;
};

} // namespace talvoran
