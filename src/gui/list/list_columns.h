// The result list's columns, in groups. The list's own 76 (results/columns.h)
// are always there and come first; a feature adds a group of its own while it
// is active (the development columns while an earlier save is loaded), and
// the groups there follow in the order of their numbers.
//
// Every column has a number that stays the same wherever the column stands
// and whether its group is there or not: its entry in the column layout
// (column_layout.h) and its key in the settings ("Position76"). The list's
// own columns are numbered by their indexes 0..75; each further group has
// a range of its own after them, listed here so that no two groups share a
// number. A new group takes the numbers from ListColumnNumbers on.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "progress/progress_columns.h"
#include "results/columns.h"
#include "results/list_contents.h"
#include "results/sorting.h"

namespace talvoran {

// The development columns ("Ability +/-" ...).
inline constexpr int DevelopmentColumnNumbers = ColumnCount;
// "Similarity", while the list shows the players most like one.
inline constexpr int SimilarColumnNumbers = DevelopmentColumnNumbers + ProgressColumnCount;
// "Squad Fit", while the user's own club is chosen and in the open game.
inline constexpr int SquadFitColumnNumbers = SimilarColumnNumbers + 1;
// "Note", while the list shows a shortlist.
inline constexpr int NoteColumnNumbers = SquadFitColumnNumbers + 1;
// The mark of the players on any shortlist (hidden until the user shows it).
inline constexpr int ShortlistMarkColumnNumbers = NoteColumnNumbers + 1;
// How many numbers are in use: every column the list may have is numbered
// below this.
inline constexpr int ListColumnNumbers = ShortlistMarkColumnNumbers + 1;

// How a column is headed and how it starts out.
struct TColumnHeading {
  std::string_view Caption; // in the code page
  TAlignment Alignment = TAlignment::Right;
  // The width it starts with: DesignWidth pixels of the classic font (grown
  // with the font in use), or, when 0, what its caption or WidestText needs,
  // whichever is wider.
  int DesignWidth = 0;
  std::string_view WidestText = {};
  bool Shown = true;
  int DefaultPosition = -1; // -1: after the columns that have one
};

// A group of columns over the persons of a result list: column is the index
// within the group, 0..Count()-1.
class TListColumns {
public:
  virtual ~TListColumns() = default;

  // The number of the group's first column; the others follow it.
  virtual int FirstNumber() const = 0;
  virtual int Count() const = 0;
  virtual TColumnHeading Heading(int column) const = 0;
  // The cell text, in the code page (UTF-8 when TextIsUtf8).
  virtual std::string Text(int column, const TStaffRecord &person) const = 0;
  // Texts the user wrote (a note), and the caption with them, are UTF-8, not
  // the saved game's code page.
  virtual bool TextIsUtf8() const { return false; }
  // Whether the user may edit the column's cells in the list, and taking an
  // edit (UTF-8): false when it is refused, and nothing changed.
  virtual bool Editable(int /*column*/) const { return false; }
  virtual bool Edit(int /*column*/, const TStaffRecord & /*person*/,
                    const std::string & /*text*/) const {
    return false;
  }
  // rows holds indices of the list's persons; on return they stand in display
  // order, rows with equal keys in the order they came.
  virtual void Sort(std::span<std::int32_t> rows, int column, TSortDirection direction) const = 0;
};

// The list's own 76 columns, numbered by their indexes.
class TOwnColumns final : public TListColumns {
public:
  explicit TOwnColumns(const TListContents &list) : List(list) {}

  int FirstNumber() const override { return 0; }
  int Count() const override { return ColumnCount; }
  TColumnHeading Heading(int column) const override;
  std::string Text(int column, const TStaffRecord &person) const override;
  void Sort(std::span<std::int32_t> rows, int column, TSortDirection direction) const override;

private:
  const TListContents &List;
};

} // namespace talvoran
