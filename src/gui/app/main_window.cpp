/*
 * Assembles the main window and ties its parts to the session. The parts are made first, then the
 * commands that work on them, then the menus and the tool bar, which only show the commands'
 * actions. After that the window mostly reacts: the session's signals drive the list model, the
 * title and the status bar, so a command that changes the session need not update them itself.
 * Saved games picked from the recent menu or dropped on the window both end in the open command's
 * OpenFile. Settings are restored at the end of construction and stored when the window closes.
 */
#include "app/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/about_text.h"
#include "app/game_session.h"
#include "app/open_command.h"
#include "app/program_icon.h"
#include "app/recent_saved_games_menu.h"
#include "app/status_bar.h"
#include "common/action.h"
#include "common/ansi_codec.h"
#include "compare/compare_command.h"
#include "details/player_details_command.h"
#include "details/player_window.h"
#include "development/earlier_save_command.h"
#include "export/save_command.h"
#include "list/player_list_model.h"
#include "list/player_list_view.h"
#include "list/quick_filter_bar.h"
#include "list/quick_filter_command.h"
#include "profiles/rating_profiles_command.h"
#include "search/player_search_command.h"
#include "search/player_search_dialog.h"
#include "settings/preferences_command.h"
#include "settings/preferences_dialog.h"
#include "settings/user_settings.h"
#include "shortlists/shortlist_note_section.h"
#include "shortlists/shortlists_command.h"
#include "shortlists/shortlists_panel.h"
#include "similar/similar_players_bar.h"
#include "similar/similar_players_command.h"
#include "squad/squad_command.h"
#include "team/club_dialog.h"
#include "team/team_search_command.h"
#include "text/value_text.h"

namespace talvoran {

namespace {

// A saved game dropped on the window: the first local ".sav" file.
QString DroppedSavedGame(const QMimeData *mime) {
  if (!mime || !mime->hasUrls())
    return {};
  // Other files in the same drop are passed over, and of several saved games only the first is
  // taken; "A.SAV" counts as well.
  for (const QUrl &url : mime->urls())
    if (url.isLocalFile() && url.toLocalFile().endsWith(".sav", Qt::CaseInsensitive))
      return url.toLocalFile();
  return {};
}

} // namespace

TMainWindow::TMainWindow(TGameSession &session, TUserSettings &user, TSettingsStores settings,
                         QWidget *parent)
    : QMainWindow(parent), Game(session), User(user), Settings(std::move(settings)) {
  setObjectName("FfrmMain");
  setWindowTitle(AboutCaption());
  setWindowIcon(ProgramIcon());
  setAcceptDrops(true);

  // The order matters: the commands take references to the list, the bars and the windows, and the
  // menus and tool bar ask the commands for their actions. RestoreSettings runs last, when every
  // part exists and the session's signals are connected.
  CreateList();
  CreateWindows();
  CreateCommands();
  CreateMenus();
  CreateToolBar();
  FollowSession();
  RestoreSettings();
}

TMainWindow::~TMainWindow() = default;

void TMainWindow::CreateList() {
  // Results() is one object for the session's whole life, so the model is given it once and stays
  // in place when another game opens.
  Parts.PlayerModel = new TPlayerListModel(Game.Results(), this);
  Parts.ListView = new TPlayerListView(this);
  Parts.ListView->SetPlayerModel(Parts.PlayerModel);
  Parts.ListView->SetEmptyHint("Open a saved game (Ctrl+O)");

  auto *centre = new QWidget(this);
  centre->setObjectName("FpnlList");
  auto *layout = new QVBoxLayout(centre);
  // Without the bar the list fills the centre exactly as on its own.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Parts.QuickFilterBar = new TQuickFilterBar(centre);
  Parts.QuickFilterBar->hide();
  layout->addWidget(Parts.QuickFilterBar);
  Parts.SimilarBar = new TSimilarPlayersBar(centre);
  Parts.SimilarBar->hide();
  layout->addWidget(Parts.SimilarBar);
  // The stretch of 1 gives the list all the height the two bars above it leave; a hidden bar takes
  // none.
  layout->addWidget(Parts.ListView, 1);
  setCentralWidget(centre);

  // Made along with the list because most commands are handed the status bar when they are
  // created.
  Parts.StatusBar = new TStatusBar(this);
  setStatusBar(Parts.StatusBar);

  // Hidden to start with: the window looks as it always did until the user
  // asks for the shortlists.
  Parts.ShortlistsPanel = new TShortlistsPanel(this);
  addDockWidget(Qt::RightDockWidgetArea, Parts.ShortlistsPanel);
  Parts.ShortlistsPanel->hide();
}

void TMainWindow::CreateWindows() {
  // The program's start order; each is owned by this window and stands over it.
  Parts.Windows.Preferences = new TPreferencesDialog(this);
  Parts.Windows.PlayerSearch = new TPlayerSearchDialog(this);
  Parts.Windows.Club = new TClubDialog(this);
  Parts.Windows.Player = new TPlayerWindow(Game, this);
}

void TMainWindow::CreateCommands() {
  TCommands &c = Parts.Commands;
  TPlayerListView &list = *Parts.ListView;
  TStatusBar &status = *Parts.StatusBar;
  c.Open = new TOpenCommand(Game, User, Dialogs, status, *this);
  c.Save = new TSaveCommand(User, Dialogs, list, *this);
  c.EarlierSave = new TEarlierSaveCommand(Game, User, Dialogs, status, list, *this);
  c.Preferences = new TPreferencesCommand(User, Game, *Parts.Windows.Preferences, Dialogs,
                                          *list.header(), *this);
  // Before the list's own followers of the session: a new profile's sort
  // reads the new fit.
  c.Squad = new TSquadCommand(Game, User, list, *this);
  // Applied may come without the money form having changed; SetShortMoney then returns at once and
  // sends no signal. The lambda goes through this, not through c, which ends with this function.
  connect(c.Preferences, &TPreferencesCommand::Applied, this, [this] {
    Game.SetShortMoney(User.ShortMoney());
    Parts.Commands.Squad->Follow();
  });
  c.RatingProfiles = new TRatingProfilesCommand(Game, Dialogs, *this);
  c.PlayerSearch = new TPlayerSearchCommand(Game, *Parts.Windows.PlayerSearch, status, list, *this);
  c.TeamSearch = new TTeamSearchCommand(Game, *Parts.Windows.Club, status, list, *this);
  // The rows' pop-up menu lists Details, then Compare, then Find Similar.
  c.Details = new TPlayerDetailsCommand(list, *Parts.Windows.Player);
  // The program's settings store is only lent here: the window keeps it in Settings, and the
  // pointer is null when the window was given none.
  c.Compare = new TCompareCommand(Game, list, *Parts.Windows.Player, Dialogs,
                                  Settings.Program.get(), *this);
  c.QuickFilter = new TQuickFilterCommand(list, *Parts.QuickFilterBar, status);
  c.FindSimilar = new TSimilarPlayersCommand(Game, *Parts.Windows.PlayerSearch, *Parts.SimilarBar,
                                             status, list, *this);
  c.Shortlists =
      new TShortlistsCommand(Game, User, Dialogs, status, list, *Parts.ShortlistsPanel, *this);
  // The section works on the shortlists command, so it can only be made after it. The connection
  // below tells it which player to show a note for each time the player window sends Showing.
  auto *note = new TShortlistNoteSection(*c.Shortlists);
  Parts.Windows.Player->AddSection(note);
  connect(Parts.Windows.Player, &TPlayerWindow::Showing, note, &TShortlistNoteSection::ShowFor);
}

void TMainWindow::CreateMenus() {
  QMenuBar *bar = menuBar();
  bar->setObjectName("FmnuMain");
  // The name goes on the menu and on its action in the bar alike, so either can be looked up by
  // the same object name.
  const auto menu = [bar](const char *name, const QString &caption) {
    QMenu *m = bar->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
  };
  const TCommands &c = Parts.Commands;

  QMenu *file = menu("FmnuiFile", "&File");
  file->addAction(c.Open->Action());
  Parts.RecentMenu = new TRecentSavedGamesMenu(file);
  file->addMenu(Parts.RecentMenu);
  // A recent game takes the same path as a dropped one, with the file's path as the signal's
  // argument.
  connect(Parts.RecentMenu, &TRecentSavedGamesMenu::OpenRequested, c.Open, &TOpenCommand::OpenFile);
  file->addAction(c.Save->Action());
  file->addAction(c.Shortlists->Actions().OpenScoutList);
  file->addAction(c.Shortlists->Actions().KeepAsShortlist);
  file->addAction(c.EarlierSave->LoadAction());
  file->addAction(c.EarlierSave->ForgetAction());
  file->addSeparator()->setObjectName("FmnuiSep1");
  // Exit closes the window instead of quitting the application, so that closeEvent runs and the
  // settings are stored.
  file->addAction(MakeAction(this, {.Name = "FmnuiExit", .Text = "&Exit"}, [this] { close(); }));

  QMenu *options = menu("FmnuiOptions", "&Options");
  options->addAction(c.Preferences->Action());
  options->addAction(c.RatingProfiles->Action());

  QMenu *search = menu("FmnuiSearch", "&Search");
  search->addAction(c.PlayerSearch->Action());
  search->addAction(c.TeamSearch->Action());
  search->addAction(c.Squad->DepthAction());
  search->addSeparator();
  search->addAction(c.Compare->Action());
  search->addAction(c.FindSimilar->Action());
  search->addAction(c.QuickFilter->Action());

  QMenu *shortlists = menu("FmnuiShortlists", "Short&lists");
  // This is the dock panel's own action: its tick follows the panel however it is shown or hidden,
  // also when the user closes the panel by its title bar. Only the name, text and shortcut are set
  // here.
  QAction *panel = Parts.ShortlistsPanel->toggleViewAction();
  panel->setObjectName("FactShowShortlists");
  panel->setText("&Show Shortlists Panel");
  panel->setShortcut(QKeySequence("Ctrl+L"));
  shortlists->addAction(panel);
  shortlists->addSeparator();
  const TShortlistsCommand::TActions &lists = c.Shortlists->Actions();
  shortlists->addActions({lists.New, lists.Rename, lists.Delete});
  shortlists->addSeparator();
  shortlists->addActions({lists.AddTo, lists.AddToLast, lists.Remove, lists.EditNote});
  shortlists->addSeparator();
  shortlists->addAction(lists.Mark);

  QMenu *help = menu("FmnuiHelp", "&Help");
  help->addAction(
      MakeAction(this, {.Name = "FmnuiAbout", .Text = "&About"}, [this] { ShowAbout(); }));
}

void TMainWindow::CreateToolBar() {
  Parts.ToolBar = addToolBar("Actions");
  Parts.ToolBar->setObjectName("FtbActions");
  Parts.ToolBar->setFloatable(false);
  Parts.ToolBar->setMovable(false);
  Parts.ToolBar->setIconSize(QSize(16, 16));
  Parts.ToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  Parts.ToolBar->toggleViewAction()->setEnabled(false); // the bar cannot be hidden
  // Turns off the pop-up menu QMainWindow offers by itself, which lists the tool bars and dock
  // panels to show or hide.
  setContextMenuPolicy(Qt::NoContextMenu);

  const auto button = [this](QAction *action, const char *name) {
    Parts.ToolBar->addAction(action);
    // The button exists only once the action has been added, so its name has to be set after
    // addAction.
    Parts.ToolBar->widgetForAction(action)->setObjectName(name);
  };
  const TCommands &c = Parts.Commands;
  button(c.Open->Action(), "FtbtnOpen");
  button(c.Save->Action(), "FtbtnSave");
  Parts.ToolBar->addSeparator()->setObjectName("FtbtnSep1");
  button(c.PlayerSearch->Action(), "FtbtnPlayerSearch");
  button(c.TeamSearch->Action(), "FtbtnTeamSearch");
  button(c.Compare->Action(), "FtbtnCompare");
}

void TMainWindow::FollowSession() {
  TPlayerListModel *model = Parts.PlayerModel;
  // No row may show a person while the list or its game changes.
  connect(&Game, &TGameSession::OpenStarted, model, &TPlayerListModel::HideRows);
  // Each signal that hides the rows is answered by one that counts them again: OpenStarted by
  // OpenFailed or ResultsChanged, and ResultsAboutToChange by ResultsChanged. A new way to change
  // the results must keep these pairs, or the list stays empty.
  connect(&Game, &TGameSession::ResultsAboutToChange, model, &TPlayerListModel::HideRows);
  connect(&Game, &TGameSession::OpenFailed, model, &TPlayerListModel::UpdateRowCount);
  connect(&Game, &TGameSession::ResultsChanged, model, &TPlayerListModel::UpdateRowCount);
  connect(&Game, &TGameSession::RatingsChanged, model, &TPlayerListModel::RatingsChanged);
  connect(&Game, &TGameSession::TextsChanged, model, &TPlayerListModel::TextsChanged);

  // The session sends this once the new game is in place, so the file and the date read here are
  // already the new ones. For "Wing.sav" the title starts with "Wing.sav" and the game panel shows
  // "Wing".
  connect(&Game, &TGameSession::GameOpened, this, [this] {
    setWindowTitle(QFileInfo(Game.GameFile()).fileName() + " \u2014 Talvoran");
    TStatusBar &status = *Parts.StatusBar;
    status.SetPanelText(TStatusBar::GamePanel, Game.GameName());
    status.SetPanelText(TStatusBar::DatePanel,
                        TAnsiCodec().ToQString(GameDateToStr(Game.Database().CurrentDate())));
    // A newly opened game has no results yet, so the hint now names the next step instead of
    // asking for a game.
    Parts.ListView->SetEmptyHint("Search for players (Ctrl+P) or list a team (Ctrl+T)");
    // Added here and not when opening starts, so a file that fails to load does not enter the
    // recent list.
    Parts.RecentMenu->Add(Game.GameFile());
  });
  // The earlier save's panel is not cleared here: the session sends EarlierSaveChanged after this
  // signal if there was one, and its own follower empties the panel.
  connect(&Game, &TGameSession::GameClosed, this, [this] {
    setWindowTitle(AboutCaption());
    Parts.StatusBar->SetPanelText(TStatusBar::GamePanel, {});
    Parts.StatusBar->SetPanelText(TStatusBar::DatePanel, {});
    Parts.ListView->SetEmptyHint("Open a saved game (Ctrl+O)");
  });
  FollowActiveState();
}

void TMainWindow::FollowActiveState() {
  TStatusBar &status = *Parts.StatusBar;
  // Nothing is shown until the first RatingsChanged; going back to the built-in profile sends an
  // empty text, which clears what an earlier profile left.
  const auto showProfile = [this] {
    // The built-in profile is what every list is rated by unless the user
    // chose otherwise: nothing to point out.
    const QString name = Game.RatingProfileFile().isEmpty()
                             ? QString()
                             : "Profile: " + QString::fromStdString(Game.Ratings().Profile().Name);
    Parts.StatusBar->SetInfoPanelText(TStatusBar::ProfilePanel, name);
  };
  // With no earlier save loaded since stays empty, so forgetting one clears the panel. Otherwise
  // the text has the form "Since <date> (Wing.sav)", with the file's name but not its folder.
  const auto showEarlierSave = [this] {
    QString since;
    if (Game.EarlierSave().Loaded())
      since = "Since " +
              TAnsiCodec().ToQString(GameDateToStr(Game.EarlierSave().Game().CurrentDate())) +
              " (" + QFileInfo(Game.EarlierSaveFile()).fileName() + ")";
    Parts.StatusBar->SetInfoPanelText(TStatusBar::EarlierSavePanel, since);
  };
  connect(&Game, &TGameSession::RatingsChanged, this, showProfile);
  connect(&Game, &TGameSession::EarlierSaveChanged, this, showEarlierSave);
  // Any panel but the profile's is taken for the earlier save's, so a further info panel needs a
  // branch of its own. Without an open game there is no date to compare with, and the click does
  // nothing.
  connect(&status, &TStatusBar::InfoPanelActivated, this, [this](TStatusBar::TInfoPanel panel) {
    if (panel == TStatusBar::ProfilePanel)
      Parts.Commands.RatingProfiles->ShowRatingProfiles();
    else if (Game.GameOpen())
      Parts.Commands.EarlierSave->LoadEarlierSave();
  });
}

void TMainWindow::ShowAbout() {
  // Goes through Dialogs, the same object the commands are given for their own dialogs.
  Dialogs.ShowMessage(this, QMessageBox::NoIcon, AboutCaption(), AboutText());
}

void TMainWindow::closeEvent(QCloseEvent *event) {
  // Closing is never refused, so this is the last step before the window goes and the place where
  // its settings are stored.
  StoreSettings();
  event->accept();
}

void TMainWindow::dragEnterEvent(QDragEnterEvent *event) {
  // Qt delivers a drop only if the drag was accepted on entering, so a drag without a saved game
  // is turned away here already.
  if (!DroppedSavedGame(event->mimeData()).isEmpty())
    event->acceptProposedAction();
}

void TMainWindow::dropEvent(QDropEvent *event) {
  // The path is worked out again from the drop's own data, as nothing is kept from the drag's
  // entry.
  const QString path = DroppedSavedGame(event->mimeData());
  if (path.isEmpty())
    return;
  event->acceptProposedAction();
  Parts.Commands.Open->OpenFile(path);
}

} // namespace talvoran
