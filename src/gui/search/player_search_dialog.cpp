// The dialog's controls, their bindings to the criteria, and its handlers.
// The page layouts are in player_search_pages.cpp.
#include "search/player_search_dialog.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "common/ansi_codec.h"
#include "data/database.h"
#include "dialogs/dialog_buttons.h"
#include "search/clamping_spin_box.h"
#include "search/search_preset_row.h"

namespace talvoran {

namespace {

// The selected item, counted only while the combo shows that item's text: a
// typed text that names an item exactly selects it, any other typed text
// selects nothing.
int SelectedIndex(const QComboBox &combo) {
  const QString text = combo.currentText();
  const int current = combo.currentIndex();
  if (current >= 0 && combo.itemText(current) == text)
    return current;
  if (text.isEmpty())
    return NoSelection;
  return combo.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void Select(QComboBox &combo, int index) {
  combo.setCurrentIndex(index);
  if (index < 0)
    combo.clearEditText();
}

template <typename TRecord> const TRecord *SelectedRecord(const QComboBox &combo) {
  const int index = SelectedIndex(combo);
  return index < 0 ? nullptr : combo.itemData(index).value<const TRecord *>();
}

template <typename TRecord> int IndexOfRecord(const QComboBox &combo, const TRecord *record) {
  return record ? combo.findData(QVariant::fromValue(record)) : NoSelection;
}

// Text that is not a whole number (an empty edit, a lone minus sign) reads as
// 0, the lowest value of every ranged spin edit here.
std::int32_t ValueOf(const TClampingSpinBox &edit) {
  return edit.TypedValue().value_or(0);
}

// Fills a choice combo with one item per record, in alphabetical order of the
// texts (records with equal texts keep their container order); nothing is
// selected afterwards and the edit text is empty.
template <typename TRecord, typename TTextOf>
void FillChoices(QComboBox &combo, const TXelContainer<TRecord> &records, TTextOf textOf) {
  const TAnsiCodec codec;
  struct TChoice {
    QString Text;
    const TRecord *Record;
  };
  std::vector<TChoice> choices;
  choices.reserve(static_cast<std::size_t>(records.Count()));
  for (const TRecord &record : records)
    choices.push_back({codec.ToQString(textOf(record)), &record});
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(choices.begin(), choices.end(), [&](const TChoice &a, const TChoice &b) {
    return collator.compare(a.Text, b.Text) < 0;
  });

  combo.clear();
  for (const TChoice &choice : choices)
    combo.addItem(choice.Text, QVariant::fromValue(choice.Record));
  Select(combo, NoSelection);
  // The drop-down list is as wide as its longest text, even where the edit
  // field is narrower.
  QAbstractItemView &view = *combo.view();
  view.setMinimumWidth(view.sizeHintForColumn(0) + view.verticalScrollBar()->sizeHint().width());
}

} // namespace

TPlayerSearchDialog::TPlayerSearchDialog(QWidget *parent) : QDialog(parent) {
  setObjectName("FfrmPSearch");
  setWindowTitle("Player Search");
  // A fixed dialog border with a title and no system menu or window buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);

  // Saved searches, in a row of their own above the pages.
  Presets = new TSearchPresetRow(
      [this] { return Criteria(); },
      [this](const TSearchCriteria &criteria) { ShowCriteria(criteria); }, this);

  Pages = new QTabWidget(this);
  Pages->setObjectName("FpcSearchOptions");
  AddToTabOrder(Pages);
  Pages->addTab(BuildGeneralPage(), "&General");
  Pages->addTab(BuildContractPage(), "&Contract");
  Pages->addTab(BuildAttributePage(0), "Attributes &1");
  Pages->addTab(BuildAttributePage(AttributeCriteria.size() / 2), "Attributes &2");

  const TDialogButtons buttons = MakeDialogButtons(*this);
  OkButton = buttons.OK;
  CancelButton = buttons.Cancel;
  ResetButton = new QPushButton("Reset", this);
  ResetButton->setObjectName("FbtnReset");
  connect(ResetButton, &QPushButton::clicked, this, &TPlayerSearchDialog::ResetCriteria);
  for (QPushButton *button : {OkButton, CancelButton, ResetButton})
    AddToTabOrder(button);

  buttons.Row->addWidget(ResetButton);
  auto *layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize); // not resizable
  layout->addWidget(Presets);
  layout->addWidget(Pages);
  layout->addLayout(buttons.Row);

  for (std::size_t i = 1; i < TabOrder.size(); ++i)
    setTabOrder(TabOrder[i - 1], TabOrder[i]);

  ShowCriteria(TSearchCriteria{});
  Pages->setCurrentIndex(0);
}

void TPlayerSearchDialog::RebuildChoiceLists(const TXelDatabase &database) {
  Presets->SetDatabase(database);
  FillChoices(*NationCombo, database.Nations(),
              [](const TNationRecord &nation) { return nation.ShortName.View(); });
  FillChoices(*BasedCombo, database.Nations(),
              [](const TNationRecord &nation) { return nation.ShortName.View(); });
  FillChoices(*DivisionCombo, database.Divisions(),
              [](const TDivisionRecord &division) { return division.Name.View(); });
}

TSearchCriteria TPlayerSearchDialog::Criteria() const {
  TSearchCriteria criteria;
  criteria.Name = TAnsiCodec().FromQString(NameEdit->text());
  for (const TSpinBinding &binding : SpinEdits)
    binding.Field(criteria) = ValueOf(*binding.Edit);
  for (const TCheckBinding &binding : CheckBoxes)
    criteria.*binding.Field = binding.Box->isChecked();
  for (const TComboBinding &binding : ItemCombos)
    criteria.*binding.Index = SelectedIndex(*binding.Combo);
  criteria.Nation = SelectedRecord<TNationRecord>(*NationCombo);
  criteria.Based = SelectedRecord<TNationRecord>(*BasedCombo);
  criteria.Division = SelectedRecord<TDivisionRecord>(*DivisionCombo);
  return criteria;
}

void TPlayerSearchDialog::ShowCriteria(const TSearchCriteria &shown) {
  // The spin edits' bindings hand out places to write: read through a copy.
  TSearchCriteria criteria = shown;
  const bool showing = std::exchange(ShowingCriteria, true);
  NameEdit->setText(TAnsiCodec().ToQString(criteria.Name));
  for (const TSpinBinding &binding : SpinEdits)
    binding.Edit->setValue(binding.Field(criteria));
  for (const TCheckBinding &binding : CheckBoxes)
    binding.Box->setChecked(criteria.*binding.Field);
  for (const TComboBinding &binding : ItemCombos)
    Select(*binding.Combo, criteria.*binding.Index);
  Select(*NationCombo, IndexOfRecord(*NationCombo, criteria.Nation));
  Select(*BasedCombo, IndexOfRecord(*BasedCombo, criteria.Based));
  Select(*DivisionCombo, IndexOfRecord(*DivisionCombo, criteria.Division));
  ShowingCriteria = showing;
  ControlChanged();
}

void TPlayerSearchDialog::ControlChanged() {
  if (!ShowingCriteria)
    Presets->ControlsChanged();
}

void TPlayerSearchDialog::ResetCriteria() {
  ShowCriteria(TSearchCriteria{});
  AbilityGainBox->setChecked(false);
  AbilityGainEdit->setValue(0);
}

void TPlayerSearchDialog::OfferAbilityGain(bool offered) {
  AbilityGainBox->setVisible(offered);
  AbilityGainEdit->setVisible(offered);
}

std::optional<std::int32_t> TPlayerSearchDialog::MinAbilityGain() const {
  if (AbilityGainBox->isHidden() || !AbilityGainBox->isChecked())
    return std::nullopt;
  return AbilityGainEdit->value();
}

bool TPlayerSearchDialog::eventFilter(QObject *watched, QEvent *event) {
  auto *spinEdit = qobject_cast<QSpinBox *>(watched);
  if (event->type() == QEvent::KeyPress && spinEdit &&
      PressButtonForKey(*spinEdit, static_cast<const QKeyEvent &>(*event)))
    return true;
  return QDialog::eventFilter(watched, event);
}

bool TPlayerSearchDialog::PressButtonForKey(QSpinBox &edit, const QKeyEvent &event) {
  switch (event.key()) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
    edit.interpretText(); // the editing finishes: a number out of range is held to it
    OkButton->click();
    return true;
  case Qt::Key_Escape:
    CancelButton->click();
    return true;
  default:
    return false;
  }
}

QSpinBox *TPlayerSearchDialog::NewSpinEdit(const QString &name, TValueRange range,
                                           TNumberField field) {
  auto *edit = new TClampingSpinBox(this);
  edit->setObjectName(name);
  edit->setRange(range.Lowest, range.Highest);
  edit->installEventFilter(this);
  connect(edit, &QSpinBox::textChanged, this, &TPlayerSearchDialog::ControlChanged);
  SpinEdits.push_back({edit, std::move(field)});
  AddToTabOrder(edit);
  return edit;
}

QCheckBox *TPlayerSearchDialog::NewCheckBox(const QString &name, const QString &caption,
                                            bool TSearchCriteria::*field) {
  auto *box = new QCheckBox(caption, this);
  box->setObjectName(name);
  connect(box, &QCheckBox::toggled, this, &TPlayerSearchDialog::ControlChanged);
  CheckBoxes.push_back({box, field});
  AddToTabOrder(box);
  return box;
}

QComboBox *TPlayerSearchDialog::NewItemCombo(const QString &name,
                                             std::span<const std::string_view> items,
                                             int TSearchCriteria::*field) {
  QComboBox *combo = NewChoiceCombo(name);
  // These lists are fixed, so the combo can be as wide as its longest item.
  combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  for (const std::string_view item : items)
    combo->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
  ItemCombos.push_back({combo, field});
  return combo;
}

QComboBox *TPlayerSearchDialog::NewChoiceCombo(const QString &name) {
  auto *combo = new QComboBox(this);
  combo->setObjectName(name);
  // A drop-down list with an edit field; typing never adds an item.
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  // Wide enough for most nation and division names whatever the list holds,
  // so that loading a saved game never changes the dialog's size.
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo->setMinimumContentsLength(22);
  connect(combo, &QComboBox::currentTextChanged, this, &TPlayerSearchDialog::ControlChanged);
  AddToTabOrder(combo);
  return combo;
}

void TPlayerSearchDialog::AddToTabOrder(QWidget *control) {
  TabOrder.push_back(control);
}

} // namespace talvoran
