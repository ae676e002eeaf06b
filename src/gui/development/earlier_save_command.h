// TEarlierSaveCommand: File > Compare With Earlier Save (FmnuiCompare,
// enabled while a game is open) loads a saved game of the same career with
// an earlier date than the open one as the session's earlier save, with its
// own status and progress; File > Forget Earlier Save (FmnuiForget, enabled
// while one is loaded) lets it go. A file that fails to load is refused
// with the Open error and the reason, one that is not earlier with a warning
// that says so; either changes nothing.
//
// While an earlier save is loaded the result list has the development
// columns (development_columns.h), all shown when a new earlier save
// arrives, and they go with it.
#pragma once

#include <QObject>
#include <QString>

#include "development/development_columns.h"

class QAction;
class QWidget;

namespace talvoran {

class TDialogService;
class TGameSession;
class TPlayerListView;
class TStatusBar;
class TUserSettings;

class TEarlierSaveCommand : public QObject {
  Q_OBJECT
public:
  // list: the result list that gets the columns; window: the dialogs'
  // owner, repainted before a load blocks.
  TEarlierSaveCommand(TGameSession &session, TUserSettings &settings, TDialogService &dialogs,
                      TStatusBar &status, TPlayerListView &list, QWidget &window);

  QAction *LoadAction() const { return LoadEarlierAction; }
  QAction *ForgetAction() const { return ForgetEarlierAction; }

  // The open dialog, then LoadFile.
  void LoadEarlierSave();
  void LoadFile(const QString &path);
  void ForgetEarlierSave();

private:
  // The columns come, change and go with the session's earlier save.
  void FollowEarlierSave();

  TGameSession &Session;
  TUserSettings &Settings;
  TDialogService &Dialogs;
  TStatusBar &Status;
  TPlayerListView &List;
  QWidget &Window;
  TDevelopmentColumns Columns;
  QAction *LoadEarlierAction;
  QAction *ForgetEarlierAction;
};

} // namespace talvoran
