// TCompareCommand: Search > Compare (FactCompare, Ctrl+M; also in the tool
// bar and the rows' pop-up menu): the selected rows' players side by side in
// the comparison window, rated with the session's ratings. Enabled while 2
// to 6 rows are selected; a double click on a player's header there opens
// his details window.
#pragma once

#include <QObject>

class QAction;
class QSettings;
class QWidget;

namespace talvoran {

class TCompareWindow;
class TDialogService;
class TGameSession;
class TPlayerListView;
class TPlayerWindow;

class TCompareCommand : public QObject {
  Q_OBJECT
public:
  // settings: where the comparison window keeps its size (null: nowhere);
  // window: the comparison window's owner, which it is centred over.
  TCompareCommand(const TGameSession &session, TPlayerListView &list, TPlayerWindow &details,
                  TDialogService &dialogs, QSettings *settings, QWidget &window);

  QAction *Action() const { return CompareAction; }
  void CompareSelectedPlayers();
  // The comparison window, once the command has made it (null before).
  TCompareWindow *Window() const { return CompareWindow; }

private:
  const TGameSession &Session;
  TPlayerListView &List;
  TPlayerWindow &Details;
  TDialogService &Dialogs;
  QSettings *Settings;
  QWidget &Owner;
  QAction *CompareAction;
  TCompareWindow *CompareWindow = nullptr;
};

} // namespace talvoran
