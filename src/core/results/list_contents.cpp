#include "list_contents.h"

#include <stdexcept>
#include <string>

#include "cell_values.h"
#include "columns.h"
#include "text/ansi.h"
#include "text/person_names.h"
#include "text/value_text.h"

namespace talvoran {

namespace {

std::string NationText(const TStaffRecord &person) {
  if (!person.Nation)
    return {};
  std::string text(person.Nation->ShortName.View());
  if (person.SecondNation) {
    text += '/';
    text += person.SecondNation->ShortName.View();
  }
  return text;
}

template <typename Sign> int Order(Sign a, Sign b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

TListContents::TListContents(const TRatingStore &ratings, TNumberFormat format)
    : Ratings(&ratings), Format(std::move(format)) {}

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
}

std::string TListContents::CellText(int column, const TStaffRecord &person) const {
  const TContractRecord *contract = person.Contract;
  switch (column) {
  case column::Club:
    return person.Club ? std::string(person.Club->ShortName.View()) : std::string();
  case column::ContractExp:
    return person.Club ? GameDateToStr(person.ContractExpiry) : std::string();
  case column::ContractType:
    return contract ? std::string(ContractTypeToStr(contract->ContractType)) : std::string();
  case column::DateOfBirth:
    return GameDateToStr(person.DateOfBirth);
  case column::Name:
    return ListName(person);
  case column::Nation:
    return NationText(person);
  case column::Position:
    return person.Player ? PositionToShortStr(*person.Player) : std::string();
  case column::ScoutRating:
    if (!person.Player)
      return {};
    return Ratings->ScoutRatingToStr(person, Format);
  case column::SquadStatus:
    return contract ? std::string(SquadStatusToShortStr(contract->SquadStatus)) : std::string();
  case column::TransferStatus:
    return contract ? std::string(TransferStatusToStr(contract->TransferStatus)) : std::string();
  default:
    break;
  }
  Column(column); // rejects an index outside the table
  const auto number = cells::NumberCell(column, person, Database().CurrentDate());
  return number ? std::to_string(*number) : std::string();
}

double TListContents::ScoutRating(const TStaffRecord &person) const {
  return Ratings->GetScoutRating(person);
}

std::int32_t TListContents::CellValue(int column, const TStaffRecord &person) const {
  return cells::NumberCell(column, person, Database().CurrentDate()).value_or(0);
}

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
  const std::string_view start = std::string_view(name).substr(0, typed.size());
  return CompareTextAsciiCI(start, typed) == 0;
}

} // namespace talvoran
