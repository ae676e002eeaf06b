// TOpenCommand: File > Open (FacOpen, Ctrl+O): choosing a saved game in the
// open dialog, which starts in the game folder, and loading it into the
// session with each stage and its progress in the status bar. The game
// folder becomes the chosen file's. A file that fails to load leaves the
// game open before in place and says why in an error message (the reason in
// its main text); the status bar shows what it showed before while the
// message is up.
//
// A saved game named on the command line, dropped on the window or chosen
// from the recent games opens the same way (OpenFile).
#pragma once

#include <QObject>
#include <QString>

class QAction;
class QWidget;

namespace talvoran {

class TDialogService;
class TGameSession;
class TStatusBar;
class TUserSettings;

class TOpenCommand : public QObject {
  Q_OBJECT
public:
  // window: the dialogs' owner, repainted before the load blocks.
  TOpenCommand(TGameSession &session, TUserSettings &settings, TDialogService &dialogs,
               TStatusBar &status, QWidget &window);

  QAction *Action() const { return OpenAction; }

  void OpenSavedGame();
  // Opens path as OpenSavedGame does after its file dialog.
  void OpenFile(const QString &path);

private:
  TGameSession &Session;
  TUserSettings &Settings;
  TDialogService &Dialogs;
  TStatusBar &Status;
  QWidget &Window;
  QAction *OpenAction;
};

} // namespace talvoran
