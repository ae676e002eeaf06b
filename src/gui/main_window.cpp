/*
 * Builds the main window and ties its commands, result list and status bar together. The
 * constructor makes the list model and view first, then the actions, then the menus and tool bar
 * that hold them, and reads the settings last. Afterwards control arrives through actions, drops
 * and the close event. Load and search report back through the Show...Status and Show...Progress
 * methods, and ShowResults puts new rows into the list. The model reads records of Database, so
 * rows must be cleared before those records go.
 */
#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

#include "about_text.h"
#include "ansi_codec.h"
#include "compare/player_comparison.h"
#include "player_list_model.h"
#include "player_list_view.h"
#include "program_icon.h"
#include "rating/rating_store.h"
#include "rating_profile_library.h"
#include "rating_profiles_dialog.h"
#include "recent_saved_games_menu.h"
#include "status_bar.h"

namespace talvoran {

namespace {

// A saved game dropped on the window: the first local ".sav" file.
QString DroppedSavedGame(const QMimeData *mime) {
  // Returns an empty string when nothing fits, which both drag handlers take as "not ours".
  if (!mime || !mime->hasUrls())
    return {};
  // The first match wins and later files are ignored. Case does not matter, so "GAME.SAV" counts
  // too, while a web address ending in ".sav" fails the local file test.
  for (const QUrl &url : mime->urls())
    if (url.isLocalFile() && url.toLocalFile().endsWith(".sav", Qt::CaseInsensitive))
      return url.toLocalFile();
  return {};
}

// Whether the selection is exactly one row, from its ranges: listing every
// selected row on each change would be slow after selecting a long list.
bool OneRowSelected(const QItemSelectionModel &selection) {
  // One row can be split over several ranges, as when row 4 is selected in columns 0 to 1 and 3 to
  // 5. Hence each range must start and end on the same row.
  const QItemSelection ranges = selection.selection();
  // Without this test constFirst would read from an empty list, and all_of would call an empty
  // selection a match.
  if (ranges.isEmpty())
    return false;
  const int row = ranges.constFirst().top();
  return std::all_of(ranges.cbegin(), ranges.cend(), [row](const QItemSelectionRange &range) {
    return range.top() == row && range.bottom() == row;
  });
}

// The number of selected rows, also from the ranges.
int SelectedRowCount(const QItemSelectionModel &selection) {
  // Adds up the range heights: rows 2 to 4 and row 7 give 3 + 1 = 4.
  int rows = 0;
  for (const QItemSelectionRange &range : selection.selection())
    rows += range.height();
  return rows;
}

} // namespace

TMainWindow::TMainWindow(QWidget *parent, TSettingsStores settings)
    : QMainWindow(parent), Settings(std::move(settings)) {
  setObjectName("FfrmMain");
  setWindowTitle(AboutCaption());
  setWindowIcon(ProgramIcon());
  setAcceptDrops(true);

  // The store is made before the model because the model takes a reference to it.
  Profiles = std::make_unique<TRatingProfileLibrary>();
  Ratings = std::make_unique<TRatingStore>(Parts.Database);
  Parts.PlayerModel =
      new TPlayerListModel(*Ratings, NumberFormatFromLocale(QLocale::system()), this);
  Parts.ListView = new TPlayerListView(this);
  Parts.ListView->SetPlayerModel(Parts.PlayerModel);
  Parts.ListView->SetEmptyHint("Open a saved game (Ctrl+O)");
  connect(Parts.ListView, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex &) { ShowPlayerDetails(); });

  Parts.StatusBar = new TStatusBar(this);
  setStatusBar(Parts.StatusBar);

  // The order matters: the menus and the tool bar add actions that must exist by then, and
  // CreateRowActions needs the list view, its selection model and CompareAction.
  CreateActions();
  CreateQuickFilter();
  CreateMenus();
  CreateToolBar();
  CreateRowActions();

  // Comes after the building steps, since the column layout it restores belongs to the list view.
  RestoreSettings();
  RestoreRatingProfile();
}

// The model and the view are children of the window, so the base class deletes them after the
// members are gone. The body therefore empties them while those members still exist.
TMainWindow::~TMainWindow() {
  // The dialogs' choice lists and the model refer to records of Database:
  // let them go before it does.
  Parts.PlayerModel->Clear();
  // The model must stop using the baseline's progress before Forget drops it.
  Parts.PlayerModel->SetProgress(nullptr);
  Parts.Baseline.Forget();
  Parts.Database.Release();
}

TListContents &TMainWindow::Contents() {
  return Parts.PlayerModel->Contents();
}

void TMainWindow::CreateActions() {
  // The desktop theme's icon is preferred; the style's standard icon steps in where the theme has
  // none.
  const auto icon = [this](const char *themeName, QStyle::StandardPixmap fallback) {
    return QIcon::fromTheme(themeName, style()->standardIcon(fallback));
  };
  // Makes one command that the menu and the tool bar can share. The window is its parent and
  // deletes it.
  const auto make = [this](const char *name, const QString &caption, const QString &hint,
                           const QIcon &image, const QKeySequence &shortcut,
                           void (TMainWindow::*handler)()) {
    auto *action = new QAction(image, caption, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setStatusTip(hint);
    // An action without a tool tip of its own shows its caption, so Save, which has an empty hint,
    // still gets one.
    if (!hint.isEmpty())
      action->setToolTip(hint);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  Parts.OpenAction = make("FacOpen", "&Open", "Open a saved game",
                          icon("document-open", QStyle::SP_DialogOpenButton),
                          QKeySequence("Ctrl+O"), &TMainWindow::OpenSavedGame);
  Parts.SaveAction =
      make("FactSave", "&Save", {}, icon("document-save", QStyle::SP_DialogSaveButton),
           QKeySequence("Ctrl+S"), &TMainWindow::SaveList);
  Parts.PlayerSearchAction = make("FactPlayerSearch", "&Player Search", "Search for a player",
                                  icon("edit-find", QStyle::SP_FileDialogContentsView),
                                  QKeySequence("Ctrl+P"), &TMainWindow::SearchPlayers);
  Parts.TeamSearchAction = make("FactTeamSearch", "&Team Search", "List the players of a team",
                                icon("x-office-address-book", QStyle::SP_FileDialogDetailedView),
                                QKeySequence("Ctrl+T"), &TMainWindow::SearchTeam);
  Parts.CompareAction = make("FactCompare", "Co&mpare", "Compare the selected players side by side",
                             icon("view-split-left-right", QStyle::SP_FileDialogListView),
                             QKeySequence("Ctrl+M"), &TMainWindow::CompareSelectedPlayers);
  // No game is open yet. OpenFile enables both searches after a successful load, and ShowResults
  // enables Save once there are rows. CompareAction is left to CreateRowActions, which sets it
  // from the selection.
  Parts.SaveAction->setEnabled(false);
  Parts.PlayerSearchAction->setEnabled(false);
  Parts.TeamSearchAction->setEnabled(false);
}

void TMainWindow::CreateMenus() {
  QMenuBar *bar = menuBar();
  bar->setObjectName("FmnuMain");
  // The name goes on the menu and on the action that stands for it in the bar, so either can be
  // found by it.
  const auto menu = [bar](const char *name, const QString &caption) {
    QMenu *m = bar->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
  };
  // For entries that live only in a menu: no icon, shortcut or hint, just a caption and a handler.
  const auto item = [this](QMenu *m, const char *name, const QString &caption,
                           void (TMainWindow::*handler)()) {
    QAction *a = m->addAction(caption);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, handler);
    return a;
  };

  // The menu items of the four commands are their actions themselves, so
  // caption, icon, shortcut and enabled state always agree with the tool bar.
  QMenu *file = menu("FmnuiFile", "&File");
  file->addAction(Parts.OpenAction);
  Parts.RecentMenu = new TRecentSavedGamesMenu(file);
  file->addMenu(Parts.RecentMenu);
  // A recent game takes the same path as a dropped one, straight into OpenFile without the file
  // dialog.
  connect(Parts.RecentMenu, &TRecentSavedGamesMenu::OpenRequested, this, &TMainWindow::OpenFile);
  file->addAction(Parts.SaveAction);
  Parts.CompareEarlierAction = item(file, "FmnuiCompare", "&Compare With Earlier Save\u2026",
                                    &TMainWindow::CompareWithEarlierSave);
  Parts.ForgetAction =
      item(file, "FmnuiForget", "&Forget Earlier Save", &TMainWindow::ForgetEarlierSave);
  // Neither has anything to work on yet: no game is open and no baseline is loaded.
  Parts.CompareEarlierAction->setEnabled(false);
  Parts.ForgetAction->setEnabled(false);
  file->addSeparator()->setObjectName("FmnuiSep1");
  item(file, "FmnuiExit", "&Exit", &TMainWindow::Exit);

  QMenu *options = menu("FmnuiOptions", "&Options");
  item(options, "FmnuiPreferences", "&Preferences", &TMainWindow::ShowPreferences);
  Parts.RatingProfilesAction =
      item(options, "FmnuiRatingProfiles", "&Rating Profiles...", &TMainWindow::ShowRatingProfiles);

  QMenu *search = menu("FmnuiSearch", "&Search");
  search->addAction(Parts.PlayerSearchAction);
  search->addAction(Parts.TeamSearchAction);
  search->addSeparator();
  search->addAction(Parts.CompareAction);
  search->addAction(Parts.QuickFilterAction);

  QMenu *help = menu("FmnuiHelp", "&Help");
  item(help, "FmnuiAbout", "&About", &TMainWindow::ShowAbout);
}

void TMainWindow::CreateToolBar() {
  Parts.ToolBar = addToolBar("Actions");
  Parts.ToolBar->setObjectName("FtbActions");
  Parts.ToolBar->setFloatable(false);
  Parts.ToolBar->setMovable(false);
  Parts.ToolBar->setIconSize(QSize(16, 16));
  Parts.ToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  Parts.ToolBar->toggleViewAction()->setEnabled(false); // the bar cannot be hidden
  // By default a QMainWindow offers a context menu for showing and hiding its tool bars; this
  // policy keeps it away.
  setContextMenuPolicy(Qt::NoContextMenu);

  const auto button = [this](QAction *action, const char *name) {
    Parts.ToolBar->addAction(action);
    // The tool bar creates the button when the action is added, so it can only be looked up and
    // named afterwards.
    Parts.ToolBar->widgetForAction(action)->setObjectName(name);
  };
  button(Parts.OpenAction, "FtbtnOpen");
  button(Parts.SaveAction, "FtbtnSave");
  Parts.ToolBar->addSeparator()->setObjectName("FtbtnSep1");
  button(Parts.PlayerSearchAction, "FtbtnPlayerSearch");
  button(Parts.TeamSearchAction, "FtbtnTeamSearch");
  button(Parts.CompareAction, "FtbtnCompare");
}

void TMainWindow::CreateRowActions() {
  Parts.DetailsAction = new QAction("Details", this);
  Parts.DetailsAction->setObjectName("FactDetails");
  // Enter does what the double click does.
  Parts.DetailsAction->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
  // Limits Enter to the widget that holds the action. With a window-wide shortcut, Enter pressed
  // in another field of the window would open the details as well.
  Parts.DetailsAction->setShortcutContext(Qt::WidgetShortcut);
  connect(Parts.DetailsAction, &QAction::triggered, this, &TMainWindow::ShowPlayerDetails);
  Parts.ListView->AddRowAction(Parts.DetailsAction);
  Parts.ListView->AddRowAction(Parts.CompareAction);

  // Sets both actions from the current selection. With one row Details is on and Compare off; with
  // three it is the other way round; with seven, above the limit of six, both are off.
  const auto updateRowActions = [this] {
    Parts.DetailsAction->setEnabled(OneRowSelected(*Parts.ListView->selectionModel()));
    const int rows = SelectedRowCount(*Parts.ListView->selectionModel());
    Parts.CompareAction->setEnabled(rows >= MinCompared && rows <= MaxCompared);
  };
  // This is tied to the view's present selection model, which is why the player model must already
  // be set on the view.
  connect(Parts.ListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          updateRowActions);
  // A model reset drops the selection without a selectionChanged signal, so the actions would keep
  // their old state if the reset were not watched too.
  connect(Parts.PlayerModel, &QAbstractItemModel::modelReset, this, updateRowActions);
  // No signal has come yet, so the starting state is set by hand.
  updateRowActions();
}

bool TMainWindow::RunDialog(QDialog *dialog) {
  if (!dialog)
    return false;
  // Placed before exec, which does not return until the dialog closes.
  CentreDialog(*dialog);
  return dialog->exec() == QDialog::Accepted;
}

void TMainWindow::ShowResults(const std::function<void(TListContents &)> &fill) {
  Parts.StatusBar->SetPanelText(TStatusBar::GamePanel, "Clearing List");
  // Painted at once, because the clearing and filling that follow keep the event loop from
  // running.
  Parts.StatusBar->RepaintNow();
  Parts.PlayerModel->Clear();
  // The new rows go into Contents() directly, past the model, so UpdateRowCount must follow for
  // the view to learn of them.
  fill(Contents());
  Parts.PlayerModel->UpdateRowCount();
  // Also replaces any status text that fill left in this panel.
  Parts.StatusBar->SetPanelText(TStatusBar::GamePanel, GameName);
  Parts.SaveAction->setEnabled(Contents().Count() > 0);
}

// With a window 800 wide at left 100, a dialog 360 wide goes to (800 - 360) / 2 + 100 = 320. One
// 901 wide gives -101 / 2 = -50 and goes to 50. The dialog is polished and sized first, since the
// position depends on its final size.
void TMainWindow::CentreDialog(QDialog &dialog) const {
  const QRect main = frameGeometry();
  dialog.ensurePolished();
  dialog.adjustSize();
  // This local hides the window's own size(), hence the explicit this->size() further down.
  QSize size = dialog.frameGeometry().size();
  // A dialog never shown has no frame yet; its frame will be like the main
  // window's, which is what the placement has to account for.
  if (size == dialog.size())
    size += frameGeometry().size() - this->size();
  // Integer division truncates toward zero, as the placement rule wants.
  dialog.move((main.width() - size.width()) / 2 + main.left(),
              (main.height() - size.height()) / 2 + main.top());
}

// Called from inside Database.Load through the observer in OpenFile. The event loop stands still
// then, so the text would not appear without the immediate repaint.
void TMainWindow::ShowLoadStatus(std::string_view status) {
  Parts.StatusBar->SetPanelText(TStatusBar::GamePanel, Codec.ToQString(status));
  Parts.StatusBar->RepaintNow();
}

void TMainWindow::ShowLoadProgress(int position) {
  Parts.StatusBar->SetGaugePosition(position);
  Parts.StatusBar->RepaintNow();
}

// The search shares the game panel and the gauge with the load.
void TMainWindow::ShowSearchStatus(std::string_view status) {
  ShowLoadStatus(status);
}

void TMainWindow::ShowSearchProgress(int position) {
  ShowLoadProgress(position);
}

void TMainWindow::ShowAbout() {
  Parts.DialogService.ShowMessage(this, QMessageBox::NoIcon, AboutCaption(), AboutText());
}

// Goes through close() so that closeEvent stores the settings, as it does when the window is
// closed by its frame.
void TMainWindow::Exit() {
  close();
}

void TMainWindow::closeEvent(QCloseEvent *event) {
  StoreSettings();
  event->accept();
}

void TMainWindow::dragEnterEvent(QDragEnterEvent *event) {
  // A drag that is not accepted here never becomes a drop, so other files show as refused while
  // still over the window.
  if (!DroppedSavedGame(event->mimeData()).isEmpty())
    event->acceptProposedAction();
}

void TMainWindow::dropEvent(QDropEvent *event) {
  // Uses the same test as dragEnterEvent, so the file that made the drag acceptable is the one
  // opened.
  const QString path = DroppedSavedGame(event->mimeData());
  if (path.isEmpty())
    return;
  event->acceptProposedAction();
  OpenFile(path);
}

} // namespace talvoran
