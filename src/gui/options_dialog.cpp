/*
 * Builds the fixed-size Preferences dialog and carries settings between its controls and a
 * TPreferences value. Fill puts a value into the controls before the dialog is shown, and Values
 * reads them back; neither stores anything itself. Column visibility travels by position, so the
 * rows of the column list have to follow the column indexes. The folder buttons ask a dialog
 * service for a folder and write the answer into their edit field.
 */
#include "options_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ascii_text.h"
#include "design_metrics.h"
#include "dialog_buttons.h"
#include "folder_paths.h"

namespace talvoran {

namespace {

// The dialog's client size in pixels of the classic 8-point font.
constexpr int DesignWidth = 348;
constexpr int DesignHeight = 300;

// The parent owns the button, and the caller connects its click.
QToolButton *FolderButton(const char *name, QWidget *parent) {
  auto *button = new QToolButton(parent);
  button->setObjectName(name);
  button->setAutoRaise(true); // flat
  button->setIcon(button->style()->standardIcon(QStyle::SP_DirOpenIcon));
  button->setToolTip("Browse for a folder");
  return button;
}

} // namespace

TFfrmOptions::TFfrmOptions(QWidget *parent) : QDialog(parent) {
  setObjectName("FfrmOptions");
  setWindowTitle("Preferences");
  // A fixed dialog without title-bar buttons: it closes through its buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);

  FpcOptions = new QTabWidget(this);
  FpcOptions->setObjectName("FpcOptions");
  // The pages are made without a parent; addTab hands them to the tab widget, which then owns
  // them.
  FpcOptions->addTab(CreateGeneralPage(), "&General");
  FpcOptions->addTab(CreateColumnsPage(), "&Columns");
  FpcOptions->setCurrentIndex(0);

  const TDialogButtons buttons = MakeDialogButtons(*this);
  FbtnOK = buttons.OK;
  FbtnCancel = buttons.Cancel;
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(FpcOptions);
  layout->addLayout(buttons.Row);

  // The design size, grown with the font in use and never smaller than
  // the controls need.
  const QSize design(DesignPixels(DesignWidth, fontMetrics()),
                     DesignPixels(DesignHeight, fontMetrics()));
  // The larger value wins in each direction: a design size of 348 x 300 and a minimum of 360 x 280
  // give 360 x 300. This has to come after the layout is filled, because the minimum is worked out
  // from its contents.
  setFixedSize(design.expandedTo(minimumSizeHint()));
}

QWidget *TFfrmOptions::CreateGeneralPage() {
  auto *page = new QWidget;
  page->setObjectName("FtsGeneral");

  auto *gameLabel = new QLabel("G&ame Directory:", page);
  gameLabel->setObjectName("FlblGameDirectory");
  FedGameDirectory = new QLineEdit(page);
  FedGameDirectory->setObjectName("FedGameDirectory");
  // Makes the label's Alt+A move the focus to the edit field.
  gameLabel->setBuddy(FedGameDirectory);
  FsbGameDirectory = FolderButton("FsbGameDirectory", page);
  connect(FsbGameDirectory, &QToolButton::clicked, this, &TFfrmOptions::FsbGameDirectoryClick);

  auto *saveLabel = new QLabel("Save Directory:", page);
  saveLabel->setObjectName("FlblSaveDirectory");
  FedSaveDirectory = new QLineEdit(page);
  FedSaveDirectory->setObjectName("FedSaveDirectory");
  saveLabel->setBuddy(FedSaveDirectory);
  FspSaveDirectory = FolderButton("FspSaveDirectory", page);
  connect(FspSaveDirectory, &QToolButton::clicked, this, &TFfrmOptions::FspSaveDirectoryClick);

  FcbInterested = new QCheckBox("Save Scout Lists With &Interested Filter", page);
  FcbInterested->setObjectName("FcbInterested");

  auto *layout = new QGridLayout(page);
  layout->addWidget(gameLabel, 0, 0, 1, 2);
  layout->addWidget(FedGameDirectory, 1, 0);
  layout->addWidget(FsbGameDirectory, 1, 1);
  layout->addWidget(saveLabel, 2, 0, 1, 2);
  layout->addWidget(FedSaveDirectory, 3, 0);
  layout->addWidget(FspSaveDirectory, 3, 1);
  // Row 4 holds no control; it is a gap of half a text line above the check box.
  layout->setRowMinimumHeight(4, fontMetrics().height() / 2);
  layout->addWidget(FcbInterested, 5, 0, 1, 2);
  // The empty last row takes all spare height, which keeps the controls together at the top.
  layout->setRowStretch(6, 1);
  return page;
}

QWidget *TFfrmOptions::CreateColumnsPage() {
  auto *page = new QWidget;
  page->setObjectName("FtsColumns");

  FclColumns = new QListWidget(page);
  FclColumns->setObjectName("FclColumns");
  FclColumns->setSelectionMode(QAbstractItemView::SingleSelection);
  // Locked, the list takes the colour of a button face, as a read-only
  // control does.
  QPalette palette = FclColumns->palette();
  // Only the disabled colours change, so the list looks normal again as soon as it is unlocked.
  palette.setColor(QPalette::Disabled, QPalette::Base,
                   palette.color(QPalette::Active, QPalette::Button));
  FclColumns->setPalette(palette);

  FcbDefaultColumns = new QCheckBox("Use Default Columns", page);
  FcbDefaultColumns->setObjectName("FcbDefaultColumns");
  // The toggled signal also fires when code changes the box, not just on a click.
  connect(FcbDefaultColumns, &QCheckBox::toggled, this, &TFfrmOptions::FcbDefaultColumnsClick);

  auto *layout = new QVBoxLayout(page);
  layout->addWidget(FclColumns);
  layout->addWidget(FcbDefaultColumns);
  return page;
}

// Null switches back to the dialog's own service, so Dialogs can be used without a test after this
// call. A service passed in is not copied and must live as long as it is in use here.
void TFfrmOptions::SetDialogService(TDialogService *service) {
  Dialogs = service ? service : &OwnDialogs;
}

void TFfrmOptions::Fill(const TPreferences &preferences) {
  FedGameDirectory->setText(preferences.GameDir);
  FedSaveDirectory->setText(preferences.SaveDir);
  FcbInterested->setChecked(preferences.Interested);
  // The box starts unticked whatever preferences.DefaultColumns says. If it was unticked already,
  // setChecked sends no signal, so the list's lock is updated by the direct call that follows.
  FcbDefaultColumns->setChecked(false);
  FcbDefaultColumnsClick();

  // Without this, filling the dialog a second time would append the columns again below the old
  // ones.
  FclColumns->clear();
  for (const TColumnInfo &column : Columns()) {
    // Giving the list as parent also appends the entry, so the rows stand in the order of
    // Columns(). Values relies on that order matching the column indexes.
    auto *entry = new QListWidgetItem(AsciiText(column.Caption), FclColumns);
    // Setting a check state is also what makes the entry show a check box.
    entry->setCheckState(preferences.Visible[column.Index] ? Qt::Checked : Qt::Unchecked);
    // "Name" is the column the list's typing search works in: it stays as
    // it is.
    if (column.Index == NameColumn)
      entry->setFlags(entry->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable));
  }
}

TPreferences TFfrmOptions::Values() const {
  TPreferences values;
  values.GameDir = FedGameDirectory->text();
  values.SaveDir = FedSaveDirectory->text();
  values.Interested = FcbInterested->isChecked();
  // The ticks are still returned when this is set; choosing between them and the default columns
  // is left to the caller.
  values.DefaultColumns = FcbDefaultColumns->isChecked();
  // Bounded by the rows present as well: before the first Fill the list is empty, and Visible
  // keeps the values a new TPreferences starts with.
  for (int column = 0; column < ColumnCount && column < FclColumns->count(); ++column)
    values.Visible[column] = FclColumns->item(column)->checkState() == Qt::Checked;
  return values;
}

void TFfrmOptions::FsbGameDirectoryClick() {
  BrowseFolder(*FedGameDirectory, "Select Game Directory:");
}

void TFfrmOptions::FspSaveDirectoryClick() {
  BrowseFolder(*FedSaveDirectory, "Select Save Directory:");
}

void TFfrmOptions::FcbDefaultColumnsClick() {
  // Locking the list leaves its ticks alone, so they are back in use when the box is unticked.
  FclColumns->setEnabled(!FcbDefaultColumns->isChecked());
}

void TFfrmOptions::BrowseFolder(QLineEdit &edit, const QString &prompt) {
  // The browser is given the field's current text as its folder.
  const QString folder =
      Dialogs->GetExistingDirectory(this, "Select Directory", edit.text(), prompt);
  if (folder.isEmpty())
    return; // cancelled: the edit keeps its text
  // Separators are converted first, so on Windows "C:/Games" reaches WithTrailingSeparator as
  // "C:\Games".
  edit.setText(WithTrailingSeparator(QDir::toNativeSeparators(folder)));
}

} // namespace talvoran
