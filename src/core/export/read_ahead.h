// Reading ahead the records a list shows. A list in the user's order (by
// name, by ability gain...) reads its persons' records from anywhere in the
// saved game, and waiting for each record in turn, one after another, costs
// more than writing its cells. WalkReadingAhead reads the records of the
// items a few places ahead while the current one is written, so that the
// reads of an item wait for the memory together, once.
#pragma once

#include <cstddef>

#include "data/records.h"

namespace talvoran {

// Reads a byte of each cache line of the person's record (its first 128
// bytes).
void ReadRecord(const TStaffRecord &person);
// The same for the records it links to that a row shows: playing data,
// contract, club and names. The person's own record should be read first.
void ReadLinks(const TStaffRecord &person);

// Calls visit(i) for every i from 0 to count - 1; persons(i) is a range of
// the persons (const TStaffRecord *, never null) that item i shows. A
// person's record is read twice as many items ahead as the records it links
// to, which are found through it.
template <typename TPersons, typename TVisit>
void WalkReadingAhead(std::size_t count, TPersons &&persons, TVisit &&visit) {
  constexpr std::size_t Ahead = 8;
  for (std::size_t i = 0; i < count; ++i) {
    if (i + 2 * Ahead < count)
      for (const TStaffRecord *person : persons(i + 2 * Ahead))
        ReadRecord(*person);
    if (i + Ahead < count)
      for (const TStaffRecord *person : persons(i + Ahead))
        ReadLinks(*person);
    visit(i);
  }
}

} // namespace talvoran
