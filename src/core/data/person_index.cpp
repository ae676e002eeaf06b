/*
 * Keeps one sorted 64-bit key per person, so that persons sharing an ID form one unbroken run.
 * Find reaches the run by binary search, EndOfID measures it, and Accepted decides whether it
 * stands for one player.
 */
#include "person_index.h"

#include <algorithm>

namespace talvoran {

TPersonIndex::TPersonIndex(const TStaffs &staffs) : Staffs(&staffs) {
  Keys.reserve(static_cast<std::size_t>(staffs.Count()));
  std::uint32_t place = 0;
  // KeyOfID leaves the low 32 bits zero for the place, which must count in container order because
  // Accepted passes it to Items.
  for (const TStaffRecord &person : staffs)
    Keys.push_back(KeyOfID(person.ID) | place++);
  std::sort(Keys.begin(), Keys.end());
}

std::size_t TPersonIndex::EndOfID(std::size_t from) const {
  std::size_t end = from + 1;
  while (end < Keys.size() && KeyID(Keys[end]) == KeyID(Keys[from]))
    ++end;
  return end;
}

const TStaffRecord *TPersonIndex::Accepted(std::size_t from, std::size_t end,
                                           const TGameDate &born) const {
  if (end != from + 1)
    return nullptr;
  const TStaffRecord &person = Staffs->Items(KeyPlace(Keys[from]));
  if (!person.Player || CompareDates(person.DateOfBirth, born) != 0)
    return nullptr;
  return &person;
}

const TStaffRecord *TPersonIndex::Find(std::int32_t id, const TGameDate &born) const {
  // The bare ID key has place 0, so it sorts no later than the run's first key.
  const auto at = std::lower_bound(Keys.begin(), Keys.end(), KeyOfID(id));
  if (at == Keys.end() || KeyID(*at) != KeyID(KeyOfID(id)))
    return nullptr;
  const auto from = static_cast<std::size_t>(at - Keys.begin());
  return Accepted(from, EndOfID(from), born);
}

} // namespace talvoran
