// The four pages of the player search dialog. Controls are created in tab
// order: within a group box from top to bottom, the left column before the
// right one.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/ascii_text.h"
#include "search/player_search_dialog.h"

namespace talvoran {

namespace {

// Made without a parent: the label gets one, and with it an owner, when its layout belongs to a
// widget.
QLabel *Dash() {
  return new QLabel("-");
}

QGroupBox *NewGroup(const char *name, const QString &caption) {
  auto *box = new QGroupBox(caption);
  box->setObjectName(name);
  return box;
}

// A minimum spin edit, a "-" and a maximum spin edit side by side. (Create
// the two edits in separate statements: the order of creation is the tab
// order, and argument evaluation order is unspecified.)
QHBoxLayout *RangeRow(QSpinBox *min, QSpinBox *max) {
  auto *row = new QHBoxLayout;
  // NewSpinEdit makes the edits children of the dialog; they move to the group box once the caller
  // adds this row to the box's grid. Equal stretch factors split the spare width between them, and
  // the dash gets none.
  row->addWidget(min, 1);
  row->addWidget(Dash());
  row->addWidget(max, 1);
  return row;
}

// Two group boxes above each other, pushed to the top of their column.
QVBoxLayout *Column(QGroupBox *upper, QGroupBox *lower) {
  auto *column = new QVBoxLayout;
  column->addWidget(upper);
  column->addWidget(lower);
  column->addStretch();
  return column;
}

// Takes over both column layouts, and through them the group boxes, which have no parent until
// then. The page itself is parentless until the constructor's addTab.
QWidget *NewPage(const char *name, QLayout *left, QLayout *right) {
  auto *page = new QWidget;
  page->setObjectName(name);
  auto *layout = new QHBoxLayout(page);
  layout->addLayout(left);
  layout->addLayout(right);
  return page;
}

} // namespace

QWidget *TPlayerSearchDialog::BuildGeneralPage() {
  // Creating a group also enters its controls in TabOrder, so the groups are built in separate
  // statements. Built inside the NewPage call, their order would be left to the compiler.
  QGroupBox *general = BuildGeneralGroup();
  QGroupBox *positions = BuildPositionsGroup();
  QGroupBox *ability = BuildAbilityGroup();
  QGroupBox *reputation = BuildReputationGroup();
  return NewPage("FtsGeneral", Column(general, positions), Column(ability, reputation));
}

QGroupBox *TPlayerSearchDialog::BuildGeneralGroup() {
  QGroupBox *box = NewGroup("FgbGeneral", "G&eneral:");
  auto *grid = new QGridLayout(box);

  // The name is in none of the binding lists: Criteria() and ShowCriteria() handle it by hand, so
  // its change signal and its tab place are set up by hand here too.
  NameEdit = new QLineEdit(this);
  NameEdit->setObjectName("FedName");
  connect(NameEdit, &QLineEdit::textChanged, this, &TPlayerSearchDialog::ControlChanged);
  // This only notes the edit in a list. The constructor links the neighbours after all pages are
  // in the dialog, since setTabOrder needs both widgets in the same window.
  AddToTabOrder(NameEdit);
  grid->addWidget(new QLabel("Name:"), 0, 0);
  grid->addWidget(NameEdit, 0, 1);

  grid->addWidget(new QLabel("Age:"), 1, 0);
  QSpinBox *minAge = NewSpinEdit("FspeMinAge", AgeRange, &TSearchCriteria::MinAge);
  QSpinBox *maxAge = NewSpinEdit("FspeMaxAge", AgeRange, &TSearchCriteria::MaxAge);
  grid->addLayout(RangeRow(minAge, maxAge), 1, 1);

  // Stays empty until RebuildChoiceLists fills it. Its items carry record pointers, not fixed
  // indexes, so this combo, like BasedCombo and DivisionCombo, is read through its own member and
  // not through ItemCombos.
  NationCombo = NewChoiceCombo("FcmbNation");
  grid->addWidget(new QLabel("Nation:"), 2, 0);
  grid->addWidget(NationCombo, 2, 1);

  QCheckBox *euNational =
      NewCheckBox("FcbEUNational", "EU National:", &TSearchCriteria::EUNational);
  euNational->setLayoutDirection(Qt::RightToLeft); // the caption left of the box
  // A layout mirrors AlignLeft for a right-to-left widget, which the box has just become.
  // AlignAbsolute keeps it at the left edge all the same.
  grid->addWidget(euNational, 3, 0, 1, 2, Qt::AlignLeft | Qt::AlignAbsolute);

  BasedCombo = NewChoiceCombo("FcmbBased");
  grid->addWidget(new QLabel("Based:"), 4, 0);
  grid->addWidget(BasedCombo, 4, 1);

  DivisionCombo = NewChoiceCombo("FcmbDivision");
  grid->addWidget(new QLabel("Division:"), 5, 0);
  grid->addWidget(DivisionCombo, 5, 1);
  return box;
}

QGroupBox *TPlayerSearchDialog::BuildPositionsGroup() {
  QGroupBox *box = NewGroup("FgbPositions", "&Positions");
  auto *grid = new QGridLayout(box);
  // Where each box stands, in tab order; row 4 is the gap between the main
  // positions and the special roles.
  struct TPlace {
    // Must equal the FieldName of an entry in PositionCriteria; that entry supplies the caption
    // and the criteria field.
    std::string_view FieldName;
    int Row;
    int Column;
  };
  static constexpr TPlace Places[] = {
      {"Goalkeeper", 0, 0},
      {"Defender", 1, 0},
      {"Midfielder", 2, 0},
      {"Attacker", 3, 0},
      {"Sweeper", 5, 0},
      {"DefensiveMidfielder", 6, 0},
      {"AttackingMidfielder", 7, 0},
      {"LeftSide", 0, 1},
      {"Central", 1, 1},
      {"RightSide", 2, 1},
      {"WingBack", 5, 1},
      {"FreeRole", 6, 1},
  };
  // The outer loop runs over Places, so tab order follows this table and not the order of
  // PositionCriteria. For example, "DefensiveMidfielder" becomes the box "FcbDefensiveMidfielder"
  // in row 6, column 0. A position has a box only if both tables name it.
  for (const TPlace &place : Places)
    for (const TPositionCriterion &position : PositionCriteria)
      if (position.FieldName == place.FieldName)
        grid->addWidget(NewCheckBox("Fcb" + AsciiText(position.FieldName),
                                    AsciiText(position.Caption), position.Checked),
                        place.Row, place.Column);
  // Without a minimum height the empty row would collapse.
  grid->setRowMinimumHeight(4, 6);
  return box;
}

QGroupBox *TPlayerSearchDialog::BuildAbilityGroup() {
  QGroupBox *box = NewGroup("FgbAbility", "&Ability:");
  auto *grid = new QGridLayout(box);
  // Name is the middle of the object names: "ScoutRating" gives "FspeScoutRatingMin" and
  // "FspeScoutRatingMax".
  struct TRow {
    const char *Caption;
    const char *Name;
    TValueRange Range;
    std::int32_t TSearchCriteria::*Min;
    std::int32_t TSearchCriteria::*Max;
  };
  static constexpr TRow Rows[] = {
      {"Ability:", "Ability", AbilityRange, &TSearchCriteria::AbilityMin,
       &TSearchCriteria::AbilityMax},
      {"Potential Ability:", "PotentialAbility", AbilityRange,
       &TSearchCriteria::PotentialAbilityMin, &TSearchCriteria::PotentialAbilityMax},
      {"Scout Rating:", "ScoutRating", ScoutRatingRange, &TSearchCriteria::ScoutRatingMin,
       &TSearchCriteria::ScoutRatingMax},
  };
  int line = 0;
  for (const TRow &row : Rows) {
    const QString name = row.Name;
    grid->addWidget(new QLabel(row.Caption), line, 0);
    // The edits go straight into the grid, not into a RangeRow, so that they line up from row to
    // row. The minimum is created in an earlier statement than the maximum, which puts it first in
    // tab order.
    grid->addWidget(NewSpinEdit("Fspe" + name + "Min", row.Range, row.Min), line, 1);
    grid->addWidget(Dash(), line, 2);
    grid->addWidget(NewSpinEdit("Fspe" + name + "Max", row.Range, row.Max), line, 3);
    ++line;
  }
  // Not a criterion of the search itself: it filters the results by the
  // comparison with an earlier save.
  AbilityGainBox = new QCheckBox("Min Ability Gain:", this);
  AbilityGainBox->setObjectName("FcbMinAbilityGain");
  // A plain QSpinBox, made without NewSpinEdit, to stay out of SpinEdits: Criteria() does not read
  // it and its changes do not reach the preset row. ResetCriteria() therefore clears it
  // separately.
  AbilityGainEdit = new QSpinBox(this);
  AbilityGainEdit->setObjectName("FspeMinAbilityGain");
  // A gain is a difference and can be negative, so the range reaches as far below 0 as above it.
  AbilityGainEdit->setRange(-AbilityRange.Highest, AbilityRange.Highest);
  // Gives this edit the same Enter and Escape handling as the bound ones; the filter accepts any
  // QSpinBox.
  AbilityGainEdit->installEventFilter(this);
  AddToTabOrder(AbilityGainBox);
  AddToTabOrder(AbilityGainEdit);
  grid->addWidget(AbilityGainBox, line, 0);
  grid->addWidget(AbilityGainEdit, line, 1);
  // Hidden until OfferAbilityGain(true). MinAbilityGain() asks isHidden(), which reports this
  // explicit state, and not isVisible(), which would also be false once the dialog has closed or
  // another page is in front.
  AbilityGainBox->hide();
  AbilityGainEdit->hide();
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  return box;
}

QGroupBox *TPlayerSearchDialog::BuildReputationGroup() {
  QGroupBox *box = NewGroup("FgbReputation", "&Reputation:");
  auto *column = new QVBoxLayout(box);
  // Holds no range, unlike the ability rows, because the four blocks share ReputationRange.
  struct TBlock {
    const char *Caption;
    const char *Name;
    std::int32_t TSearchCriteria::*Min;
    std::int32_t TSearchCriteria::*Max;
  };
  static constexpr TBlock Blocks[] = {
      {"Home Reputation:", "HomeReputation", &TSearchCriteria::HomeReputationMin,
       &TSearchCriteria::HomeReputationMax},
      {"Current Reputation:", "CurrentReputation", &TSearchCriteria::CurrentReputationMin,
       &TSearchCriteria::CurrentReputationMax},
      {"World Reputation:", "WorldReputation", &TSearchCriteria::WorldReputationMin,
       &TSearchCriteria::WorldReputationMax},
      {"Club Reputation:", "ClubReputation", &TSearchCriteria::ClubReputationMin,
       &TSearchCriteria::ClubReputationMax},
  };
  for (const TBlock &block : Blocks) {
    const QString name = block.Name;
    column->addWidget(new QLabel(block.Caption));
    QSpinBox *min = NewSpinEdit("Fspe" + name + "Min", ReputationRange, block.Min);
    QSpinBox *max = NewSpinEdit("Fspe" + name + "Max", ReputationRange, block.Max);
    column->addLayout(RangeRow(min, max));
  }
  return box;
}

QWidget *TPlayerSearchDialog::BuildContractPage() {
  QGroupBox *contract = BuildContractGroup();
  QGroupBox *releaseClauses = BuildReleaseClausesGroup();
  QGroupBox *status = BuildStatusGroup();
  QGroupBox *details = BuildContractDetailsGroup();
  return NewPage("FtsContract", Column(contract, releaseClauses), Column(status, details));
}

QGroupBox *TPlayerSearchDialog::BuildContractGroup() {
  QGroupBox *box = NewGroup("FgbContract", "C&ontract:");
  auto *grid = new QGridLayout(box);
  grid->addWidget(new QLabel("Contract:"), 0, 0);
  // The criteria store the index of the chosen item, so the order of ContractItems fixes what each
  // value of Contract means. The same holds for the other combos made by NewItemCombo.
  grid->addWidget(NewItemCombo("FcmbContract", ContractItems, &TSearchCriteria::Contract), 0, 1);
  grid->addWidget(NewCheckBox("FcbBosman", "Leaving On Bosman Ruling", &TSearchCriteria::Bosman), 1,
                  0, 1, 2);
  // The field holds the tick itself: TransferArranged is true when "Not Transfer Arranged" is
  // ticked, so its name reads opposite to the caption.
  grid->addWidget(NewCheckBox("FcbTransferArranged", "Not Transfer Arranged",
                              &TSearchCriteria::TransferArranged),
                  2, 0, 1, 2);
  return box;
}

QGroupBox *TPlayerSearchDialog::BuildReleaseClausesGroup() {
  QGroupBox *box = NewGroup("FgbReleaseClauses", "&Release Clauses:");
  auto *grid = new QGridLayout(box);
  grid->setColumnMinimumWidth(0, 16); // the indent of the "Active" boxes
  grid->setColumnStretch(1, 1);
  struct TClause {
    const char *Name;
    const char *Caption;
    bool TSearchCriteria::*Checked;
    bool TSearchCriteria::*Active;
  };
  static constexpr TClause Clauses[] = {
      {"NonPromotion", "Non Promotion Release", &TSearchCriteria::NonPromotion,
       &TSearchCriteria::NonPromotionActive},
      {"Relegation", "Relegation Release", &TSearchCriteria::Relegation,
       &TSearchCriteria::RelegationActive},
      {"NonPlaying", "Non Playing Release", &TSearchCriteria::NonPlaying,
       &TSearchCriteria::NonPlayingActive},
  };
  // The next free grid row. The three clauses take two rows each, 0 to 5; the minimum fee box then
  // gets row 6, the fee caption row 7 and the two edits row 8.
  int line = 0;
  for (const TClause &clause : Clauses) {
    const QString name = "Fcb" + QString(clause.Name);
    grid->addWidget(NewCheckBox(name, clause.Caption, clause.Checked), line++, 0, 1, 2);
    // Bound to its own field only: ticking "Active" does not tick the clause above it, nor the
    // reverse.
    grid->addWidget(NewCheckBox(name + "Active", "Active", clause.Active), line++, 1);
  }
  grid->addWidget(NewCheckBox("FcbMinimumFee", "Minimum Fee Release", &TSearchCriteria::MinimumFee),
                  line++, 0, 1, 2);
  grid->addWidget(new QLabel("Release Fee"), line++, 0, 1, 2);
  QSpinBox *minFee =
      NewSpinEdit("FspeMinReleaseFee", UnlimitedRange, &TSearchCriteria::MinReleaseFee);
  QSpinBox *maxFee =
      NewSpinEdit("FspeMaxReleaseFee", UnlimitedRange, &TSearchCriteria::MaxReleaseFee);
  grid->addLayout(RangeRow(minFee, maxFee), line, 0, 1, 2);
  return box;
}

QGroupBox *TPlayerSearchDialog::BuildStatusGroup() {
  QGroupBox *box = NewGroup("FgbStatus", "&Status:");
  auto *column = new QVBoxLayout(box);
  column->addWidget(new QLabel("Transfer Status:"));
  // Adding the first item to an empty combo selects it and so fires ControlChanged during
  // construction. That is why the constructor creates Presets before the pages, and shows the
  // default criteria after them.
  column->addWidget(
      NewItemCombo("FcmbTransferStatus", TransferStatusItems, &TSearchCriteria::TransferStatus));
  column->addWidget(new QLabel("Squad Status:"));
  column->addWidget(
      NewItemCombo("FcmbSquadStatus", SquadStatusItems, &TSearchCriteria::SquadStatus));
  return box;
}

QGroupBox *TPlayerSearchDialog::BuildContractDetailsGroup() {
  QGroupBox *box = NewGroup("FgbContractDetails", "Contract &Details");
  auto *grid = new QGridLayout(box);
  grid->addWidget(new QLabel("Contract Type:"), 0, 0);
  grid->addWidget(
      NewItemCombo("FcmbContractType", ContractTypeItems, &TSearchCriteria::ContractType), 0, 1);
  // Value and wage each take two rows, a caption and then a range across both columns: rows 1 and
  // 2, then rows 3 and 4.
  grid->addWidget(new QLabel("Value"), 1, 0, 1, 2);
  QSpinBox *minValue = NewSpinEdit("FspeMinValue", UnlimitedRange, &TSearchCriteria::MinValue);
  QSpinBox *maxValue = NewSpinEdit("FspeMaxValue", UnlimitedRange, &TSearchCriteria::MaxValue);
  grid->addLayout(RangeRow(minValue, maxValue), 2, 0, 1, 2);
  grid->addWidget(new QLabel("Wage"), 3, 0, 1, 2);
  QSpinBox *minWage = NewSpinEdit("FspeMinWage", UnlimitedRange, &TSearchCriteria::MinWage);
  QSpinBox *maxWage = NewSpinEdit("FspeMaxWage", UnlimitedRange, &TSearchCriteria::MaxWage);
  grid->addLayout(RangeRow(minWage, maxWage), 4, 0, 1, 2);
  return box;
}

// Twelve rows in each of two columns, taken from the attribute table from
// firstRow on: label, minimum, "-", maximum.
QWidget *TPlayerSearchDialog::BuildAttributePage(std::size_t firstRow) {
  // A page shows 24 attributes, so firstRow + 23 must still be a row of the table. The constructor
  // starts the second page at half the table's size; the two pages together cover it without
  // overlap when it has 48 rows.
  constexpr int RowsPerColumn = 12;
  auto *page = new QWidget;
  page->setObjectName(firstRow == 0 ? "FtsAttributes1" : "FtsAttributes2");
  auto *grid = new QGridLayout(page);
  // Spare width goes between the two columns and after the second one, so
  // that each row keeps its label, edits and "-" together.
  grid->setColumnMinimumWidth(4, 16);
  grid->setColumnStretch(4, 1);
  grid->setColumnStretch(9, 1);
  // Fills the left column before the right, and tab order follows. For i = 13 the row is 1 and the
  // column 5: label in grid column 5, minimum in 6, dash in 7, maximum in 8. Columns 4 and 9 stay
  // empty to take the spare width.
  for (int i = 0; i < 2 * RowsPerColumn; ++i) {
    const TAttributeCriterion &attribute = AttributeCriteria.at(firstRow + std::size_t(i));
    const QString field = AsciiText(attribute.FieldName);
    const int row = i % RowsPerColumn;
    const int column = i < RowsPerColumn ? 0 : 5;
    auto *label = new QLabel(AsciiText(attribute.Caption));
    label->setObjectName("Flbl" + field);
    auto *line = Dash();
    line->setObjectName("Flbl" + field + "Line");
    grid->addWidget(label, row, column);
    // A copy for the lambdas to capture by value, since they are kept in SpinEdits and run long
    // after this loop pass has ended.
    const TAttribute which = attribute.Attribute;
    // In these names Min and Max come before the field, whereas the ability and reputation edits
    // have them at the end.
    grid->addWidget(NewSpinEdit("FspeMin" + field, AttributeRange,
                                [which](TSearchCriteria &criteria) -> std::int32_t & {
                                  // The lambda's explicit reference return type matters: a deduced
                                  // one would yield a copy, and Criteria() writes the edit's
                                  // number through this result.
                                  return criteria.Attribute(which).Min;
                                }),
                    row, column + 1);
    grid->addWidget(line, row, column + 2);
    grid->addWidget(NewSpinEdit("FspeMax" + field, AttributeRange,
                                [which](TSearchCriteria &criteria) -> std::int32_t & {
                                  return criteria.Attribute(which).Max;
                                }),
                    row, column + 3);
  }
  // Rows 0 to 11 hold attributes; the empty row 12 takes the spare height and keeps them together
  // at the top.
  grid->setRowStretch(RowsPerColumn, 1);
  return page;
}

} // namespace talvoran
