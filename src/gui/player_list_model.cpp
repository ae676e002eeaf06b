#include "player_list_model.h"

#include <numeric>

#include "results/columns.h"

namespace talvoran {

TPlayerListModel::TPlayerListModel(const TXelDatabase &database, TNumberFormat format,
                                   QObject *parent)
    : QAbstractTableModel(parent), List(database, std::move(format)), SortCol(NameColumn) {}

void TPlayerListModel::Clear() {
  beginResetModel();
  Rows.clear();
  List.Clear();
  endResetModel();
}

void TPlayerListModel::UpdateRowCount() {
  beginResetModel();
  Rows.resize(static_cast<std::size_t>(List.Count()));
  std::iota(Rows.begin(), Rows.end(), 0);
  SortRows(List, Rows, SortCol, Direction);
  endResetModel();
}

void TPlayerListModel::SetSort(int column, TSortDirection direction) {
  if (column < 0 || column >= ColumnCount)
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
  if (!Rows.empty())
    emit dataChanged(index(0, column::ScoutRating), index(rowCount() - 1, column::ScoutRating));
}

void TPlayerListModel::Resort() {
  if (Rows.empty())
    return;
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  const QModelIndexList before = persistentIndexList();
  std::vector<std::int32_t> listIndexOf;
  listIndexOf.reserve(static_cast<std::size_t>(before.size()));
  for (const QModelIndex &index : before)
    listIndexOf.push_back(Rows[static_cast<std::size_t>(index.row())]);

  // Always from insertion order, so that rows with equal keys stand in list
  // order whatever was clicked before.
  std::iota(Rows.begin(), Rows.end(), 0);
  SortRows(List, Rows, SortCol, Direction);

  std::vector<int> rowOf(Rows.size());
  for (std::size_t row = 0; row < Rows.size(); ++row)
    rowOf[static_cast<std::size_t>(Rows[row])] = static_cast<int>(row);
  QModelIndexList after;
  after.reserve(before.size());
  for (qsizetype i = 0; i < before.size(); ++i)
    after.push_back(index(rowOf[static_cast<std::size_t>(listIndexOf[static_cast<std::size_t>(i)])],
                          before[i].column()));
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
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
  return parent.isValid() ? 0 : static_cast<int>(Rows.size());
}

int TPlayerListModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant TPlayerListModel::data(const QModelIndex &index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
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

QVariant TPlayerListModel::headerData(int section, Qt::Orientation orientation, int role) const {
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
