#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include "ansi_codec.h"
#include "player_list_model.h"
#include "player_list_view.h"
#include "status_bar.h"

namespace talvoran {

namespace {

constexpr auto Title = "Talvoran 2.00";

// A saved game dropped on the window: the first local ".sav" file.
QString DroppedSavedGame(const QMimeData *mime) {
  if (!mime || !mime->hasUrls())
    return {};
  for (const QUrl &url : mime->urls())
    if (url.isLocalFile() && url.toLocalFile().endsWith(".sav", Qt::CaseInsensitive))
      return url.toLocalFile();
  return {};
}

} // namespace

TFfrmMain::TFfrmMain(QWidget *parent, TSettingsStores settings)
    : QMainWindow(parent), Settings(std::move(settings)) {
  setObjectName("FfrmMain");
  setWindowTitle(Title);
  setAcceptDrops(true);

  Players = new TPlayerListModel(Database, NumberFormatFromLocale(QLocale::system()), this);
  ListView = new TPlayerListView(this);
  ListView->SetPlayerModel(Players);
  setCentralWidget(ListView);
  connect(ListView, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex &) { FlvPlayersDblClick(); });

  StatusBar = new TStatusBar(this);
  setStatusBar(StatusBar);

  CreateActions();
  CreateMenus();
  CreateToolBar();

  Database.OnStatus = [this](const void *, std::string_view status) { FcdDataStatus(status); };
  Database.OnProgress = [this](const void *, int position) { FcdDataProgress(position); };

  RestoreSettings();
}

TFfrmMain::~TFfrmMain() {
  // The dialogs' choice lists and the model refer to records of Database:
  // let them go before it does.
  Players->Clear();
  Database.Release();
}

TListContents &TFfrmMain::Contents() {
  return Players->Contents();
}

void TFfrmMain::CreateActions() {
  const auto icon = [this](const char *themeName, QStyle::StandardPixmap fallback) {
    return QIcon::fromTheme(themeName, style()->standardIcon(fallback));
  };
  const auto make = [this](const char *name, const QString &caption, const QString &hint,
                           const QIcon &image, const QKeySequence &shortcut,
                           void (TFfrmMain::*handler)()) {
    auto *action = new QAction(image, caption, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setStatusTip(hint);
    if (!hint.isEmpty())
      action->setToolTip(hint);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };
  ActOpen = make("FacOpen", "&Open", "Open a saved game",
                 icon("document-open", QStyle::SP_DialogOpenButton), QKeySequence("Ctrl+O"),
                 &TFfrmMain::FacOpenExecute);
  ActSave = make("FactSave", "&Save", {}, icon("document-save", QStyle::SP_DialogSaveButton),
                 QKeySequence("Ctrl+S"), &TFfrmMain::FactSaveExecute);
  ActPlayerSearch = make("FactPlayerSearch", "&Player Search", "Search for a player",
                         icon("edit-find", QStyle::SP_FileDialogContentsView),
                         QKeySequence("Ctrl+P"), &TFfrmMain::FactPlayerSearchExecute);
  ActTeamSearch = make("FactTeamSearch", "&Team Search", "List the players of a team",
                       icon("x-office-address-book", QStyle::SP_FileDialogDetailedView),
                       QKeySequence("Ctrl+T"), &TFfrmMain::FactTeamSearchExecute);
  ActSave->setEnabled(false);
  ActPlayerSearch->setEnabled(false);
  ActTeamSearch->setEnabled(false);
}

void TFfrmMain::CreateMenus() {
  QMenuBar *bar = menuBar();
  bar->setObjectName("FmnuMain");
  const auto menu = [bar](const char *name, const QString &caption) {
    QMenu *m = bar->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
  };
  const auto item = [this](QMenu *m, const char *name, const QString &caption,
                           void (TFfrmMain::*handler)()) {
    QAction *a = m->addAction(caption);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, handler);
    return a;
  };

  // The menu items of the four commands are their actions themselves, so
  // caption, icon, shortcut and enabled state always agree with the tool bar.
  QMenu *file = menu("FmnuiFile", "&File");
  file->addAction(ActOpen);
  file->addAction(ActSave);
  file->addSeparator()->setObjectName("FmnuiSep1");
  item(file, "FmnuiExit", "&Exit", &TFfrmMain::FmnuiExitClick);

  QMenu *options = menu("FmnuiOptions", "&Options");
  item(options, "FmnuiPreferences", "&Preferences", &TFfrmMain::FmnuiPreferencesClick);

  QMenu *search = menu("FmnuiSearch", "&Search");
  search->addAction(ActPlayerSearch);
  search->addAction(ActTeamSearch);

  QMenu *help = menu("FmnuiHelp", "&Help");
  item(help, "FmnuiAbout", "&About", &TFfrmMain::FmnuiAboutClick);
}

void TFfrmMain::CreateToolBar() {
  ToolBar = addToolBar("Actions");
  ToolBar->setObjectName("FtbActions");
  ToolBar->setFloatable(false);
  ToolBar->setMovable(false);
  ToolBar->setIconSize(QSize(16, 16));
  ToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  ToolBar->toggleViewAction()->setEnabled(false); // the bar cannot be hidden
  setContextMenuPolicy(Qt::NoContextMenu);

  const auto button = [this](QAction *action, const char *name) {
    ToolBar->addAction(action);
    ToolBar->widgetForAction(action)->setObjectName(name);
  };
  button(ActOpen, "FtbtnOpen");
  button(ActSave, "FtbtnSave");
  ToolBar->addSeparator()->setObjectName("FtbtnSep1");
  button(ActPlayerSearch, "FtbtnPlayerSearch");
  button(ActTeamSearch, "FtbtnTeamSearch");
}

void TFfrmMain::CentreDialog(QDialog &dialog) const {
  const QRect main = frameGeometry();
  dialog.ensurePolished();
  dialog.adjustSize();
  QSize size = dialog.frameGeometry().size();
  // A dialog never shown has no frame yet; its frame will be like the main
  // window's, which is what the placement has to account for.
  if (size == dialog.size())
    size += frameGeometry().size() - this->size();
  // Integer division truncates toward zero, as the placement rule wants.
  dialog.move((main.width() - size.width()) / 2 + main.left(),
              (main.height() - size.height()) / 2 + main.top());
}

void TFfrmMain::FcdDataStatus(std::string_view status) {
  StatusBar->SetPanelText(0, Codec.ToQString(status));
  StatusBar->RepaintNow();
}

void TFfrmMain::FcdDataProgress(int position) {
  StatusBar->SetGaugePosition(position);
  StatusBar->RepaintNow();
}

void TFfrmMain::psSearchStatus(std::string_view status) {
  FcdDataStatus(status);
}

void TFfrmMain::psSearchProgress(int position) {
  FcdDataProgress(position);
}

void TFfrmMain::FmnuiAboutClick() {
  DialogService.ShowMessage(this, QMessageBox::NoIcon, Title,
                            "Talvoran 2.00\n\nA scouting tool for saved games.\n"
                            "Written by the Talvoran developers.");
}

void TFfrmMain::FmnuiExitClick() {
  close();
}

void TFfrmMain::closeEvent(QCloseEvent *event) {
  StoreSettings();
  event->accept();
}

void TFfrmMain::dragEnterEvent(QDragEnterEvent *event) {
  if (!DroppedSavedGame(event->mimeData()).isEmpty())
    event->acceptProposedAction();
}

void TFfrmMain::dropEvent(QDropEvent *event) {
  const QString path = DroppedSavedGame(event->mimeData());
  if (path.isEmpty())
    return;
  event->acceptProposedAction();
  OpenFile(path);
}

} // namespace talvoran
