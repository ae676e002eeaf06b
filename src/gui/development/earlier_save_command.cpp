/*
 * Lets the user pick an earlier saved game, loads it through the session and keeps the development
 * columns of the result list in step with it. Loading and forgetting only call the session; its
 * EarlierSaveChanged signal leads to FollowEarlierSave, which alone adds, refreshes or removes the
 * columns. A load that fails ends in a message, before the list is told to show or scroll to them.
 */
#include "development/earlier_save_command.h"

#include <QAction>
#include <QWidget>

#include <string>

#include "app/game_session.h"
#include "app/status_bar.h"
#include "common/action.h"
#include "common/ansi_codec.h"
#include "common/folder_paths.h"
#include "dialogs/dialog_service.h"
#include "list/player_list_model.h"
#include "list/player_list_view.h"
#include "settings/user_settings.h"
#include "text/value_text.h"

namespace talvoran {

// The window is the QObject parent and deletes this command with itself; the other references are
// kept, not owned, and must stay valid until then.
TEarlierSaveCommand::TEarlierSaveCommand(TGameSession &session, TUserSettings &settings,
                                         TDialogService &dialogs, TStatusBar &status,
                                         TPlayerListView &list, QWidget &window)
    : QObject(&window), Session(session), Settings(settings), Dialogs(dialogs), Status(status),
      List(list), Window(window), Columns(session.EarlierSave(), session.Results()) {
  LoadEarlierAction = MakeAction(
      this, {.Name = "FmnuiCompare", .Text = "&Compare With Earlier Save\u2026", .Enabled = false},
      [this] { LoadEarlierSave(); });
  ForgetEarlierAction =
      MakeAction(this, {.Name = "FmnuiForget", .Text = "&Forget Earlier Save", .Enabled = false},
                 [this] { ForgetEarlierSave(); });
  // One handler serves both signals because it asks the session for its state instead of relying
  // on which signal came.
  const auto enable = [this] { LoadEarlierAction->setEnabled(Session.GameOpen()); };
  connect(&Session, &TGameSession::GameOpened, this, enable);
  connect(&Session, &TGameSession::GameClosed, this, enable);
  connect(&Session, &TGameSession::EarlierSaveChanged, this,
          &TEarlierSaveCommand::FollowEarlierSave);
}

void TEarlierSaveCommand::LoadEarlierSave() {
  const QString path = Dialogs.GetOpenFileName(&Window, "Compare With an Earlier Save",
                                               Settings.GameDir(), "Xel Saved Game (*.sav)");
  if (!path.isEmpty())
    LoadFile(path);
}

void TEarlierSaveCommand::LoadFile(const QString &path) {
  // Stored before the load, so the next dialog starts in this folder even when the file is
  // refused.
  Settings.SetGameDir(FolderOf(path));
  Status.ShowGauge(0);
  // Paints at once; update() would only queue a paint for an event loop that does not run during
  // the load.
  Window.repaint();
  std::string reason;
  bool notEarlier = false;
  const bool loaded = Session.LoadEarlierSave(path, Status.LoadObserver(), reason, &notEarlier);
  // The bar is back to the open game before any message stands over it.
  Status.SetPanelText(TStatusBar::GamePanel, Session.GameName());
  Status.ShowPanelText();
  Status.RepaintNow();
  // Tested before loaded, so that this refusal gets its own warning and not the general open
  // error.
  if (notEarlier) {
    Dialogs.ShowMessage(
        &Window, QMessageBox::Warning, "Compare With Earlier Save",
        "This saved game cannot be compared with the open one.\n\n" +
            QString::fromStdString(reason) +
            "\n\nChoose a saved game of the same career from before " +
            TAnsiCodec().ToQString(GameDateToStr(Session.Database().CurrentDate())) + ".");
    return;
  }
  if (!loaded) {
    Dialogs.ShowMessage(&Window, QMessageBox::Critical, "Open Error",
                        "An error occurred while trying to open the file!\n\n" +
                            QString::fromStdString(reason));
    return;
  }
  // A new earlier save: every one of its columns shown, wherever they stood
  // before, and scrolled into view.
  List.ShowColumns(Columns.FirstNumber(), Columns.Count());
  List.ScrollToColumns(Columns.FirstNumber(), Columns.Count());
}

void TEarlierSaveCommand::ForgetEarlierSave() {
  Session.ForgetEarlierSave();
}

void TEarlierSaveCommand::FollowEarlierSave() {
  TPlayerListModel &model = *List.PlayerModel();
  const bool loaded = Session.EarlierSave().Loaded();
  ForgetEarlierAction->setEnabled(loaded);
  // Loading a first save adds the columns, loading another over it finds them there and only
  // refreshes them, and forgetting it removes them.
  if (!loaded)
    model.RemoveColumns(Columns);
  else if (model.HasColumns(Columns))
    model.ColumnsChanged(Columns);
  else
    model.AddColumns(Columns);
}

} // namespace talvoran
