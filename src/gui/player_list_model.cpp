/*
 * Keeps two orderings of the core list's indices: Sorted holds the whole list in sort order, and
 * Rows holds the part of it that passes the filter. A new sort reorders Sorted and a new filter
 * only picks from it again; both end in ShowRows, which replaces Rows and moves the persistent
 * indexes. Clear and UpdateRowCount reset the model instead, because the list itself has changed.
 * A cell is read from its row through Rows to the person, and columns from ColumnCount on are
 * answered from the comparison.
 */
#include "player_list_model.h"

#include <numeric>

#include "progress/progress_columns.h"
#include "results/columns.h"

namespace talvoran {

TPlayerListModel::TPlayerListModel(const TRatingStore &ratings, TNumberFormat format,
                                   QObject *parent)
    : QAbstractTableModel(parent), List(ratings, std::move(format)), SortCol(NameColumn) {}

void TPlayerListModel::Clear() {
  beginResetModel();
  Sorted.clear();
  Rows.clear();
  // The filter's cells were read from the list that is emptied next, so they go with it.
  DropFilter();
  List.Clear();
  endResetModel();
}

void TPlayerListModel::UpdateRowCount() {
  beginResetModel();
  DropFilter();
  Sorted.resize(static_cast<std::size_t>(List.Count()));
  // Sorted starts as the list indices 0, 1, 2... in insertion order; SortAll then permutes them.
  std::iota(Sorted.begin(), Sorted.end(), 0);
  SortAll();
  Rows = Sorted;
  endResetModel();
}

void TPlayerListModel::SetProgress(const TProgress *progress) {
  if (progress && !Comparison) {
    // Both ends of the range count: 76 columns and four more make it 76 to 79. Comparison has to
    // change between the begin and end calls, because columnCount reads it.
    beginInsertColumns({}, ColumnCount, ColumnCount + ProgressColumnCount - 1);
    Comparison = progress;
    endInsertColumns();
  } else if (!progress && Comparison) {
    // A sort by a progress column has to end while the comparison is still set; SortCol would
    // otherwise name a column that is gone.
    if (SortCol >= ColumnCount) {
      SortCol = NameColumn;
      Direction = TSortDirection::Ascending;
      Resort();
    }
    beginRemoveColumns({}, ColumnCount, ColumnCount + ProgressColumnCount - 1);
    Comparison = nullptr;
    endRemoveColumns();
    return;
  } else {
    Comparison = progress;
  }
  if (!Rows.empty())
    emit dataChanged(index(0, ColumnCount), index(rowCount() - 1, columnCount() - 1));
  // The new comparison brings new values, so an order that rests on them is worked out again.
  if (SortCol >= ColumnCount)
    Resort();
}

void TPlayerListModel::SortAll() {
  // Progress columns are numbered from 0 for SortByProgress: with 76 list columns, column 78 is
  // passed as 2.
  if (SortCol >= ColumnCount && Comparison)
    SortByProgress(*Comparison, List, Sorted, SortCol - ColumnCount, Direction);
  else
    SortRows(List, Sorted, SortCol, Direction);
}

void TPlayerListModel::SetSort(int column, TSortDirection direction) {
  if (column < 0 || column >= columnCount())
    return;
  SortCol = column;
  Direction = direction;
  Resort();
}

void TPlayerListModel::SortByClickedColumn(int column) {
  if (column == SortCol)
    SetSort(column, Direction == TSortDirection::Descending ? TSortDirection::Ascending
                                                            : TSortDirection::Descending);
  else
    SetSort(column, TSortDirection::Ascending);
}

void TPlayerListModel::RatingsChanged() {
  Resort();
  // "Scout Rating" and, while comparing, "Scout Rating +/-".
  if (rowCount() > 0)
    emit dataChanged(index(0, column::ScoutRating), index(rowCount() - 1, columnCount() - 1));
}

// The order in Sorted stays valid, so a keystroke filters without sorting. The same text again
// returns early and raises no layout signals.
void TPlayerListModel::SetFilterText(const QString &text) {
  if (text == Filter)
    return;
  Filter = text;
  if (!Sorted.empty())
    ShowRows(FilteredRows(), QAbstractItemModel::NoLayoutChangeHint);
}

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
  // The cells are built on first need even in this const method, which is why FilterCells is
  // mutable.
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

void TPlayerListModel::ShowRows(std::vector<std::int32_t> rows,
                                QAbstractItemModel::LayoutChangeHint hint) {
  // Sent before the persistent indexes are read, because a listening view may create some in
  // answer to it.
  emit layoutAboutToBeChanged({}, hint);
  const QModelIndexList before = persistentIndexList();
  std::vector<std::int32_t> listIndexOf;
  listIndexOf.reserve(static_cast<std::size_t>(before.size()));
  // The old rows are turned into list indices while Rows still holds the old order.
  for (const QModelIndex &index : before)
    listIndexOf.push_back(Rows[static_cast<std::size_t>(index.row())]);

  Rows = std::move(rows);

  // The reverse of Rows, with -1 for an entry not shown: five entries with Rows {4, 0, 2} give {1,
  // -1, 2, -1, 0}.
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
  // Brings any start into 0 to count - 1, negative ones too: with five rows, -1 becomes 4 and 7
  // becomes 2.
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
  // Table cells have no children, so a valid parent has no rows; columnCount answers alike.
  return parent.isValid() ? 0 : static_cast<int>(Rows.size());
}

int TPlayerListModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : ColumnCount + (Comparison ? ProgressColumnCount : 0);
}

QVariant TPlayerListModel::data(const QModelIndex &index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  if (index.column() >= ColumnCount)
    return ProgressData(index, role);
  switch (role) {
  case Qt::DisplayRole: {
    const TStaffRecord *person = Person(index.row());
    return person ? Codec.ToQString(List.CellText(index.column(), *person)) : QString();
  }
  case Qt::TextAlignmentRole:
    return QVariant::fromValue(Qt::Alignment(
        Qt::AlignVCenter |
        (Column(index.column()).Alignment == TAlignment::Right ? Qt::AlignRight : Qt::AlignLeft)));
  default:
    return {};
  }
}

// Reached only for a column from ColumnCount on, which data's index check lets through only while
// a comparison is set; Comparison is therefore used without a null test.
QVariant TPlayerListModel::ProgressData(const QModelIndex &index, int role) const {
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(Qt::Alignment(Qt::AlignVCenter | Qt::AlignRight));
  if (role != Qt::DisplayRole)
    return {};
  const TStaffRecord *person = Person(index.row());
  const TProgressRow *row = person ? Comparison->Find(*person) : nullptr;
  return Codec.ToQString(ProgressCellText(row, index.column() - ColumnCount, List.NumberFormat()));
}

QVariant TPlayerListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && section >= ColumnCount && section < columnCount()) {
    if (role == Qt::DisplayRole)
      return Codec.ToQString(ProgressColumnCaptions[section - ColumnCount]);
    if (role == Qt::TextAlignmentRole)
      return QVariant::fromValue(Qt::Alignment(Qt::AlignVCenter | Qt::AlignRight));
    return {};
  }
  // Row headers and sections out of range are left to the base class.
  if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
    return QAbstractTableModel::headerData(section, orientation, role);
  switch (role) {
  case Qt::DisplayRole:
    return Codec.ToQString(Column(section).Caption);
  case Qt::TextAlignmentRole:
    return QVariant::fromValue(Qt::Alignment(
        Qt::AlignVCenter |
        (Column(section).Alignment == TAlignment::Right ? Qt::AlignRight : Qt::AlignLeft)));
  default:
    return {};
  }
}

} // namespace talvoran
