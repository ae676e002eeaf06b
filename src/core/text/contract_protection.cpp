/*
 * Derives the protected years from a contract's start date and the player's age on that day, then
 * compares the resulting anniversary with the current date.
 */
#include "contract_protection.h"

#include "value_text.h"

namespace talvoran {

namespace {

// Contracts begun before this day came under the old transfer rules.
constexpr int ProtectionRulesYear = 2001;
constexpr int ProtectionRulesDay = 244;

} // namespace

int ProtectedYears(const TContractRecord &contract, const TGameDate &dateOfBirth) {
  const TGameDate &start = contract.StartDate;
  if (start.Year < ProtectionRulesYear ||
      (start.Year == ProtectionRulesYear && start.Day < ProtectionRulesDay))
    return 0;
  return GetAge(start, dateOfBirth) < 28 ? 3 : 2;
}

// Protection ends on the anniversary itself: a start on day 100 of 2002 at age 27 gives 3 years,
// so day 99 of 2005 is protected and day 100 is not.
bool ContractProtected(const TContractRecord &contract, const TGameDate &dateOfBirth,
                       const TGameDate &now) {
  const int years = ProtectedYears(contract, dateOfBirth);
  if (years == 0)
    return true;
  const TGameDate &start = contract.StartDate;
  const int endYear = start.Year + years;
  return endYear > now.Year || (endYear == now.Year && start.Day > now.Day);
}

} // namespace talvoran
