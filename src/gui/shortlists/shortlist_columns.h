// The result list's columns of the shortlists. TNoteColumn: "Note", while
// the list shows a shortlist, each listed player's note, which the user
// edits in the cell (the edit goes to whoever keeps the list, and a refused
// one changes nothing; a taken one comes back through Update). TShortlistMarkColumn: a narrow "★"
// column marking the players on any shortlist, for the user who asks for it. Both hold what they
// show by person of the open game, so whoever fills them empties them before that game's records
// go.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "list/list_columns.h"

namespace talvoran {

class TNoteColumn final : public TListColumns {
public:
  // edit: stores a player's new note (UTF-8); false when it could not.
  using TEdit = std::function<bool(const TStaffRecord &, const std::string &)>;

  TNoteColumn(const TListContents &list, TEdit edit) : List(list), Store(std::move(edit)) {}

  void SetNotes(std::unordered_map<const TStaffRecord *, std::string> notes) {
    Notes = std::move(notes);
  }
  void Clear() { Notes.clear(); }
  // person's note as it is now stored, when he is listed here.
  void Update(const TStaffRecord &person, const std::string &note);

  int FirstNumber() const override { return NoteColumnNumbers; }
  int Count() const override { return 1; }
  TColumnHeading Heading(int column) const override;
  std::string Text(int column, const TStaffRecord &person) const override;
  void Sort(std::span<std::int32_t> rows, int column, TSortDirection direction) const override;
  bool TextIsUtf8() const override { return true; }
  bool Editable(int) const override { return true; }
  bool Edit(int column, const TStaffRecord &person, const std::string &text) const override;

private:
  const TListContents &List;
  TEdit Store;
  std::unordered_map<const TStaffRecord *, std::string> Notes;
};

class TShortlistMarkColumn final : public TListColumns {
public:
  explicit TShortlistMarkColumn(const TListContents &list) : List(list) {}

  void SetListed(std::unordered_set<const TStaffRecord *> listed) { Listed = std::move(listed); }
  void Clear() { Listed.clear(); }
  bool Marked(const TStaffRecord &person) const { return Listed.contains(&person); }

  int FirstNumber() const override { return ShortlistMarkColumnNumbers; }
  int Count() const override { return 1; }
  TColumnHeading Heading(int column) const override;
  std::string Text(int column, const TStaffRecord &person) const override;
  // Descending puts the marked players first.
  void Sort(std::span<std::int32_t> rows, int column, TSortDirection direction) const override;
  bool TextIsUtf8() const override { return true; }

private:
  const TListContents &List;
  std::unordered_set<const TStaffRecord *> Listed;
};

} // namespace talvoran
