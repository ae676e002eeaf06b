// Every value of TSearchCriteria as a named flag: the command-line tool's
// search flags ("--min-age 17", "--goalkeeper", "--contract expiring") and the
// names a stored search can key its values by. The table says for each flag
// what kind of value it takes and where in the criteria that value lives;
// reading the text of a value (and its error messages) is the caller's.
//
// The position and attribute flags are derived from PositionCriteria and
// AttributeCriteria ("--sweeper", "--min-long-shots"); the others are listed
// by hand in the order of the criteria's fields.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "search_criteria.h"

namespace talvoran {

enum class TCriteriaFlagKind {
  Switch,   // takes no value; sets the bool Switch
  Number,   // a whole number within Range, stored in Number
  Choice,   // one of Words; stores the word's index in Number
  Text,     // the name text (windows-1252) in TSearchCriteria::Name
  Nation,   // a nation's ShortName; the record goes to NationField
  Division, // a division's Name; the record goes to TSearchCriteria::Division
};

struct TCriteriaFlag {
  std::string Name; // without the leading "--"
  TCriteriaFlagKind Kind;
  TValueRange Range{};                       // Number
  std::span<const std::string_view> Words{}; // Choice: one per item, in item order
  bool TSearchCriteria::*Switch = nullptr;   // Switch
  // Number, Choice: the value's place (a member pointer for most flags).
  std::function<std::int32_t &(TSearchCriteria &)> Number{};
  const TNationRecord *TSearchCriteria::*NationField = nullptr; // Nation
};

// The words of the two choice flags, in the order of ContractItems and
// TransferStatusItems.
inline constexpr std::array<std::string_view, 4> ContractWords{"free-transfer", "expired",
                                                               "expiring", "unprotected"};
inline constexpr std::array<std::string_view, 3> TransferStatusWords{
    "listed-by-club", "listed-by-request", "listed-for-loan"};

// Every flag, one per criteria value; built once.
std::span<const TCriteriaFlag> CriteriaFlags();

// "LongShots" -> "long-shots".
std::string KebabCase(std::string_view fieldName);

} // namespace talvoran
