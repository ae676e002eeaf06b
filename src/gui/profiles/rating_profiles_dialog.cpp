/*
 * Builds and runs the editor for the library's profiles. Select refills the list, ShowEntry picks
 * a row, and FillEditor puts its profile into the tables, where a class is one row of ClassTable
 * and the column of the same number in WeightTable. The widgets hold the edits: Edited reads a
 * profile back from them and Faults validates it. Filling marks changes made by the code, so that
 * the edit handlers ignore them, and Modified marks edits not yet saved. Changing the entry in the
 * list, New, Import, Use and closing go through SettleEdits first.
 */
#include "profiles/rating_profiles_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <string_view>
#include <utility>

#include "common/design_metrics.h"
#include "profiles/number_delegate.h"
#include "rating/plays_words.h"

#include "export/export_error.h"

namespace talvoran {

namespace {

// The values are column numbers from 0 and have to stay in the order of the header labels given to
// ClassTable.
enum TClassColumn {
  ClassNameColumn,
  ClassCodeColumn,
  ClassPositionsColumn,
  ClassSidesColumn,
  ClassThresholdColumn
};

QPushButton *NewButton(const QString &caption, const char *name, QWidget *parent) {
  auto *button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // Buttons in a dialog are auto-default unless told otherwise, and Enter would then press the
  // focused one instead of the default button.
  button->setAutoDefault(false);
  return button;
}

// A class's positions or sides as the bits of a number, kept in its table
// cell (bit i: field i is listed).
template <std::size_t N> int PlaysBits(const std::array<bool, N> &listed) {
  // Fields 0 and 3 listed give 1 + 8 = 9.
  int bits = 0;
  for (std::size_t i = 0; i < N; ++i)
    if (listed[i])
      bits |= 1 << i;
  return bits;
}

// The reverse of PlaysBits: 9 lists fields 0 and 3 again. Bits from N on are ignored, and 0 lists
// nothing.
template <std::size_t N> std::array<bool, N> PlaysListed(int bits) {
  std::array<bool, N> listed{};
  for (std::size_t i = 0; i < N; ++i)
    listed[i] = (bits & (1 << i)) != 0;
  return listed;
}

QString PlaysText(std::string_view words) {
  // The length is passed along because a string_view need not end in a null character.
  return QString::fromUtf8(words.data(), qsizetype(words.size()));
}

// The cell of a class's positions or sides: their words, separated by commas
// (or none's text), and the bits behind them. It is changed through the lists
// beside the table, never typed.
template <std::size_t N>
QTableWidgetItem *PlaysItem(int bits, const std::array<std::string_view, N> &fieldWords,
                            const QString &none) {
  QStringList words;
  for (std::size_t i = 0; i < N; ++i)
    if (bits & (1 << i))
      words << PlaysText(fieldWords[i]);
  auto *item = new QTableWidgetItem(words.isEmpty() ? none : words.join(", "));
  // Edited and ShowPlays read these bits back; the words in the cell are for display only.
  item->setData(Qt::UserRole, bits);
  item->setToolTip(item->text());
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}

template <std::size_t N>
QListWidget *NewPlaysList(const char *name, const std::array<std::string_view, N> &fieldWords,
                          QWidget *parent) {
  auto *list = new QListWidget(parent);
  list->setObjectName(name);
  // The entries follow the order of the fields, so row i of the list stands for bit i in
  // TickedBits and TickBits.
  for (const std::string_view words : fieldWords) {
    auto *item = new QListWidgetItem(PlaysText(words), list);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  // As wide as its longest entry, as high as a few: it scrolls in a small
  // dialog.
  list->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  // Leaves room for the scroll bar beside the longest entry: a text of 90 pixels, a frame of 1 and
  // a bar of 16 make 108.
  list->setFixedWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() +
                      list->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  list->setMinimumHeight(list->sizeHintForRow(0) * 3 + 2 * list->frameWidth());
  return list;
}

// The list needs at least N entries, because item(i) is null past the last one and is used
// untested.
template <std::size_t N> int TickedBits(const QListWidget &list) {
  int bits = 0;
  for (int i = 0; i < static_cast<int>(N); ++i)
    if (list.item(i)->checkState() == Qt::Checked)
      bits |= 1 << i;
  return bits;
}

// A tick that changes raises itemChanged, so the caller sets Filling first or the ticks would be
// taken as the user's edits.
void TickBits(QListWidget &list, int bits) {
  for (int i = 0; i < list.count(); ++i)
    list.item(i)->setCheckState(bits & (1 << i) ? Qt::Checked : Qt::Unchecked);
}

constexpr auto ThresholdText =
    "Threshold: how good (1 to 20) a player must be at a ticked position, and at a ticked side "
    "when any is ticked, to play the class. The game counts 15 or more as playing a position.";

QTableWidgetItem *IntItem(int value) {
  auto *item = new QTableWidgetItem;
  // Stored as a number, not as text, so that the cell's editor and Edited get an int.
  item->setData(Qt::EditRole, value);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

} // namespace

// The widgets are built first and the signals connected next; Select comes last because it fills
// all the widgets and relies on the members set before it.
TRatingProfilesDialog::TRatingProfilesDialog(TRatingProfileLibrary &library,
                                             TDialogService &dialogs, QWidget *parent)
    : QDialog(parent), Library(library), Dialogs(dialogs) {
  setObjectName("FfrmRatingProfiles");
  setWindowTitle("Rating Profiles");

  ProfileList = new QListWidget(this);
  ProfileList->setObjectName("FlstProfiles");
  auto *newButton = NewButton("&New", "FbtnNew", this);
  auto *importButton = NewButton("&Import...", "FbtnImport", this);
  auto *exportButton = NewButton("&Export...", "FbtnExport", this);
  DeleteButton = NewButton("&Delete", "FbtnDelete", this);
  auto *listButtons = new QGridLayout;
  listButtons->addWidget(newButton, 0, 0);
  listButtons->addWidget(DeleteButton, 0, 1);
  listButtons->addWidget(importButton, 1, 0);
  listButtons->addWidget(exportButton, 1, 1);
  auto *left = new QVBoxLayout;
  left->addWidget(new QLabel("Profiles:", this));
  left->addWidget(ProfileList, 1);
  left->addLayout(listButtons);

  NameEdit = new QLineEdit(this);
  NameEdit->setObjectName("FedProfileName");
  auto *nameRow = new QHBoxLayout;
  nameRow->addWidget(new QLabel("Name:", this));
  nameRow->addWidget(NameEdit, 1);

  // The table starts without rows; AddClassColumn adds one for each class.
  ClassTable = new QTableWidget(0, 5, this);
  ClassTable->setObjectName("FtblClasses");
  ClassTable->setHorizontalHeaderLabels({"Class", "Code", "Positions", "Sides", "Threshold"});
  ClassTable->horizontalHeaderItem(ClassThresholdColumn)->setToolTip(ThresholdText);
  ClassTable->horizontalHeaderItem(ClassPositionsColumn)
      ->setToolTip("Ticked in the list of positions beside the table");
  ClassTable->horizontalHeaderItem(ClassSidesColumn)
      ->setToolTip("Ticked in the list of sides beside the table; none ticked: any side");
  // One line a row: the positions column takes the room left, the others
  // what their texts need.
  ClassTable->setWordWrap(false);
  ClassTable->setSelectionMode(QAbstractItemView::SingleSelection);
  ClassTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // This has to follow the call above, which sets the mode of all sections and would undo the
  // stretch.
  ClassTable->horizontalHeader()->setSectionResizeMode(ClassPositionsColumn, QHeaderView::Stretch);
  ClassTable->verticalHeader()->setVisible(false);
  ClassTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

  // In a small dialog the classes' names and codes stay in view.
  ClassTable->setMinimumWidth(DesignPixels(160, fontMetrics()));
  // A view does not own its delegate, so the dialog is made its parent and deletes it.
  ClassTable->setItemDelegateForColumn(ClassThresholdColumn,
                                       new TNumberDelegate(MinThreshold, MaxThreshold, this));
  PositionList = NewPlaysList("FlstPositions", PositionFieldWords, this);
  SideList = NewPlaysList("FlstSides", SideFieldWords, this);
  // The label is the list's buddy, so a shortcut letter in the caption moves the focus to the
  // list.
  const auto listColumn = [this](const QString &caption, QListWidget *list) {
    auto *column = new QVBoxLayout;
    auto *label = new QLabel(caption, this);
    label->setBuddy(list);
    column->addWidget(label);
    column->addWidget(list, 1);
    return column;
  };
  auto *classRow = new QHBoxLayout;
  classRow->addWidget(ClassTable, 1);
  classRow->addLayout(listColumn("&Positions:", PositionList));
  classRow->addLayout(listColumn("Sides:", SideList));
  AddClassButton = NewButton("&Add Class", "FbtnAddClass", this);
  RemoveClassButton = NewButton("&Remove Class", "FbtnRemoveClass", this);
  ResetButton = NewButton("Reset to Default &Values", "FbtnReset", this);
  auto *classButtons = new QHBoxLayout;
  classButtons->addWidget(AddClassButton);
  classButtons->addWidget(RemoveClassButton);
  classButtons->addStretch(1);
  classButtons->addWidget(ResetButton);
  auto *thresholdLabel = new QLabel(ThresholdText, this);
  thresholdLabel->setObjectName("FlblThreshold");
  thresholdLabel->setWordWrap(true);
  // The dialog's smallest size does not follow a wrapped label's height: the
  // three lines it needs then are kept.
  thresholdLabel->setMinimumHeight(3 * fontMetrics().lineSpacing());
  thresholdLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // One row for each input and no columns yet; each class brings its own column.
  WeightTable = new QTableWidget(InputCount, 0, this);
  WeightTable->setObjectName("FtblWeights");
  QStringList inputs;
  for (const TInputInfo &input : InputTable)
    inputs << QString::fromStdString(InputWords(input.Input));
  WeightTable->setVerticalHeaderLabels(inputs);
  // One delegate serves all the cells, since each weight has the same range.
  auto *weightDelegate = new TNumberDelegate(0, MaxWeight, this);
  WeightTable->setItemDelegate(weightDelegate);
  // Room for the editor's four digits beside its buttons while a weight is
  // typed.
  WeightTable->horizontalHeader()->setDefaultSectionSize(
      std::max(fontMetrics().horizontalAdvance("00000"), weightDelegate->EditorWidth(*this) + 2));
  WeightTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  // However small the dialog, the tables show a few rows: room for the
  // header, four rows and a scroll bar, each about a row high.
  for (QTableWidget *table : {ClassTable, WeightTable})
    table->setMinimumHeight(6 * table->verticalHeader()->defaultSectionSize() +
                            2 * table->frameWidth());

  FaultLabel = new QLabel(this);
  FaultLabel->setObjectName("FlblFaults");
  FaultLabel->setWordWrap(true);
  FaultLabel->setTextFormat(Qt::PlainText);
  SaveButton = NewButton("&Save", "FbtnSave", this);
  auto *saveRow = new QHBoxLayout;
  saveRow->addWidget(FaultLabel, 1);
  saveRow->addWidget(SaveButton, 0, Qt::AlignTop);

  auto *right = new QVBoxLayout;
  right->addLayout(nameRow);
  right->addLayout(classRow, 2);
  right->addLayout(classButtons);
  right->addWidget(thresholdLabel);
  right->addWidget(new QLabel("Weights (0 to 1000; an input weighted 0 does not count):", this));
  right->addWidget(WeightTable, 3);
  right->addLayout(saveRow);

  auto *useButton = NewButton("&Use", "FbtnUse", this);
  // Enter presses Use; NewButton has switched off auto-default for the others.
  useButton->setDefault(true);
  auto *closeButton = NewButton("&Close", "FbtnClose", this);
  auto *bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(useButton);
  bottom->addWidget(closeButton);

  auto *columns = new QHBoxLayout;
  columns->addLayout(left, 1);
  columns->addLayout(right, 3);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addLayout(bottom);

  connect(ProfileList, &QListWidget::currentRowChanged, this, [this](int row) {
    // Three changes need no answer: no current row, a row set by the code, and a return to the
    // entry already in the editor.
    if (row < 0 || Filling || row == ShownRow)
      return;
    // Without edits there is nothing to ask, so the entry is shown at once.
    if (!Editable || !Modified) {
      ShowEntry(row);
      return;
    }
    // Asked once the click that chose the entry is handled: the list view
    // selects the clicked item after this signal, and saving reads the list
    // again (so the entry is found again by its file).
    QTimer::singleShot(0, this, [this, file = Library.Entry(row).File] {
      if (SettleEdits()) {
        // An entry whose file can no longer be found gives -1, and the built-in profile is shown
        // instead.
        ShowEntry(std::max(0, Library.FindFile(file)));
        return;
      }
      Filling = true; // back to the entry whose edits stay in the editor
      ProfileList->setCurrentRow(ShownRow);
      Filling = false;
    });
  });
  connect(newButton, &QPushButton::clicked, this, &TRatingProfilesDialog::NewProfile);
  connect(importButton, &QPushButton::clicked, this, &TRatingProfilesDialog::ImportProfile);
  connect(exportButton, &QPushButton::clicked, this, &TRatingProfilesDialog::ExportProfile);
  connect(DeleteButton, &QPushButton::clicked, this, &TRatingProfilesDialog::DeleteProfile);
  connect(SaveButton, &QPushButton::clicked, this, &TRatingProfilesDialog::SaveProfile);
  connect(ResetButton, &QPushButton::clicked, this, &TRatingProfilesDialog::ResetToDefault);
  connect(AddClassButton, &QPushButton::clicked, this, &TRatingProfilesDialog::AddClass);
  connect(RemoveClassButton, &QPushButton::clicked, this, &TRatingProfilesDialog::RemoveClass);
  connect(useButton, &QPushButton::clicked, this, [this] {
    if (!SettleEdits())
      return;
    // Read after SettleEdits, because a save refills the list and may leave the profile at another
    // index.
    ChosenIndex = Selected();
    accept();
  });
  connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
  // The common handler for typed changes. Each one validates the whole profile again, so the fault
  // text and the Save button follow the typing.
  const auto edited = [this] {
    if (Filling)
      return;
    Modified = true;
    UpdateFaults();
  };
  // textEdited is raised by typing but not by setText, so filling the editor does not count as an
  // edit.
  connect(NameEdit, &QLineEdit::textEdited, this, edited);
  connect(WeightTable, &QTableWidget::itemChanged, this, edited);
  connect(ClassTable, &QTableWidget::currentCellChanged, this, [this](int row) { ShowPlays(row); });
  for (QListWidget *list : {PositionList, SideList})
    connect(list, &QListWidget::itemChanged, this, [this] {
      // Ticks set by ShowPlays only mirror the table and must not be written back to it.
      if (!Filling)
        TakePlays();
    });
  connect(ClassTable, &QTableWidget::itemChanged, this, [this, edited](QTableWidgetItem *item) {
    // The weight columns are headed by the class codes.
    if (!Filling && item->column() == ClassCodeColumn)
      WeightTable->setHorizontalHeaderItem(item->row(), new QTableWidgetItem(item->text()));
    edited();
  });
  Select(0);
}

QSize TRatingProfilesDialog::sizeHint() const {
  // Room for the seven built-in classes side by side, long position lists
  // and a good part of the weights, but never more than the screen holds.
  // The dialog can be made as small as its parts allow, the tables then
  // scrolling.
  QSize room(DesignPixels(900, fontMetrics()), DesignPixels(600, fontMetrics()));
  // The size is cut to 95 percent of the free screen area: 1000 by 600 allows at most 950 by 570.
  if (const QScreen *screen = this->screen())
    room = room.boundedTo(screen->availableSize() * 0.95);
  return room.expandedTo(minimumSizeHint());
}

void TRatingProfilesDialog::Select(int index) {
  // Clearing and refilling the list moves its current row, and the handler of that signal must not
  // act on a half-filled list.
  Filling = true;
  ProfileList->clear();
  for (const auto &entry : Library.Entries()) {
    const QString name = QString::fromStdString(entry.Profile.Name);
    ProfileList->addItem(entry.BuiltIn() ? name + " (built-in)" : name);
  }
  Filling = false;
  // The library has at least its built-in entry, so the range is never empty. With three entries,
  // -1 becomes 0 and 7 becomes 2.
  ShowEntry(std::clamp(index, 0, ProfileList->count() - 1));
}

void TRatingProfilesDialog::ShowEntry(int row) {
  Filling = true;
  ProfileList->setCurrentRow(row);
  Filling = false;
  // ShownRow is the entry in the editor. It differs from the list's current row after a click on
  // another entry, until the question about unsaved edits is answered.
  ShownRow = row;
  const auto &entry = Library.Entry(row);
  FillEditor(entry.Profile, !entry.BuiltIn());
}

// Returns true when the caller may replace the editor's contents: nothing was edited, the edits
// were saved, or the user gave them up. On false the caller has to stop and leave the editor as it
// is.
bool TRatingProfilesDialog::SettleEdits() {
  if (!Editable || !Modified)
    return true;
  const QString name = ProfileList->item(ShownRow)->text();
  switch (
      Dialogs.AskToSave(this, "Rating Profiles",
                        "The rating profile \"" + name + "\" has changes that are not saved.")) {
  case QMessageBox::Save:
    // Checked here so that the user is told why; SaveProfile returns without a word when there are
    // faults.
    if (!Faults().empty()) {
      Dialogs.ShowMessage(this, QMessageBox::Warning, "Rating Profiles",
                          "The changes cannot be saved while the profile has errors; they are "
                          "listed under the editor.");
      return false;
    }
    SaveProfile();
    // A successful save shows the stored entry, and FillEditor clears Modified on the way. After a
    // failed write Modified is still set, so this returns false.
    return !Modified;
  case QMessageBox::Discard:
    // Only the mark is cleared; the discarded text stays in the widgets until the caller shows an
    // entry or closes the dialog.
    Modified = false;
    return true;
  default:
    return false;
  }
}

// Both accept and reject end here, so Close and Escape ask about unsaved edits too. Returning
// without the base call keeps the dialog open.
void TRatingProfilesDialog::done(int result) {
  // "Use" has settled the edits already.
  if (result == QDialog::Rejected && !SettleEdits())
    return;
  QDialog::done(result);
}

int TRatingProfilesDialog::Selected() const {
  return ProfileList->currentRow();
}

// Callers set Filling first. Each setItem raises itemChanged, and the edit handler would read the
// profile back through Edited, which needs all weight cells of the class to exist.
void TRatingProfilesDialog::AddClassColumn(const TRatingClass &cls) {
  // The row count before the insert is the number of the new row and of the new weight column, so
  // the two tables stay in step.
  const int row = ClassTable->rowCount();
  ClassTable->insertRow(row);
  ClassTable->setItem(row, ClassNameColumn, new QTableWidgetItem(QString::fromStdString(cls.Name)));
  ClassTable->setItem(row, ClassCodeColumn, new QTableWidgetItem(QString::fromStdString(cls.Code)));
  ClassTable->setItem(row, ClassPositionsColumn,
                      PlaysItem(PlaysBits(cls.Plays.Positions), PositionFieldWords, QString()));
  ClassTable->setItem(row, ClassSidesColumn,
                      PlaysItem(PlaysBits(cls.Plays.Sides), SideFieldWords, "Any"));
  ClassTable->setItem(row, ClassThresholdColumn, IntItem(cls.Plays.Threshold));

  WeightTable->insertColumn(row);
  WeightTable->setHorizontalHeaderItem(row, new QTableWidgetItem(QString::fromStdString(cls.Code)));
  for (int input = 0; input < InputCount; ++input)
    WeightTable->setItem(input, row, IntItem(cls.Weights[static_cast<std::size_t>(input)]));
}

void TRatingProfilesDialog::FillEditor(const TRatingProfile &profile, bool editable) {
  // Stays set until both tables are complete, so that no handler validates a half-filled profile
  // or marks it as edited.
  Filling = true;
  Editable = editable;
  Modified = false;
  NameEdit->setText(QString::fromStdString(profile.Name));
  ClassTable->setRowCount(0);
  WeightTable->setColumnCount(0);
  for (const TRatingClass &cls : profile.Classes)
    AddClassColumn(cls);
  ClassTable->resizeColumnToContents(ClassNameColumn);
  const auto triggers =
      editable ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers;
  ClassTable->setEditTriggers(triggers);
  WeightTable->setEditTriggers(triggers);
  NameEdit->setReadOnly(!editable);
  for (QPushButton *button : {AddClassButton, RemoveClassButton, ResetButton, DeleteButton})
    button->setEnabled(editable);
  // A profile without classes gets no current cell; otherwise its first class is selected.
  ClassTable->setCurrentCell(ClassTable->rowCount() > 0 ? 0 : -1, ClassNameColumn);
  Filling = false;
  // Called directly because a profile without classes may raise no change of the current cell, and
  // the tick lists still have to be cleared and disabled.
  ShowPlays(ClassTable->currentRow());
  UpdateFaults();
}

void TRatingProfilesDialog::ShowPlays(int row) {
  // The old value is put back at the end instead of false, because this also runs inside
  // FillEditor, where Filling has to stay set.
  const bool filling = std::exchange(Filling, true);
  const auto bits = [this, row](int column) {
    // Without a current class all ticks are cleared, and the lists are disabled below.
    return row < 0 ? 0 : ClassTable->item(row, column)->data(Qt::UserRole).toInt();
  };
  TickBits(*PositionList, bits(ClassPositionsColumn));
  TickBits(*SideList, bits(ClassSidesColumn));
  for (QListWidget *list : {PositionList, SideList})
    list->setEnabled(Editable && row >= 0);
  Filling = filling;
}

void TRatingProfilesDialog::TakePlays() {
  // The ticks belong to the current class, so without one there is nowhere to put them.
  const int row = ClassTable->currentRow();
  if (row < 0 || !Editable)
    return;
  // Each setItem is an edit of the class (itemChanged).
  ClassTable->setItem(
      row, ClassPositionsColumn,
      PlaysItem(TickedBits<PositionCount>(*PositionList), PositionFieldWords, QString()));
  // Both cells are written whichever list changed; setItem replaces the old item and deletes it.
  ClassTable->setItem(row, ClassSidesColumn,
                      PlaysItem(TickedBits<SideCount>(*SideList), SideFieldWords, "Any"));
}

TRatingProfile TRatingProfilesDialog::Edited() const {
  TRatingProfile profile;
  profile.Name = NameEdit->text().toStdString();
  for (int row = 0; row < ClassTable->rowCount(); ++row) {
    TRatingClass cls;
    // A missing cell gives an empty QVariant, which reads as empty text or 0.
    const auto cell = [&](int column, int role) {
      const QTableWidgetItem *item = ClassTable->item(row, column);
      return item ? item->data(role) : QVariant();
    };
    cls.Name = cell(ClassNameColumn, Qt::DisplayRole).toString().toStdString();
    cls.Code = cell(ClassCodeColumn, Qt::DisplayRole).toString().toStdString();
    cls.Plays.Positions =
        PlaysListed<PositionCount>(cell(ClassPositionsColumn, Qt::UserRole).toInt());
    cls.Plays.Sides = PlaysListed<SideCount>(cell(ClassSidesColumn, Qt::UserRole).toInt());
    cls.Plays.Threshold = cell(ClassThresholdColumn, Qt::EditRole).toInt();
    // The class in this row of ClassTable has its weights in the WeightTable column of the same
    // number.
    for (int input = 0; input < InputCount; ++input)
      cls.Weights[static_cast<std::size_t>(input)] =
          WeightTable->item(input, row)->data(Qt::EditRole).toInt();
    profile.Classes.push_back(std::move(cls));
  }
  return profile;
}

// Reads and validates the widgets anew on every call, so the answer fits what is in the editor
// now.
std::vector<std::string> TRatingProfilesDialog::Faults() const {
  std::vector<std::string> faults;
  for (const TProfileFault &fault : ValidateProfile(Edited()))
    faults.push_back(fault.Text());
  return faults;
}

void TRatingProfilesDialog::UpdateFaults() {
  const std::vector<std::string> faults = Faults();
  QStringList lines;
  for (const std::string &fault : faults)
    lines << QString::fromStdString(fault);
  if (!Editable)
    FaultLabel->setText("The built-in profile cannot be changed: New makes a copy to edit.");
  else
    FaultLabel->setText(lines.isEmpty() ? QString("No errors.") : lines.join('\n'));
  // Save needs all three: a user's profile, something changed, and no faults. A profile just
  // loaded therefore has the button disabled.
  SaveButton->setEnabled(Editable && Modified && faults.empty());
}

void TRatingProfilesDialog::NewProfile() {
  if (!SettleEdits())
    return;
  // Taken as a copy, because Store reloads the library and replaces its entries. Without a
  // selected row the built-in profile is copied.
  TRatingProfile copy = Library.Entry(std::max(Selected(), 0)).Profile;
  // "Wide" gives "Wide copy", and when that is taken, "Wide copy 2".
  copy.Name = Library.UniqueName(copy.Name + " copy");
  try {
    // A failed write throws before Select runs, so the list and the editor stay as they were.
    Select(Library.Store(copy));
  } catch (const TExportError &error) {
    Dialogs.ShowMessage(this, QMessageBox::Critical, "Rating Profiles", error.what());
  }
}

void TRatingProfilesDialog::ImportProfile() {
  if (!SettleEdits())
    return;
  const QString path =
      Dialogs.GetOpenFileName(this, "Import a Rating Profile", {}, "Rating Profile (*.json)");
  if (path.isEmpty())
    return;
  QString reason;
  try {
    // An unreadable file comes back as -1 with its reason and a failed write as an exception; both
    // end in the message below.
    const int index = Library.Import(path, reason);
    if (index >= 0) {
      Select(index);
      return;
    }
  } catch (const TExportError &error) {
    reason = error.what();
  }
  Dialogs.ShowMessage(this, QMessageBox::Critical, "Rating Profiles", reason);
}

void TRatingProfilesDialog::ExportProfile() {
  const int index = Selected();
  if (index < 0)
    return;
  const QString path =
      Dialogs.GetSaveFileName(this, "Export a Rating Profile", {}, "Rating Profile (*.json)");
  if (path.isEmpty())
    return;
  try {
    // Writes the entry as the library holds it; edits still in the editor are not part of the
    // exported file.
    Library.Export(index, path);
  } catch (const TExportError &error) {
    Dialogs.ShowMessage(this, QMessageBox::Critical, "Rating Profiles", error.what());
  }
}

void TRatingProfilesDialog::DeleteProfile() {
  const int index = Selected();
  if (index < 0 || Library.Entry(index).BuiltIn())
    return;
  const TRatingProfileLibrary::TEntry &entry = Library.Entry(index);
  // Named as the user named it: the file's name is the program's business.
  if (!Dialogs.Ask(this, "Rating Profiles",
                   "Delete the rating profile \"" + QString::fromStdString(entry.Profile.Name) +
                       "\"?"))
    return;
  // Remove reloads the library, so the reference entry must not be used after this call.
  Library.Remove(index);
  // Shows the entry before the deleted one. The built-in entry was refused above, so index is at
  // least 1 and the result at least 0.
  Select(index - 1);
}

void TRatingProfilesDialog::SaveProfile() {
  if (!Faults().empty())
    return;
  try {
    // The entry shown, not the one selected: a click on another entry saves
    // the edits before it shows that one.
    Select(Library.Store(Edited(), ShownRow));
  } catch (const TExportError &error) {
    Dialogs.ShowMessage(this, QMessageBox::Critical, "Rating Profiles", error.what());
  }
}

void TRatingProfilesDialog::ResetToDefault() {
  TRatingProfile profile = DefaultProfile();
  // Only the classes and weights go back to the defaults; the name in the editor is kept.
  profile.Name = NameEdit->text().toStdString();
  FillEditor(profile, Editable);
  // FillEditor has cleared Modified and updated the Save button for an unedited profile, so both
  // are done again.
  Modified = true;
  UpdateFaults();
}

void TRatingProfilesDialog::AddClass() {
  TRatingClass cls;
  cls.Name = "New class";
  // With three classes in the table the new one gets the code "N4".
  cls.Code = "N" + std::to_string(ClassTable->rowCount() + 1);
  Filling = true;
  AddClassColumn(cls);
  Filling = false;
  // Selected, so that its positions are ticked next.
  ClassTable->setCurrentCell(ClassTable->rowCount() - 1, ClassNameColumn);
  // Filling kept the edit handler quiet while the class was added, so the change is marked and
  // validated here.
  Modified = true;
  UpdateFaults();
}

void TRatingProfilesDialog::RemoveClass() {
  // Without a current row the last class is removed; an empty table gives -1 and nothing happens.
  const int row =
      ClassTable->currentRow() >= 0 ? ClassTable->currentRow() : ClassTable->rowCount() - 1;
  if (row < 0)
    return;
  // Row and column go together: removing class 1 of four moves classes 2 and 3 down by one in both
  // tables, so each keeps its own weights.
  ClassTable->removeRow(row);
  WeightTable->removeColumn(row);
  // Removing a row or column raises no itemChanged, so the edit is marked here.
  Modified = true;
  UpdateFaults();
}

} // namespace talvoran
