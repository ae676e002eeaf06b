#include "app/open_command.h"

#include <QAction>
#include <QWidget>

#include <string>

#include "app/game_session.h"
#include "app/status_bar.h"
#include "common/action.h"
#include "common/folder_paths.h"
#include "dialogs/dialog_service.h"
#include "settings/user_settings.h"

namespace talvoran {

TOpenCommand::TOpenCommand(TGameSession &session, TUserSettings &settings, TDialogService &dialogs,
                           TStatusBar &status, QWidget &window)
    : QObject(&window), Session(session), Settings(settings), Dialogs(dialogs), Status(status),
      Window(window) {
  OpenAction = MakeAction(this,
                          {.Name = "FacOpen",
                           .Text = "&Open",
                           .Hint = "Open a saved game",
                           .Icon = ThemeIcon("document-open", QStyle::SP_DialogOpenButton),
                           .Shortcuts = {QKeySequence("Ctrl+O")}},
                          [this] { OpenSavedGame(); });
}

void TOpenCommand::OpenSavedGame() {
  const QString path = Dialogs.GetOpenFileName(&Window, "Open a Saved Game", Settings.GameDir(),
                                               "Xel Saved Game (*.sav)");
  if (!path.isEmpty())
    OpenFile(path);
}

void TOpenCommand::OpenFile(const QString &path) {
  Settings.SetGameDir(FolderOf(path));
  const QString results = Status.PanelText(TStatusBar::ResultPanel);
  Status.ShowGauge(0);
  Status.SetPanelText(TStatusBar::GamePanel, "Clearing List");
  // The load blocks the event loop: show the window's new state first.
  Window.repaint();

  std::string reason;
  if (Session.Open(path, Status.LoadObserver(), reason)) {
    Status.ShowPanelText();
    return;
  }
  // The game open before is still open: so is what the bar said about it.
  Status.ShowPanelText();
  Status.SetPanelText(TStatusBar::GamePanel, Session.GameName());
  Status.SetPanelText(TStatusBar::ResultPanel, results);
  Status.RepaintNow();
  // The first line is the one this message always had (spelt right now);
  // the reason follows in the main text, where it is read.
  Dialogs.ShowMessage(&Window, QMessageBox::Critical, "Open Error",
                      "An error occurred while trying to open the file!\n\n" +
                          QString::fromStdString(reason));
}

} // namespace talvoran
