/*
 * Builds two tabbed pages of controls, loads them from a TPreferences in Fill and reads them back
 * in Values. Fill has to run before Values, since it is what puts the club and column entries in
 * place. Clubs travel as item data, apart from the text shown, while a column is known by its row
 * in the list. The folder buttons write only into their edits, so a folder chosen there reaches
 * the caller only through Values.
 */
#include "settings/preferences_dialog.h"

#include <QCheckBox>
#include <QComboBox>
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

#include <algorithm>

#include "common/ascii_text.h"
#include "common/design_metrics.h"
#include "common/folder_paths.h"
#include "dialogs/dialog_buttons.h"

namespace talvoran {

namespace {

// The dialog's client size in pixels of the classic 8-point font.
constexpr int DesignWidth = 348;
constexpr int DesignHeight = 300;

QToolButton *FolderButton(const char *name, QWidget *parent) {
  auto *button = new QToolButton(parent);
  button->setObjectName(name);
  button->setAutoRaise(true); // flat
  button->setIcon(button->style()->standardIcon(QStyle::SP_DirOpenIcon));
  button->setToolTip("Browse for a folder");
  return button;
}

} // namespace

TPreferencesDialog::TPreferencesDialog(QWidget *parent) : QDialog(parent) {
  setObjectName("FfrmOptions");
  setWindowTitle("Preferences");
  // A fixed dialog without title-bar buttons: it closes through its buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);

  Pages = new QTabWidget(this);
  Pages->setObjectName("FpcOptions");
  // The pages are made without a parent; addTab hands them to the tab widget, which then owns
  // them.
  Pages->addTab(CreateGeneralPage(), "&General");
  Pages->addTab(CreateColumnsPage(), "&Columns");
  Pages->setCurrentIndex(0);

  const TDialogButtons buttons = MakeDialogButtons(*this);
  OkButton = buttons.OK;
  CancelButton = buttons.Cancel;
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(Pages);
  layout->addLayout(buttons.Row);

  // The design size, grown with the font in use and never smaller than
  // the controls need.
  const QSize design(DesignPixels(DesignWidth, fontMetrics()),
                     DesignPixels(DesignHeight, fontMetrics()));
  // Comes last, because the size hint counts only what the layout already holds.
  setFixedSize(design.expandedTo(minimumSizeHint()));
}

QWidget *TPreferencesDialog::CreateGeneralPage() {
  auto *page = new QWidget;
  page->setObjectName("FtsGeneral");

  auto *gameLabel = new QLabel("G&ame Directory:", page);
  gameLabel->setObjectName("FlblGameDirectory");
  GameDirEdit = new QLineEdit(page);
  GameDirEdit->setObjectName("FedGameDirectory");
  gameLabel->setBuddy(GameDirEdit);
  GameDirButton = FolderButton("FsbGameDirectory", page);
  connect(GameDirButton, &QToolButton::clicked, this, &TPreferencesDialog::BrowseGameFolder);

  auto *saveLabel = new QLabel("Save Directory:", page);
  saveLabel->setObjectName("FlblSaveDirectory");
  SaveDirEdit = new QLineEdit(page);
  SaveDirEdit->setObjectName("FedSaveDirectory");
  saveLabel->setBuddy(SaveDirEdit);
  SaveDirButton = FolderButton("FspSaveDirectory", page);
  connect(SaveDirButton, &QToolButton::clicked, this, &TPreferencesDialog::BrowseSaveFolder);

  InterestedBox = new QCheckBox("Save Scout Lists With &Interested Filter", page);
  InterestedBox->setObjectName("FcbInterested");

  // Windows-1252 stays the default: the classic files are read by others.
  auto *encodingLabel = new QLabel("CSV &Encoding:", page);
  encodingLabel->setObjectName("FlblCsvEncoding");
  CsvEncodingBox = new QComboBox(page);
  CsvEncodingBox->setObjectName("FcmbCsvEncoding");
  // The order matters: Fill and Values use index 1 for UTF-8 and index 0 for windows-1252.
  CsvEncodingBox->addItem("Windows-1252 (classic)");
  CsvEncodingBox->addItem("UTF-8 (for spreadsheets)");
  encodingLabel->setBuddy(CsvEncodingBox);

  auto *layout = new QGridLayout(page);
  layout->addWidget(gameLabel, 0, 0, 1, 2);
  layout->addWidget(GameDirEdit, 1, 0);
  layout->addWidget(GameDirButton, 1, 1);
  layout->addWidget(saveLabel, 2, 0, 1, 2);
  layout->addWidget(SaveDirEdit, 3, 0);
  layout->addWidget(SaveDirButton, 3, 1);
  // Row 4 holds no control; half a text line of height sets the folders apart from the options.
  layout->setRowMinimumHeight(4, fontMetrics().height() / 2);
  layout->addWidget(InterestedBox, 5, 0, 1, 2);
  auto *encodingRow = new QHBoxLayout;
  encodingRow->addWidget(encodingLabel);
  encodingRow->addWidget(CsvEncodingBox, 1);
  layout->addLayout(encodingRow, 6, 0, 1, 2);
  ShortMoneyBox =
      new QCheckBox(QString::fromUtf8("Show Values and Wages in Short &Form (\u00a31.65M)"), page);
  ShortMoneyBox->setObjectName("FcbShortMoney");
  layout->addWidget(ShortMoneyBox, 7, 0, 1, 2);
  auto *clubLabel = new QLabel("&My Club:", page);
  clubLabel->setObjectName("FlblMyClub");
  MyClubBox = new QComboBox(page);
  MyClubBox->setObjectName("FcmbMyClub");
  MyClubBox->setToolTip("The club whose squad the \"Squad Fit\" column and Squad Depth compare "
                        "with");
  clubLabel->setBuddy(MyClubBox);
  // The two boxes start at one place, under each other.
  const int labelWidth = std::max(encodingLabel->sizeHint().width(), clubLabel->sizeHint().width());
  // Both labels get the wider of the two hints: with widths of 90 and 60 pixels, say, both become
  // 90, and the boxes in their separate rows line up.
  encodingLabel->setMinimumWidth(labelWidth);
  clubLabel->setMinimumWidth(labelWidth);
  auto *clubRow = new QHBoxLayout;
  clubRow->addWidget(clubLabel);
  clubRow->addWidget(MyClubBox, 1);
  layout->addLayout(clubRow, 8, 0, 1, 2);
  // The empty row 9 takes the spare height, so the rows above stay together at the top.
  layout->setRowStretch(9, 1);
  return page;
}

QWidget *TPreferencesDialog::CreateColumnsPage() {
  auto *page = new QWidget;
  page->setObjectName("FtsColumns");

  ColumnList = new QListWidget(page);
  ColumnList->setObjectName("FclColumns");
  ColumnList->setSelectionMode(QAbstractItemView::SingleSelection);
  // Locked, the list takes the colour of a button face, as a read-only
  // control does.
  QPalette palette = ColumnList->palette();
  palette.setColor(QPalette::Disabled, QPalette::Base,
                   palette.color(QPalette::Active, QPalette::Button));
  ColumnList->setPalette(palette);

  DefaultColumnsBox = new QCheckBox("Use Default Columns", page);
  DefaultColumnsBox->setObjectName("FcbDefaultColumns");
  // toggled fires only when the tick changes, so Fill, which may untick a box already unticked,
  // calls LockColumnList itself.
  connect(DefaultColumnsBox, &QCheckBox::toggled, this, &TPreferencesDialog::LockColumnList);

  auto *layout = new QVBoxLayout(page);
  layout->addWidget(ColumnList);
  layout->addWidget(DefaultColumnsBox);
  return page;
}

// Dialogs is never null after this, so BrowseFolder uses it unchecked. A service passed in must
// live as long as the dialog may use it.
void TPreferencesDialog::SetDialogService(TDialogService *service) {
  Dialogs = service ? service : &OwnDialogs;
}

void TPreferencesDialog::Fill(const TPreferences &preferences) {
  GameDirEdit->setText(preferences.GameDir);
  SaveDirEdit->setText(preferences.SaveDir);
  InterestedBox->setChecked(preferences.Interested);
  CsvEncodingBox->setCurrentIndex(preferences.CsvUtf8 ? 1 : 0);
  ShortMoneyBox->setChecked(preferences.ShortMoney);
  FillClubs(preferences.Clubs, preferences.MyClub);
  DefaultColumnsBox->setChecked(false);
  LockColumnList();

  ColumnList->clear();
  // Values reads row n as column n, so Columns() has to come in index order.
  for (const TColumnInfo &column : Columns()) {
    // Given the list as its parent, the entry appends itself and is owned by the list.
    auto *entry = new QListWidgetItem(AsciiText(column.Caption), ColumnList);
    const auto index = static_cast<std::size_t>(column.Index);
    // An index beyond the end of Visible counts as hidden and gives an unticked entry.
    const bool visible = index < preferences.Visible.size() && preferences.Visible[index];
    // Set for "Name" as well, before its flags are cut: Values reads the state back unchanged, so
    // a hidden "Name" stays hidden.
    entry->setCheckState(visible ? Qt::Checked : Qt::Unchecked);
    // "Name" is the column the list's typing search works in: it stays as
    // it is.
    if (column.Index == NameColumn)
      entry->setFlags(entry->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable));
  }
}

TPreferences TPreferencesDialog::Values() const {
  TPreferences values;
  values.GameDir = GameDirEdit->text();
  values.SaveDir = SaveDirEdit->text();
  values.Interested = InterestedBox->isChecked();
  values.CsvUtf8 = CsvEncodingBox->currentIndex() == 1;
  values.ShortMoney = ShortMoneyBox->isChecked();
  // The "(none)" entry carries place -1 and no short name, which reads as an empty string.
  values.MyClub = {MyClubBox->currentData(PlaceRole).toInt(),
                   MyClubBox->currentData(ShortNameRole).toString()};
  values.DefaultColumns = DefaultColumnsBox->isChecked();
  // Ticks are reported even while the list is locked; DefaultColumns tells the caller whether to
  // use them.
  for (int column = 0; column < ColumnCount && column < ColumnList->count(); ++column)
    values.Visible[static_cast<std::size_t>(column)] =
        ColumnList->item(column)->checkState() == Qt::Checked;
  return values;
}

void TPreferencesDialog::FillClubs(const std::vector<TMyClub> &clubs, const TMyClub &chosen) {
  // Entries of an earlier Fill go first, so the dialog can be filled anew each time it is shown.
  MyClubBox->clear();
  MyClubBox->addItem("(none)");
  MyClubBox->setItemData(0, -1, PlaceRole);
  // Item 0 is "(none)", so 0 also means that no club matched. With three clubs and the second one
  // chosen, its item is 2 and current becomes 2; a choice that matches none of them is added as
  // item 4 and selected.
  int current = 0;
  const auto add = [this](const QString &text, const TMyClub &club) {
    MyClubBox->addItem(text);
    const int item = MyClubBox->count() - 1;
    MyClubBox->setItemData(item, club.Place, PlaceRole);
    // Kept apart from the text, since a club from another game has a remark added there that must
    // not come back as part of its name.
    MyClubBox->setItemData(item, club.ShortName, ShortNameRole);
    return item;
  };
  for (const TMyClub &club : clubs) {
    const int item = add(club.ShortName, club);
    if (club == chosen)
      current = item;
  }
  // Chosen in another game: kept until the user chooses otherwise.
  if (chosen.Chosen() && current == 0)
    current = add(chosen.ShortName + " (not in the open game)", chosen);
  MyClubBox->setCurrentIndex(current);
}

void TPreferencesDialog::BrowseGameFolder() {
  BrowseFolder(*GameDirEdit, "Select Game Directory:");
}

void TPreferencesDialog::BrowseSaveFolder() {
  BrowseFolder(*SaveDirEdit, "Select Save Directory:");
}

void TPreferencesDialog::LockColumnList() {
  // Disabling leaves the ticks alone, so they are as before once the list is unlocked.
  ColumnList->setEnabled(!DefaultColumnsBox->isChecked());
}

void TPreferencesDialog::BrowseFolder(QLineEdit &edit, const QString &prompt) {
  const QString folder =
      Dialogs->GetExistingDirectory(this, "Select Directory", edit.text(), prompt);
  if (folder.isEmpty())
    return; // cancelled: the edit keeps its text
  // Qt writes folders with forward slashes: on Windows "D:/Saves" first becomes "D:\Saves" and
  // then gets its separator at the end. Text typed into the edit by hand does not pass through
  // here.
  edit.setText(WithTrailingSeparator(QDir::toNativeSeparators(folder)));
}

} // namespace talvoran
