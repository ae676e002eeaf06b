// TListContents: the result list's core. It holds the result set as an
// ordered list of persons (not owned; insertion order, which the scout list
// is written in) and defines what each of the 76 columns shows for a person
// and how two persons compare under a column. The Qt model and the CLI wrap
// it; it knows no view.
//
// Persons without playing data (a team search can list them) show empty
// player cells, sort as 0 in number columns and below everyone in "Scout
// Rating".
//
// "Scout Rating" (its text, its sort and the search's bounds) rates with the
// rating store the list is made with; the list's database is the store's.
// The store outlives the list and may change its profile meanwhile: the list
// then shows the new ratings (a model above it re-sorts).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/database.h"
#include "rating/rating_store.h"
#include "text/number_format.h"

namespace talvoran {

class TListContents {
public:
  // ratings supplies the database (and its CurrentDate for "Age") and the
  // scout ratings; format the rating's separator.
  explicit TListContents(const TRatingStore &ratings, TNumberFormat format = {});

  std::int32_t Add(const TStaffRecord *person);
  // The team search: every filled slot of club's squad, in slot order, those
  // without playing data included.
  void AddSquad(const TClubRecord &club);
  void Delete(std::int32_t index);
  const TStaffRecord *Items(std::int32_t index) const;
  std::int32_t Count() const;
  // Empties the list and forgets its title.
  void Clear();
  // The list's name where one is shown or saved (a workbook's sheet):
  // windows-1252, empty for a player search, a club's name for its squad.
  const std::string &Title() const { return Name; }
  void SetTitle(std::string title) { Name = std::move(title); }
  const std::vector<const TStaffRecord *> &List() const { return Entries; }
  // Keeps the entries for which keep(person) is true, in their order, and
  // deletes the rest in place: one pass, keep called once per entry from the
  // last entry to the first. The same survivors as Delete on each failing
  // entry from the end, without its quadratic cost on a long list.
  template <typename Keep> void Retain(Keep keep) {
    auto kept = Entries.end();
    for (auto entry = Entries.end(); entry != Entries.begin();) {
      --entry;
      if (keep(*entry))
        *--kept = *entry;
    }
    Entries.erase(Entries.begin(), kept);
  }

  const TXelDatabase &Database() const { return Ratings->Database(); }
  const TNumberFormat &NumberFormat() const { return Format; }
  void SetNumberFormat(TNumberFormat format) { Format = std::move(format); }

  // The ratings the list shows, sorts and searches by.
  const TRatingStore &RatingStore() const { return *Ratings; }
  // The person's scout rating (0 without playing data).
  double ScoutRating(const TStaffRecord &person) const;

  std::string CellText(int column, const TStaffRecord &person) const;
  // The same text appended to out: a writer that reuses one string per
  // column builds millions of cells without an allocation each.
  void AppendCellText(int column, const TStaffRecord &person, std::string &out) const;
  // The 66 number columns show a number or nothing. CellNumber is that
  // number (nullopt for an empty cell and for any other column); the cell's
  // text is its decimal digits. For writers that format it straight into
  // their output.
  std::optional<std::int32_t> CellNumber(int column, const TStaffRecord &person) const;
  // CellNumber of one column without the checks of a call, for a writer
  // that reads the column's cell of thousands of rows. Null (false) for a
  // column that is not a number column, and for Value and Wage while the
  // format shows money in short form (their cells are texts then); valid
  // while the list's database is.
  class TNumberReader {
  public:
    explicit operator bool() const { return Read != nullptr; }
    std::optional<std::int32_t> operator()(const TStaffRecord &person) const {
      return Read(person, *Today);
    }

  private:
    friend class TListContents;
    std::optional<std::int32_t> (*Read)(const TStaffRecord &, const TGameDate &) = nullptr;
    const TGameDate *Today = nullptr;
  };
  TNumberReader NumberReader(int column) const;
  // The sort key of a number column (0 for other kinds).
  std::int32_t CellValue(int column, const TStaffRecord &person) const;
  // Row comparison under column: negative, zero or positive. "Ascending"
  // order is this comparison unchanged, so number and scout-rating columns
  // list the largest first on a first header click.
  int Compare(int column, const TStaffRecord &a, const TStaffRecord &b) const;
  // Incremental search: true when the first n characters of the "Name" cell
  // equal the typed n characters, ASCII case-insensitively.
  bool MatchesIncremental(const TStaffRecord &person, std::string_view typed) const;

private:
  const TRatingStore *Ratings; // never null
  TNumberFormat Format;
  std::vector<const TStaffRecord *> Entries;
  std::string Name;
};

} // namespace talvoran
