#include "search_rules.h"

#include <array>
#include <utility>

#include "search_criteria.h"
#include "text/value_text.h"

namespace talvoran {

namespace {

char LowerAsciiChar(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether needle (already lowered) occurs in text with A-Z lowered.
bool ContainsLowered(std::string_view text, std::string_view needle) {
  if (needle.size() > text.size())
    return false;
  for (std::size_t start = 0; start + needle.size() <= text.size(); ++start) {
    std::size_t i = 0;
    while (i < needle.size() && LowerAsciiChar(text[start + i]) == needle[i])
      ++i;
    if (i == needle.size())
      return true;
  }
  return false;
}

constexpr std::size_t NameCapacity =
    std::tuple_size_v<decltype(std::declval<TNameRecord>().Name.Bytes)>;

// Whether date comes on or before the day (year, day).
bool NotAfter(const TGameDate &date, int year, int day) {
  return date.Year < year || (date.Year == year && date.Day <= day);
}

// A contract is protected from its start for three years, two once the player
// was 28 when it began; contracts begun before day 244 of 2001 never qualify.
bool Unprotected(const TStaffRecord &person, const TContractRecord &contract,
                 const TGameDate &now) {
  const TGameDate &start = contract.StartDate;
  if (start.Year < 2001 || (start.Year == 2001 && start.Day < 244))
    return false;
  const int protectedYears = GetAge(start, person.DateOfBirth) < 28 ? 3 : 2;
  const int endYear = start.Year + protectedYears;
  return now.Year > endYear || (now.Year == endYear && now.Day >= start.Day);
}

} // namespace

TNameMatcher::TNameMatcher(std::string_view typed) : Needle(typed) {
  for (char &c : Needle)
    c = LowerAsciiChar(c);
}

bool TNameMatcher::Matches(const TStaffRecord &person) const {
  if (person.CommonName && ContainsLowered(person.CommonName->Name.View(), Needle))
    return true;
  if (!person.FirstName || !person.SecondName)
    return false;
  // "first second" in a buffer on the stack: no allocation per person.
  std::array<char, 2 * NameCapacity + 1> joined;
  const std::string_view first = person.FirstName->Name.View();
  const std::string_view second = person.SecondName->Name.View();
  std::size_t length = first.copy(joined.data(), NameCapacity);
  joined[length++] = ' ';
  length += second.copy(joined.data() + length, NameCapacity);
  return ContainsLowered({joined.data(), length}, Needle);
}

bool MatchesContractItem(int item, const TStaffRecord &person, const TGameDate &now) {
  if (item == ciFreeTransfer)
    return person.Club == nullptr;
  const TContractRecord *contract = person.Contract;
  if (!contract)
    return false;
  switch (item) {
  case ciExpired:
    return NotAfter(contract->EndDate, now.Year, now.Day);
  case ciExpiring: // ended already, or ends within a year from today
    return NotAfter(contract->EndDate, now.Year + 1, now.Day);
  case ciUnprotected:
    return Unprotected(person, *contract, now);
  default:
    return false;
  }
}

int TransferStatusItem(std::uint8_t transferStatus) {
  if (transferStatus & 1)
    return 0;
  if (transferStatus & 8)
    return 1;
  if (transferStatus & 2)
    return 2;
  return -1;
}

int SquadStatusItem(std::uint8_t squadStatus) {
  const int item = squadStatus >> 4;
  return item < static_cast<int>(SquadStatusItems.size()) ? item : -1;
}

int ContractTypeItem(std::uint8_t code) {
  // 0x80 marks part time, 0x40 is ignored, the low bits give the kind.
  switch (code & ~0x40) {
  case 0x81:
    return 0;
  case 0x82:
    return 1;
  case 0x85:
    return 2;
  case 0x86:
  case 0x87:
    return 3;
  case 0x01:
    return 4;
  case 0x02:
    return 5;
  case 0x05:
    return 6;
  case 0x06:
  case 0x07:
    return 7;
  default:
    return -1;
  }
}

} // namespace talvoran
