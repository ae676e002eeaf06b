// TPlayerSearchDialog: the modal "Player Search" dialog that holds the criteria of a
// player search on four pages (General, Contract, Attributes 1 and 2).
//
// Contract:
// - Every control keeps its value from one showing to the next, and the page
//   last used stays the page shown. Reset puts every control back to its
//   default, which is exactly what a default-constructed TSearchCriteria holds.
// - Criteria() takes a snapshot for the search engine: a spin edit reads as
//   the whole number its text shows, held to its range (so also while the
//   number is still being typed), and as 0 when the text is not a whole
//   number; a combo whose text matches none of its items counts as no
//   selection (no record, NoSelection).
// - Enter (Return or keypad Enter) in any spin edit presses OK, Escape presses
//   Cancel; other keys keep their usual effect.
// - The nation, base nation and division choices point into the database last
//   given to RebuildChoiceLists; rebuild them after every load of it.
// - A row of saved searches (search_preset_row.h) stands above the pages; it
//   hears of every change of a control.
#pragma once

#include <QDialog>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "search/search_criteria.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace talvoran {

class TClampingSpinBox;
class TSearchPresetRow;
class TXelDatabase;

class TPlayerSearchDialog : public QDialog {
  Q_OBJECT

public:
  explicit TPlayerSearchDialog(QWidget *parent = nullptr);

  // Empties the nation, base nation and division combos (items, selection and
  // text) and fills them, sorted by text, with one item per nation and per
  // division of the database, each item carrying its record. Every other
  // control keeps its value.
  void RebuildChoiceLists(const TXelDatabase &database);

  TSearchCriteria Criteria() const;
  // Puts every control to the value criteria holds.
  void ShowCriteria(const TSearchCriteria &criteria);
  // The saved searches above the pages.
  TSearchPresetRow *PresetRow() const { return Presets; }

  // "Min Ability Gain:", shown only while the open game is compared with an
  // earlier save; nullopt when not offered or not ticked. Reset unticks it.
  void OfferAbilityGain(bool offered);
  std::optional<std::int32_t> MinAbilityGain() const;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  // Each control is bound to the criteria value it sets; Criteria() reads
  // through these bindings and Reset writes the defaults back through them.
  using TNumberField = std::function<std::int32_t &(TSearchCriteria &)>;
  struct TSpinBinding {
    TClampingSpinBox *Edit;
    TNumberField Field;
  };
  struct TCheckBinding {
    QCheckBox *Box;
    bool TSearchCriteria::*Field;
  };
  struct TComboBinding {
    QComboBox *Combo;
    int TSearchCriteria::*Index;
  };

  QWidget *BuildGeneralPage();
  QGroupBox *BuildGeneralGroup();
  QGroupBox *BuildPositionsGroup();
  QGroupBox *BuildAbilityGroup();
  QGroupBox *BuildReputationGroup();
  QWidget *BuildContractPage();
  QGroupBox *BuildContractGroup();
  QGroupBox *BuildReleaseClausesGroup();
  QGroupBox *BuildStatusGroup();
  QGroupBox *BuildContractDetailsGroup();
  QWidget *BuildAttributePage(std::size_t firstRow);

  // field: a member pointer or any callable that returns the value's place.
  QSpinBox *NewSpinEdit(const QString &name, TValueRange range, TNumberField field);
  QCheckBox *NewCheckBox(const QString &name, const QString &caption, bool TSearchCriteria::*field);
  QComboBox *NewItemCombo(const QString &name, std::span<const std::string_view> items,
                          int TSearchCriteria::*field);
  QComboBox *NewChoiceCombo(const QString &name);
  void AddToTabOrder(QWidget *control);
  // Every control's change signal: tells the preset row, once for all the
  // changes ShowCriteria makes.
  void ControlChanged();

  // The key-down handler of every spin edit; true when it used the key.
  bool PressButtonForKey(QSpinBox &edit, const QKeyEvent &event);
  void ResetCriteria();

  TSearchPresetRow *Presets = nullptr;
  QTabWidget *Pages = nullptr;
  QLineEdit *NameEdit = nullptr;
  QComboBox *NationCombo = nullptr;
  QComboBox *BasedCombo = nullptr;
  QComboBox *DivisionCombo = nullptr;
  QPushButton *OkButton = nullptr;
  QPushButton *CancelButton = nullptr;
  QPushButton *ResetButton = nullptr;

  std::vector<TSpinBinding> SpinEdits;
  std::vector<TCheckBinding> CheckBoxes;
  std::vector<TComboBinding> ItemCombos;
  std::vector<QWidget *> TabOrder;
  bool ShowingCriteria = false;
  QCheckBox *AbilityGainBox = nullptr;
  QSpinBox *AbilityGainEdit = nullptr;
};

} // namespace talvoran
