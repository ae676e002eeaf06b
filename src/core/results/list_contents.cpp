/*
 * Stores the ordered result set and produces cell texts, numbers and row comparisons from it.
 * Text, date and rating cells are written by a switch in AppendCellText, and the remaining columns
 * go through the accessors in cell_values.cpp. Compare picks its key by the column's sort kind,
 * using raw values for numbers, dates and ratings and the cell text for text columns. Entries are
 * plain pointers to persons owned elsewhere, and Add and AddSquad keep null out so that readers
 * can dereference them unchecked.
 */
#include "list_contents.h"

#include <charconv>
#include <iterator>
#include <stdexcept>
#include <string>

#include "cell_values.h"
#include "columns.h"
#include "text/ansi.h"
#include "text/person_names.h"
#include "text/value_text.h"

namespace talvoran {

namespace {

// A second nation appears only after a first one, as "First/Second"; without a first nation
// nothing is written.
void AppendNation(const TStaffRecord &person, std::string &out) {
  if (!person.Nation)
    return;
  out += person.Nation->ShortName.View();
  if (person.SecondNation) {
    out += '/';
    out += person.SecondNation->ShortName.View();
  }
}

// Compares with < alone instead of subtracting, which could overflow for distant 32-bit values.
// Two equal infinities give 0.
template <typename Sign> int Order(Sign a, Sign b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

TListContents::TListContents(const TRatingStore &ratings, TNumberFormat format)
    : Ratings(&ratings), Format(std::move(format)) {}

// Returns the new entry's index. Duplicates are not looked for, so adding a person twice gives two
// rows.
std::int32_t TListContents::Add(const TStaffRecord *person) {
  if (!person)
    throw std::invalid_argument("TListContents::Add: no person");
  Entries.push_back(person);
  return Count() - 1;
}

void TListContents::AddSquad(const TClubRecord &club) {
  for (const TStaffRecord *person : club.Squad)
    if (person)
      Entries.push_back(person);
}

void TListContents::Delete(std::int32_t index) {
  if (index < 0 || index >= Count())
    throw std::out_of_range("TListContents::Delete: index " + std::to_string(index));
  // Later entries move down by one, so indexes held past this one no longer name the same person.
  Entries.erase(Entries.begin() + index);
}

const TStaffRecord *TListContents::Items(std::int32_t index) const {
  if (index < 0 || index >= Count())
    throw std::out_of_range("TListContents::Items: index " + std::to_string(index));
  return Entries[static_cast<std::size_t>(index)];
}

std::int32_t TListContents::Count() const {
  return static_cast<std::int32_t>(Entries.size());
}

void TListContents::Clear() {
  Entries.clear();
  Name.clear();
}

std::string TListContents::CellText(int column, const TStaffRecord &person) const {
  std::string text;
  AppendCellText(column, person, text);
  return text;
}

// Appends without clearing out first. An empty cell leaves out unchanged.
void TListContents::AppendCellText(int column, const TStaffRecord &person, std::string &out) const {
  const TContractRecord *contract = person.Contract;
  switch (column) {
  case column::Club:
    if (person.Club)
      out += person.Club->ShortName.View();
    return;
  case column::ContractExp:
    // The same club condition as in DateKey, so a blank cell and the key 0 go together.
    if (person.Club)
      out += GameDateToStr(person.ContractExpiry);
    return;
  case column::ContractType:
    if (contract)
      out += ContractTypeToStr(contract->ContractType);
    return;
  case column::DateOfBirth:
    out += GameDateToStr(person.DateOfBirth);
    return;
  case column::Name:
    AppendListName(person, out);
    return;
  case column::Nation:
    AppendNation(person, out);
    return;
  case column::Position:
    if (person.Player)
      out += PositionToShortStr(*person.Player);
    return;
  case column::ScoutRating:
    if (person.Player)
      out += Ratings->ScoutRatingToStr(person, Format);
    return;
  case column::SquadStatus:
    if (contract)
      out += SquadStatusToShortStr(contract->SquadStatus);
    return;
  case column::TransferStatus:
    if (contract)
      out += TransferStatusToStr(contract->TransferStatus);
    return;
  case column::Value:
  case column::Wage:
    // With long money the two columns leave the switch and print as plain digits like other
    // numbers.
    if (Format.ShortMoney) {
      out += FormatShortMoney(column == column::Value ? person.Value : person.Wage, Format);
      return;
    }
    break;
  default:
    break;
  }
  // Without this call a bad index would look like an empty cell, because CellNumber returns
  // nullopt for it.
  if (column < 0 || column >= ColumnCount)
    Column(column); // rejects the index
  // The other 66 columns are numbers: most cells of a list.
  if (const auto number = CellNumber(column, person)) {
    // The longest value takes 11 characters, so to_chars cannot run out of room. It writes no
    // terminator; the returned end pointer sets the length.
    char digits[12]; // "-2147483648"
    out.append(digits, std::to_chars(std::begin(digits), std::end(digits), *number).ptr);
  }
}

double TListContents::ScoutRating(const TStaffRecord &person) const {
  return Ratings->GetScoutRating(person);
}

std::optional<std::int32_t> TListContents::CellNumber(int column,
                                                      const TStaffRecord &person) const {
  return cells::NumberCell(column, person, Database().CurrentDate());
}

// Looks up accessor and date once so that a loop over rows need not. Test the reader before
// calling it: an empty one holds a null function pointer.
TListContents::TNumberReader TListContents::NumberReader(int column) const {
  TNumberReader reader;
  // Money in short form is text ("£1.65M"), written through AppendCellText.
  if (Format.ShortMoney && (column == column::Value || column == column::Wage))
    return reader;
  reader.Read = cells::NumberAccessor(column);
  reader.Today = &Database().CurrentDate();
  return reader;
}

// Empty cells count as 0 and tie with a real 0. Money sorts by its full amount even when shown in
// short form.
std::int32_t TListContents::CellValue(int column, const TStaffRecord &person) const {
  return cells::NumberCell(column, person, Database().CurrentDate()).value_or(0);
}

// For Pace 15 in a and 10 in b, the swapped arguments make Order(10, 15), which is -1, so a comes
// first. Dates and texts are not swapped and run from earliest and from A.
int TListContents::Compare(int column, const TStaffRecord &a, const TStaffRecord &b) const {
  switch (Column(column).SortKind) {
  case TSortKind::Number:
    // Reversed on purpose: the first click on a number column lists the
    // largest values first.
    return Order(CellValue(column, b), CellValue(column, a));
  case TSortKind::Text:
    return CompareTextAsciiCI(CellText(column, a), CellText(column, b));
  case TSortKind::Date:
    return Order(cells::DateKey(column, a), cells::DateKey(column, b));
  case TSortKind::ScoutRating:
    return Order(cells::RatingKey(b, *Ratings), cells::RatingKey(a, *Ratings));
  }
  return 0;
}

bool TListContents::MatchesIncremental(const TStaffRecord &person, std::string_view typed) const {
  const std::string name = CellText(NameColumn, person);
  // substr stops at the end of the name, so a name shorter than the typed text is compared whole
  // and does not match. Empty typed text matches everyone.
  const std::string_view start = std::string_view(name).substr(0, typed.size());
  return CompareTextAsciiCI(start, typed) == 0;
}

} // namespace talvoran
