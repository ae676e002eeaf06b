// TPlayerListModel: the result list as a Qt table model over a core result
// list (TListContents: the persons in insertion order, their cell texts and
// comparisons), which it shows but does not own or change. It adds what the
// view needs: a row permutation in display order, the sort column and
// direction, and the cell texts decoded from windows-1252.
//
// The model shows rows only when told: whoever changes the list calls
// HideRows first (so that no row refers to a person about to go) and
// UpdateRowCount afterwards, which shows the list sorted by the current sort.
// The sort (start: "Name", ascending) is kept across searches.
//
// Its columns are the list's own 76 followed by the groups of columns added
// (list_columns.h), in the order of their numbers; a sort by a group's column
// goes back to "Name", ascending, when the group goes.
//
// The quick filter narrows the rows shown to the persons that match a text
// (results/quick_filter.h) without touching the list: the rows stay in the
// current sort, a new sort keeps the filter, and the rows shown are what
// rowCount, Person and ListIndex (and so the incremental search and Save)
// see. New rows (UpdateRowCount) come without a filter.
#pragma once

#include <QAbstractTableModel>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "common/ansi_codec.h"
#include "list/list_columns.h"
#include "results/list_contents.h"
#include "results/quick_filter.h"
#include "results/sorting.h"

namespace talvoran {

class TPlayerListModel : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit TPlayerListModel(const TListContents &list, QObject *parent = nullptr);

  const TListContents &Contents() const { return List; }

  // Shows one row per list entry, ordered by the current sort.
  void UpdateRowCount();
  // Shows no rows and keeps no reference into the list.
  void HideRows();

  // Adds group's columns where its numbers place them (nothing when they are
  // there already); group must outlive its use here and show the list's
  // persons.
  void AddColumns(const TListColumns &group);
  void RemoveColumns(const TListColumns &group);
  bool HasColumns(const TListColumns &group) const;
  // What group's cells show changed: they are read again, and the rows
  // re-sorted when the sort is by one of them.
  void ColumnsChanged(const TListColumns &group);
  // The column number of the column at index column; -1 for none.
  int ColumnNumber(int column) const;
  // Every column's number, by column index.
  std::vector<int> ColumnNumbers() const;
  // The index of the column numbered number; -1 when the list lacks it.
  int ColumnOfNumber(int number) const;
  TColumnHeading Heading(int column) const;

  int SortColumn() const;
  TSortDirection SortDirection() const { return Direction; }
  void SetSort(int column, TSortDirection direction);
  // A header click: the sort column flips its direction (descending becomes
  // ascending, anything else descending); another column becomes the sort
  // column, ascending.
  void SortByClickedColumn(int column);

  // The list's ratings changed (another rating profile): every cell is read
  // again and the rows re-sorted.
  void RatingsChanged();
  // The cells read otherwise (money in another form); the order stays.
  void TextsChanged();
  // Shows only the rows whose persons match text; empty shows every row.
  // Persistent indexes (the selection, the current row) follow their persons
  // and become invalid for the persons no longer shown.
  void SetFilterText(const QString &text);
  const QString &FilterText() const { return Filter; }
  bool Filtering() const { return !Filter.isEmpty(); }
  // Reads the cells the filter searches now (once per list), so that the
  // first keystroke costs no more than the others; done when the filter
  // opens.
  void PrepareFilter();

  // The person shown in row (display order) and its index in Contents();
  // null and -1 for a row the list does not have.
  const TStaffRecord *Person(int row) const;
  std::int32_t ListIndex(int row) const;
  // The first row from start on (wrapping round) whose "Name" begins with
  // typed, compared the way the list compares texts; -1 when none.
  int FindIncremental(const QString &typed, int start) const;

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  // The cells of a group's editable columns (list_columns.h) take edits.
  Qt::ItemFlags flags(const QModelIndex &index) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

private:
  // A column of a group: the group and the column's index in it.
  struct TGroupColumn {
    const TListColumns *Group = nullptr;
    int Column = -1;
  };
  TGroupColumn GroupColumn(int column) const;
  // The index of the group's first column; -1 when it is not there.
  int FirstColumnOf(const TListColumns &group) const;
  // A text of group's (a cell's or its caption) as shown.
  QString TextOf(const TListColumns &group, std::string_view text) const;

  void Resort();
  // The sorted rows that pass the filter.
  std::vector<std::int32_t> FilteredRows() const;
  // Shows rows (list indices in display order) in place of the rows shown,
  // moving the persistent indexes with their persons.
  void ShowRows(std::vector<std::int32_t> rows, QAbstractItemModel::LayoutChangeHint hint);
  void DropFilter();
  // Sorts every list index (Sorted) by the current sort.
  void SortAll();
  static Qt::Alignment AlignmentOf(const TColumnHeading &heading);

  const TListContents &List;
  TOwnColumns Own;
  std::vector<const TListColumns *> Groups; // Own first, then by number
  std::vector<std::int32_t> Sorted;         // every list index in display order
  std::vector<std::int32_t> Rows;           // the rows shown: Sorted, filtered
  QString Filter;
  // Built at the first filtered keystroke after the list changes.
  mutable std::optional<TQuickFilter> FilterCells;
  int SortNumber; // the number of the sort column
  TSortDirection Direction = TSortDirection::Ascending;
  TAnsiCodec Codec;
};

} // namespace talvoran
