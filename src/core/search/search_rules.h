// The per-person tests of the player search that are more than a comparison
// of one value with a range: the name, the four contract items, the transfer
// listing, the squad status and the contract type. Pure functions of their
// arguments, with no allocation per person, so a stage can call them for every
// candidate of a large list.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "data/records.h"

namespace talvoran {

// The name criterion. The typed text is compared as typed (not trimmed),
// ignoring the case of A-Z only: a person matches when the text occurs in his
// common name or, failing that, in "first second" (both links needed).
class TNameMatcher {
public:
  explicit TNameMatcher(std::string_view typed);
  bool Matches(const TStaffRecord &person) const;

private:
  std::string Needle; // the typed text with A-Z lowered
};

// An inclusive range of whole numbers.
struct TBounds {
  std::int64_t Min;
  std::int64_t Max;
  bool Contains(std::int64_t value) const { return Min <= value && value <= Max; }
};

// Age, release fee, value and wage leave 0 in both spin edits to mean "no
// criterion", so their stage runs when either bound is 1 or more.
inline bool OpenRangeActive(std::int32_t min, std::int32_t max) {
  return min >= 1 || max >= 1;
}
// The bounds such a stage applies: both values as they stand, except that a
// maximum of exactly 0 beside a minimum of 1 or more sets no upper bound (the
// dialog has no other way to ask for a lower bound alone).
inline TBounds OpenRangeBounds(std::int32_t min, std::int32_t max) {
  return {min, max == 0 && min >= 1 ? std::numeric_limits<std::int64_t>::max() : max};
}

// Whether the person matches item ContractItems[item] at the date now; an
// index outside the items matches nobody.
bool MatchesContractItem(int item, const TStaffRecord &person, const TGameDate &now);

// The TransferStatusItems index a contract's TransferStatus bits stand for
// (listed by club before by request before for loan), -1 when not listed.
int TransferStatusItem(std::uint8_t transferStatus);
// The SquadStatusItems index of a SquadStatus (its high four bits), -1 when
// they name no item.
int SquadStatusItem(std::uint8_t squadStatus);
// The ContractTypeItems index whose codes include code (the bit 0x40 plays no
// part), -1 for any other code.
int ContractTypeItem(std::uint8_t code);

} // namespace talvoran
