// TPersonIndex: the persons of one loaded save by their ID, to find a person
// again in another save of the same career (the development between two
// saves, a shortlist, a scout list read back). The game gives every person an
// ID, but a save may hold an ID twice (a clash) and an ID freed by someone
// who left may later go to another person. So a person is the same one only
// when the ID belongs to him alone in the save, his date of birth is the
// same, and he has playing data: Find is the one place that rule lives.
//
// The index refers into the save's staff: it is valid while the database
// stays loaded and unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "containers.h"
#include "records.h"

namespace talvoran {

class TPersonIndex {
public:
  explicit TPersonIndex(const TStaffs &staffs);

  // The player who is (id, born) in this save; null when no person has that
  // ID, more than one has it, or the one who has it was born on another day
  // or has no playing data (he retired).
  const TStaffRecord *Find(std::int32_t id, const TGameDate &born) const;

  // The persons of this save found in other's save by their own ID and date
  // of birth: visit(placeHere, placeThere) for each, places being indices
  // into the two saves' staff, in the order of the IDs. Both must be Find's
  // answer in their own save, so this is Find asked both ways, made a single
  // pass over the two sorted indices.
  template <typename TVisit> void ForEachMatch(const TPersonIndex &other, TVisit visit) const;

private:
  // The person of the run of keys [from, end), by Find's rule.
  const TStaffRecord *Accepted(std::size_t from, std::size_t end, const TGameDate &born) const;
  // The end of the run of keys with the ID of Keys[from].
  std::size_t EndOfID(std::size_t from) const;

  // Each person as one number that sorts by ID, then by place in the save:
  // the ID (made unsigned with its order kept) above the place. Plain numbers
  // sort fast and take a third of the memory of records with pointers.
  static std::uint64_t KeyID(std::uint64_t key) { return key >> 32; }
  static std::int32_t KeyPlace(std::uint64_t key) {
    return static_cast<std::int32_t>(key & 0xFFFF'FFFFu);
  }
  static std::uint64_t KeyOfID(std::int32_t id) {
    return std::uint64_t{static_cast<std::uint32_t>(id) ^ 0x8000'0000u} << 32;
  }

  const TStaffs *Staffs;
  std::vector<std::uint64_t> Keys; // sorted
};

template <typename TVisit>
void TPersonIndex::ForEachMatch(const TPersonIndex &other, TVisit visit) const {
  for (std::size_t i = 0, j = 0; i < Keys.size() && j < other.Keys.size();) {
    if (KeyID(Keys[i]) < KeyID(other.Keys[j])) {
      ++i;
    } else if (KeyID(other.Keys[j]) < KeyID(Keys[i])) {
      ++j;
    } else {
      const std::size_t iEnd = EndOfID(i);
      const std::size_t jEnd = other.EndOfID(j);
      const TStaffRecord &here = Staffs->Items(KeyPlace(Keys[i]));
      const TStaffRecord &there = other.Staffs->Items(KeyPlace(other.Keys[j]));
      if (Accepted(i, iEnd, there.DateOfBirth) == &here &&
          other.Accepted(j, jEnd, here.DateOfBirth) == &there)
        visit(KeyPlace(Keys[i]), KeyPlace(other.Keys[j]));
      i = iEnd;
      j = jEnd;
    }
  }
}

} // namespace talvoran
