#include "search_rules.h"

#include <array>
#include <utility>

#include "search_criteria.h"
#include "text/ansi.h"
#include "text/contract_protection.h"
#include "text/person_names.h"

namespace talvoran {

namespace {

// Whether needle (already lowered) occurs in text with A-Z lowered.
bool ContainsLowered(std::string_view text, std::string_view needle) {
  if (needle.size() > text.size())
    return false;
  for (std::size_t start = 0; start + needle.size() <= text.size(); ++start) {
    std::size_t i = 0;
    while (i < needle.size() && LowerAscii(text[start + i]) == needle[i])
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

} // namespace

TNameMatcher::TNameMatcher(std::string_view typed) : Needle(LowerAscii(typed)) {}

bool TNameMatcher::Matches(const TStaffRecord &person) const {
  if (ContainsLowered(CommonNameText(person), Needle))
    return true;
  if (!person.FirstName || !person.SecondName)
    return false;
  // FullName in a buffer on the stack: no allocation per person.
  std::array<char, 2 * NameCapacity + 1> joined;
  const std::string_view first = NameText(person.FirstName);
  const std::string_view second = NameText(person.SecondName);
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
    return !ContractProtected(*contract, person.DateOfBirth, now);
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
