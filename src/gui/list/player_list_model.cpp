/*
 * Presents a result list as a Qt table whose columns come from groups and whose rows are indices
 * into that list. Sorted holds the persons in sort order, and Rows what the quick filter leaves of
 * them; a new sort or filter makes Rows afresh from Sorted. The sort column is kept by number, so
 * it stays the same column while groups come and go. UpdateRowCount has to follow a change of the
 * list's contents, because both vectors hold indices into it.
 */
#include "list/player_list_model.h"

#include <algorithm>
#include <numeric>

namespace talvoran {

TPlayerListModel::TPlayerListModel(const TListContents &list, QObject *parent)
    : QAbstractTableModel(parent), List(list), Own(list), Groups{&Own}, SortNumber(NameColumn) {}

void TPlayerListModel::UpdateRowCount() {
  beginResetModel();
  // The filter's cells were built over the earlier contents, so they go with the text; Rows can
  // then be all of Sorted.
  DropFilter();
  Sorted.resize(static_cast<std::size_t>(List.Count()));
  std::iota(Sorted.begin(), Sorted.end(), 0);
  SortAll();
  Rows = Sorted;
  endResetModel();
}

// Empties the table but keeps its columns. With Sorted empty, Resort and SetFilterText show
// nothing until UpdateRowCount fills it again.
void TPlayerListModel::HideRows() {
  beginResetModel();
  Sorted.clear();
  Rows.clear();
  DropFilter();
  endResetModel();
}

int TPlayerListModel::FirstColumnOf(const TListColumns &group) const {
  int first = 0;
  for (const TListColumns *shown : Groups) {
    if (shown == &group)
      return first;
    first += shown->Count();
  }
  return -1;
}

bool TPlayerListModel::HasColumns(const TListColumns &group) const {
  return FirstColumnOf(group) >= 0;
}

void TPlayerListModel::AddColumns(const TListColumns &group) {
  if (HasColumns(group) || group.Count() == 0)
    return;
  // Groups stand in the order of their first numbers. If "Squad Fit" (81) is at column 76 when the
  // four development columns (76 to 79) are added, they take columns 76 to 79 and it moves to 80.
  const auto place = std::find_if(Groups.begin(), Groups.end(), [&group](const TListColumns *g) {
    return g->FirstNumber() > group.FirstNumber();
  });
  int first = 0;
  for (auto g = Groups.begin(); g != place; ++g)
    first += (*g)->Count();
  beginInsertColumns({}, first, first + group.Count() - 1);
  // Only the address is kept, so the group must live until it is removed.
  Groups.insert(place, &group);
  endInsertColumns();
}

void TPlayerListModel::RemoveColumns(const TListColumns &group) {
  const int first = FirstColumnOf(group);
  if (first < 0 || &group == &Own)
    return;
  // The sort goes back to ascending names before its column disappears; otherwise SortNumber would
  // match no column and SortAll would leave the rows in list order.
  if (SortNumber >= group.FirstNumber() && SortNumber < group.FirstNumber() + group.Count()) {
    SortNumber = NameColumn;
    Direction = TSortDirection::Ascending;
    Resort();
  }
  beginRemoveColumns({}, first, first + group.Count() - 1);
  Groups.erase(std::find(Groups.begin(), Groups.end(), &group));
  endRemoveColumns();
}

void TPlayerListModel::ColumnsChanged(const TListColumns &group) {
  const int first = FirstColumnOf(group);
  if (first < 0)
    return;
  if (!Rows.empty())
    emit dataChanged(index(0, first), index(rowCount() - 1, first + group.Count() - 1));
  // New values can change the order only when the list is sorted by a column of this group.
  if (SortNumber >= group.FirstNumber() && SortNumber < group.FirstNumber() + group.Count())
    Resort();
}

// Takes each group's count off until the column falls within one: with the 76 own columns and then
// the development ones, column 78 is column 2 of the second group. A column outside the table
// gives no group, which callers test for unless they have checked the index.
TPlayerListModel::TGroupColumn TPlayerListModel::GroupColumn(int column) const {
  if (column < 0)
    return {};
  for (const TListColumns *group : Groups) {
    if (column < group->Count())
      return {group, column};
    column -= group->Count();
  }
  return {};
}

int TPlayerListModel::ColumnNumber(int column) const {
  const TGroupColumn at = GroupColumn(column);
  return at.Group ? at.Group->FirstNumber() + at.Column : -1;
}

std::vector<int> TPlayerListModel::ColumnNumbers() const {
  std::vector<int> numbers;
  for (const TListColumns *group : Groups)
    for (int column = 0; column < group->Count(); ++column)
      numbers.push_back(group->FirstNumber() + column);
  return numbers;
}

// The reverse of ColumnNumber; -1 while the number's group is not in the table.
int TPlayerListModel::ColumnOfNumber(int number) const {
  int first = 0;
  for (const TListColumns *group : Groups) {
    if (number >= group->FirstNumber() && number < group->FirstNumber() + group->Count())
      return first + number - group->FirstNumber();
    first += group->Count();
  }
  return -1;
}

QString TPlayerListModel::TextOf(const TListColumns &group, std::string_view text) const {
  return group.TextIsUtf8() ? QString::fromUtf8(text) : Codec.ToQString(text);
}

TColumnHeading TPlayerListModel::Heading(int column) const {
  const TGroupColumn at = GroupColumn(column);
  return at.Group ? at.Group->Heading(at.Column) : TColumnHeading{};
}

void TPlayerListModel::SortAll() {
  const TGroupColumn at = GroupColumn(ColumnOfNumber(SortNumber));
  if (at.Group)
    at.Group->Sort(Sorted, at.Column, Direction);
}

int TPlayerListModel::SortColumn() const {
  return ColumnOfNumber(SortNumber);
}

void TPlayerListModel::SetSort(int column, TSortDirection direction) {
  if (column < 0 || column >= columnCount())
    return;
  // Stored even when there are no rows; the next UpdateRowCount sorts by it.
  SortNumber = ColumnNumber(column);
  Direction = direction;
  Resort();
}

void TPlayerListModel::SortByClickedColumn(int column) {
  if (column == SortColumn())
    SetSort(column, Direction == TSortDirection::Descending ? TSortDirection::Ascending
                                                            : TSortDirection::Descending);
  else
    SetSort(column, TSortDirection::Ascending);
}

void TPlayerListModel::RatingsChanged() {
  Resort();
  if (rowCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void TPlayerListModel::TextsChanged() {
  if (rowCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void TPlayerListModel::SetFilterText(const QString &text) {
  if (text == Filter)
    return;
  Filter = text;
  // Filtering starts from Sorted rather than Rows, so a shorter text brings persons back without
  // another sort.
  if (!Sorted.empty())
    ShowRows(FilteredRows(), QAbstractItemModel::NoLayoutChangeHint);
}

// Builds the filter's cells ahead of the first typed text; without this call FilteredRows builds
// them when it first needs them.
void TPlayerListModel::PrepareFilter() {
  if (!FilterCells)
    FilterCells.emplace(List);
}

void TPlayerListModel::DropFilter() {
  Filter.clear();
  FilterCells.reset();
}

std::vector<std::int32_t> TPlayerListModel::FilteredRows() const {
  if (Filter.isEmpty())
    return Sorted;
  if (!FilterCells)
    FilterCells.emplace(List);
  // Typed text is compared in the code page, as the incremental search
  // compares it.
  return FilterCells->Filter(Sorted, Codec.FromQString(Filter));
}

void TPlayerListModel::Resort() {
  if (Sorted.empty())
    return;
  // Always from insertion order, so that rows with equal keys stand in list
  // order whatever was clicked before.
  std::iota(Sorted.begin(), Sorted.end(), 0);
  SortAll();
  ShowRows(FilteredRows(), QAbstractItemModel::VerticalSortHint);
}

// Puts new rows in place while persistent indexes, such as those of a selection, follow their
// persons instead of their row numbers. With Rows 4, 7, 2 replaced by 7, 4, an index on row 1
// (person 7) moves to row 0, and one on row 2 (person 2) becomes invalid.
void TPlayerListModel::ShowRows(std::vector<std::int32_t> rows,
                                QAbstractItemModel::LayoutChangeHint hint) {
  emit layoutAboutToBeChanged({}, hint);
  const QModelIndexList before = persistentIndexList();
  // Looked up while Rows still has the old order; after the move below the old row numbers would
  // lead to other persons.
  std::vector<std::int32_t> listIndexOf;
  listIndexOf.reserve(static_cast<std::size_t>(before.size()));
  for (const QModelIndex &index : before)
    listIndexOf.push_back(Rows[static_cast<std::size_t>(index.row())]);

  Rows = std::move(rows);

  // Sized by the whole list, not by the rows shown, since it is looked up by list index; -1 marks
  // a person the filter hides.
  std::vector<int> rowOf(static_cast<std::size_t>(List.Count()), -1);
  for (std::size_t row = 0; row < Rows.size(); ++row)
    rowOf[static_cast<std::size_t>(Rows[row])] = static_cast<int>(row);
  QModelIndexList after;
  after.reserve(before.size());
  for (qsizetype i = 0; i < before.size(); ++i) {
    const int row = rowOf[static_cast<std::size_t>(listIndexOf[static_cast<std::size_t>(i)])];
    // A person no longer shown takes its index with it.
    after.push_back(row < 0 ? QModelIndex() : index(row, before[i].column()));
  }
  changePersistentIndexList(before, after);
  emit layoutChanged({}, hint);
}

const TStaffRecord *TPlayerListModel::Person(int row) const {
  if (row < 0 || row >= rowCount())
    return nullptr;
  return List.Items(Rows[static_cast<std::size_t>(row)]);
}

std::int32_t TPlayerListModel::ListIndex(int row) const {
  if (row < 0 || row >= rowCount())
    return -1;
  return Rows[static_cast<std::size_t>(row)];
}

int TPlayerListModel::FindIncremental(const QString &typed, int start) const {
  const int count = rowCount();
  if (count == 0 || typed.isEmpty())
    return -1;
  const std::string bytes = Codec.FromQString(typed);
  // Brings any start into 0..count-1, negative ones too, as % keeps the sign: with 5 rows, -1
  // becomes 4 and 5 becomes 0. The search then wraps round and tries each row once.
  start = ((start % count) + count) % count;
  for (int i = 0; i < count; ++i) {
    const int row = (start + i) % count;
    const TStaffRecord *person = Person(row);
    if (person && List.MatchesIncremental(*person, bytes))
      return row;
  }
  return -1;
}

int TPlayerListModel::rowCount(const QModelIndex &parent) const {
  // A table's cells have no children, so a valid parent has no rows.
  return parent.isValid() ? 0 : static_cast<int>(Rows.size());
}

int TPlayerListModel::columnCount(const QModelIndex &parent) const {
  if (parent.isValid())
    return 0;
  int count = 0;
  for (const TListColumns *group : Groups)
    count += group->Count();
  return count;
}

Qt::Alignment TPlayerListModel::AlignmentOf(const TColumnHeading &heading) {
  return Qt::AlignVCenter |
         (heading.Alignment == TAlignment::Right ? Qt::AlignRight : Qt::AlignLeft);
}

QVariant TPlayerListModel::data(const QModelIndex &index, int role) const {
  // Past this check the column lies in the table, so at.Group is used below without a test.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  const TGroupColumn at = GroupColumn(index.column());
  switch (role) {
  case Qt::DisplayRole:
  case Qt::EditRole: {
    const TStaffRecord *person = Person(index.row());
    if (!person)
      return QString();
    return TextOf(*at.Group, at.Group->Text(at.Column, *person));
  }
  case Qt::TextAlignmentRole:
    return QVariant::fromValue(AlignmentOf(at.Group->Heading(at.Column)));
  default:
    return {};
  }
}

Qt::ItemFlags TPlayerListModel::flags(const QModelIndex &index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (!index.isValid())
    return flags;
  const TGroupColumn at = GroupColumn(index.column());
  if (at.Group && at.Group->Editable(at.Column))
    flags |= Qt::ItemIsEditable;
  return flags;
}

bool TPlayerListModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  if (role != Qt::EditRole ||
      !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return false;
  const TGroupColumn at = GroupColumn(index.column());
  const TStaffRecord *person = Person(index.row());
  // Edit gets the text as UTF-8, which toStdString gives. A refused edit returns here, before any
  // change is announced.
  if (!person || !at.Group->Editable(at.Column) ||
      !at.Group->Edit(at.Column, *person, value.toString().toStdString()))
    return false;
  emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
  return true;
}

QVariant TPlayerListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  const TGroupColumn at = GroupColumn(section);
  // For a vertical header section is a row, so the group found for it means nothing and the base
  // class answers.
  if (orientation != Qt::Horizontal || !at.Group)
    return QAbstractTableModel::headerData(section, orientation, role);
  switch (role) {
  case Qt::DisplayRole:
    return TextOf(*at.Group, at.Group->Heading(at.Column).Caption);
  case Qt::TextAlignmentRole:
    return QVariant::fromValue(AlignmentOf(at.Group->Heading(at.Column)));
  default:
    return {};
  }
}

} // namespace talvoran
