// How long a contract protects a club against losing the player, the one
// rule behind the search's "Unprotected" choice and the details window's
// "Protected" line. From its start a contract is protected for three years,
// two when the player was 28 or older when it began; a contract begun before
// day 244 of 2001 came under the old rules and stays protected for its whole
// length.
#pragma once

#include "data/records.h"

namespace talvoran {

// The years of protection (3 or 2); 0 for a contract under the old rules.
int ProtectedYears(const TContractRecord &contract, const TGameDate &dateOfBirth);
// Whether the contract still protects the club at the date now.
bool ContractProtected(const TContractRecord &contract, const TGameDate &dateOfBirth,
                       const TGameDate &now);

} // namespace talvoran
