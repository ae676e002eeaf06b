/*
 * Fills in the parts of a world that need more than a plain append: names with their IDs, squad
 * places and dates. The three name lists share one helper but number their entries separately, so
 * an ID is unique only within its list.
 */
#include "sample/world.h"

#include <stdexcept>

namespace talvoran::sample {

namespace {

// Name IDs are the game's own identifiers; any distinct numbers will do, and
// 1-based ones keep 0 free as "unset".
std::int32_t AppendName(std::vector<TWorldName> &list, std::string text, std::int32_t nation) {
  // Taken before the append, so the first name gets index 0 and ID 1.
  const auto index = static_cast<std::int32_t>(list.size());
  list.push_back({std::move(text), index + 1, nation});
  return index;
}

} // namespace

std::int32_t TWorld::AddFirstName(std::string text, std::int32_t nation) {
  return AppendName(FirstNames, std::move(text), nation);
}
std::int32_t TWorld::AddSecondName(std::string text, std::int32_t nation) {
  return AppendName(SecondNames, std::move(text), nation);
}
std::int32_t TWorld::AddCommonName(std::string text, std::int32_t nation) {
  return AppendName(CommonNames, std::move(text), nation);
}

// Only -1 counts as free; any other number, even one past the last person, keeps its slot taken.
int TWorld::AddToSquad(std::int32_t club, std::int32_t staff) {
  if (club < 0 || static_cast<std::size_t>(club) >= Clubs.size())
    throw std::out_of_range("no club " + std::to_string(club));
  auto &squad = Clubs[static_cast<std::size_t>(club)].Squad;
  for (std::size_t slot = 0; slot < squad.size(); ++slot) {
    if (squad[slot] == -1) {
      squad[slot] = staff;
      return static_cast<int>(slot);
    }
  }
  throw std::out_of_range("the squad of club " + std::to_string(club) + " is full");
}

bool IsLeapYear(int year) {
  // By this rule 1900 is not a leap year but 2000 is.
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

TGameDate MakeDate(std::uint16_t day, std::uint16_t year) {
  return TGameDate{day, year, IsLeapYear(year) ? 1 : 0};
}

} // namespace talvoran::sample
