// Search criteria with one flag of the flag table set away from its default,
// for the tests that walk the whole table (flags and presets).
#pragma once

#include <string>

#include "search/criteria_flags.h"
#include "search/search_criteria.h"

namespace talvoran::testing_search {

// Criteria with flag set to a value other than its default; the record flags
// take nation or division, the text flag takes name.
inline TSearchCriteria WithFlagSet(const TCriteriaFlag &flag, const TNationRecord &nation,
                                   const TDivisionRecord &division, const std::string &name) {
  TSearchCriteria criteria;
  switch (flag.Kind) {
  case TCriteriaFlagKind::Switch:
    criteria.*flag.Switch = true;
    break;
  case TCriteriaFlagKind::Number: {
    std::int32_t &value = flag.Number(criteria);
    value = value == flag.Range.Highest ? flag.Range.Lowest : flag.Range.Highest;
    break;
  }
  case TCriteriaFlagKind::Choice:
    flag.Number(criteria) = static_cast<std::int32_t>(flag.Words.size()) - 1;
    break;
  case TCriteriaFlagKind::Text:
    criteria.Name = name;
    break;
  case TCriteriaFlagKind::Nation:
    criteria.*flag.NationField = &nation;
    break;
  case TCriteriaFlagKind::Division:
    criteria.Division = &division;
    break;
  }
  return criteria;
}

} // namespace talvoran::testing_search
