// The two multi-line pages of the details window: the contract page (line
// captions beside their values) and the transfer page. Internal to the
// details texts.
#pragma once

#include <string>

#include "data/records.h"
#include "text/number_format.h"

namespace talvoran {

struct TPageTexts {
  std::string Labels;
  std::string Information;
};

TPageTexts BuildContractPage(const TStaffRecord &person, const TGameDate &currentDate,
                             const TNumberFormat &format);
TPageTexts BuildTransferPage(const TStaffRecord &person, const TNumberFormat &format);

// "Yes", or "No (At least N years since start of contract)" once the
// contract's protected period is over (contract_protection.h).
std::string ProtectedText(const TContractRecord &contract, const TGameDate &dateOfBirth,
                          const TGameDate &currentDate);

} // namespace talvoran
