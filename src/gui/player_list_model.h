// TPlayerListModel: the result list as a Qt table model. It owns the core
// result list (TListContents: the persons in insertion order, their cell texts
// and comparisons) and adds what the view needs: a row permutation in display
// order, the sort column and direction, and the cell texts decoded from
// windows-1252.
//
// Like the core list, the model shows rows only when told: searches Clear it,
// Add to Contents(), then call UpdateRowCount, which shows the list sorted by
// the current sort. The sort (start: "Name", ascending) is kept across
// searches.
//
// The quick filter narrows the rows shown to the persons that match a text
// (results/quick_filter.h) without touching the list: the rows stay in the
// current sort, a new sort keeps the filter, and the rows shown are what
// rowCount, Person and ListIndex (and so the incremental search and Save)
// see. New rows (Clear, UpdateRowCount) come without a filter.
// While a comparison with an earlier save is set (SetProgress), four more
// columns follow the 76 (progress_columns.h); without one the model has
// exactly the 76.
#pragma once

#include <QAbstractTableModel>

#include <cstdint>
#include <optional>
#include <vector>

#include "ansi_codec.h"
#include "results/list_contents.h"
#include "results/quick_filter.h"
#include "results/sorting.h"

namespace talvoran {

class TProgress;

class TPlayerListModel : public QAbstractTableModel {
  Q_OBJECT
public:
  // ratings: the database the list shows and its ratings (list_contents.h).
  TPlayerListModel(const TRatingStore &ratings, TNumberFormat format, QObject *parent = nullptr);

  TListContents &Contents() { return List; }
  const TListContents &Contents() const { return List; }

  // Empties the list and removes every row.
  void Clear();
  // Shows one row per list entry, ordered by the current sort.
  void UpdateRowCount();

  // Adds the progress columns (or shows the new comparison in them); null
  // removes them, and a sort by one of them goes back to "Name", ascending.
  // progress must outlive its use here and compare the list's game.
  void SetProgress(const TProgress *progress);
  const TProgress *Progress() const { return Comparison; }

  int SortColumn() const { return SortCol; }
  TSortDirection SortDirection() const { return Direction; }
  void SetSort(int column, TSortDirection direction);
  // A header click: the sort column flips its direction (descending becomes
  // ascending, anything else descending); another column becomes the sort
  // column, ascending.
  void SortByClickedColumn(int column);

  // The list's ratings changed (its store rates with another profile): every
  // "Scout Rating" cell is read again and the rows re-sorted.
  void RatingsChanged();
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
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

private:
  void Resort();
  // The sorted rows that pass the filter.
  std::vector<std::int32_t> FilteredRows() const;
  // Shows rows (list indices in display order) in place of the rows shown,
  // moving the persistent indexes with their persons.
  void ShowRows(std::vector<std::int32_t> rows, QAbstractItemModel::LayoutChangeHint hint);
  void DropFilter();
  // Sorts every list index (Sorted) by the current sort, progress columns included.
  void SortAll();
  QVariant ProgressData(const QModelIndex &index, int role) const;

  TListContents List;
  std::vector<std::int32_t> Sorted; // every list index in display order
  std::vector<std::int32_t> Rows;   // the rows shown: Sorted, filtered
  QString Filter;
  // Built at the first filtered keystroke after the list changes.
  mutable std::optional<TQuickFilter> FilterCells;
  int SortCol;
  TSortDirection Direction = TSortDirection::Ascending;
  TAnsiCodec Codec;
  const TProgress *Comparison = nullptr;
};

} // namespace talvoran
