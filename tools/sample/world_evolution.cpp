/*
 * Moves a world forward one month at a time, changing it in place. Each Month takes its dates,
 * random stream, counts and contract index afresh from the world, lets players develop, and then
 * runs the loan, contract and seasonal steps. DropContract only flags a contract, so the indices
 * of the others hold until the end of the month, when the flagged ones are squeezed out. The new
 * date is written last, and the next Month starts from it.
 */
#include "sample/world_evolution.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "sample/game_dates.h"
#include "sample/world_evolver.h"

namespace talvoran::sample {

namespace {

constexpr std::uint64_t MonthSalt = 0x6D6F6E7468ULL;

template <typename T> bool InRange(std::int32_t index, const std::vector<T> &list) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

// Names grouped by the nation they belong to (the last list: no nation).
std::vector<std::vector<std::int32_t>> ByNation(const std::vector<TWorldName> &names,
                                                std::size_t nations) {
  // With three nations there are four lists, and a name of nation -1 or 7 lands in list 3.
  std::vector<std::vector<std::int32_t>> byNation(nations + 1);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto nation = names[i].Nation;
    const std::size_t at = nation >= 0 && static_cast<std::size_t>(nation) < nations
                               ? static_cast<std::size_t>(nation)
                               : nations;
    byNation[at].push_back(static_cast<std::int32_t>(i));
  }
  return byNation;
}

} // namespace

TWorld EvolveWorld(TWorld world, int months, std::uint64_t seed) {
  if (months < 0 || months > MaxMonthsLater)
    throw std::invalid_argument("a world moves on 0 to " + std::to_string(MaxMonthsLater) +
                                " months, not " + std::to_string(months));
  TWorldEvolver evolver(world, seed);
  for (int month = 0; month < months; ++month)
    evolver.Month();
  return world;
}

TWorldEvolver::TWorldEvolver(TWorld &world, std::uint64_t seed)
    : World(world), Seed(seed), FirstNamesOf(ByNation(world.FirstNames, world.Nations.size())),
      SecondNamesOf(ByNation(world.SecondNames, world.Nations.size())),
      CommonNamesOf(ByNation(world.CommonNames, world.Nations.size())) {}

void TWorldEvolver::Month() {
  From = World.CurrentDate;
  To = AddMonths(From, 1);
  // The stream depends on the seed and the month reached, not on how many steps ran before.
  // December 2001 gives 2001 * 12 + 11 = 24023 and January 2002 gives 24024, so different months
  // get different numbers.
  Random = TRandom(Seed ^ MonthSalt).Fork(static_cast<std::uint64_t>(To.Year * 12 + MonthOf(To)));
  LastID = 0;
  for (const auto &person : World.Staffs)
    LastID = std::max(LastID, person.ID);
  SquadSize.assign(World.Clubs.size(), 0);
  for (std::size_t c = 0; c < World.Clubs.size(); ++c)
    for (const auto slot : World.Clubs[c].Squad)
      SquadSize[c] += slot != -1;
  IndexContracts();

  for (std::int32_t person = 0; person < static_cast<std::int32_t>(World.Staffs.size()); ++person)
    if (HasPlayer(person))
      Develop(person);
  EndLoans();
  ResolveEndedContracts();
  if (TransferWindow()) {
    Transfers();
    SignFreeAgents();
  }
  if (CrossesFirstOfJuly()) {
    Retirements();
    ImproveContracts();
    YouthIntake();
  }
  // This has to come after the steps that use contract indices: the records close up, and
  // ContractsOf is not rebuilt until the next Month.
  RemoveDropped();
  RemoveUnusedPlayers();
  World.CurrentDate = To;
}

// Keeps the indices of each person's first two contracts in file order but counts them all, so
// Count can exceed the number of indices kept. Contracts whose Staff is no person are left out.
void TWorldEvolver::IndexContracts() {
  ContractsOf.assign(World.Staffs.size(), {});
  Dropped.assign(World.Contracts.size(), false);
  for (std::size_t c = 0; c < World.Contracts.size(); ++c) {
    const auto staff = World.Contracts[c].Staff;
    if (!InRange(staff, World.Staffs))
      continue;
    auto &mine = ContractsOf[static_cast<std::size_t>(staff)];
    if (mine.Count < 2)
      mine.Index[static_cast<std::size_t>(mine.Count)] = static_cast<std::int32_t>(c);
    ++mine.Count;
  }
}

// Flags the contract and takes it off its owner's list: with indices 4 and 9, dropping 4 leaves 9
// first. The contract's Staff must be a real person, since it is not checked here.
void TWorldEvolver::DropContract(std::int32_t contract) {
  Dropped[static_cast<std::size_t>(contract)] = true;
  auto &mine = ContractsOf[static_cast<std::size_t>(
      World.Contracts[static_cast<std::size_t>(contract)].Staff)];
  if (mine.Index[0] == contract)
    mine.Index[0] = mine.Index[1];
  mine.Index[1] = -1;
  --mine.Count;
}

std::int32_t TWorldEvolver::AppendContract(const TWorldContract &contract) {
  const auto index = World.AddContract(contract);
  // Dropped must stay as long as World.Contracts, because RemoveDropped reads a flag for each
  // contract.
  Dropped.push_back(false);
  auto &mine = ContractsOf[static_cast<std::size_t>(contract.Staff)];
  if (mine.Count < 2)
    mine.Index[static_cast<std::size_t>(mine.Count)] = index;
  ++mine.Count;
  return index;
}

void TWorldEvolver::RemoveDropped() {
  std::size_t kept = 0;
  for (std::size_t c = 0; c < World.Contracts.size(); ++c)
    if (!Dropped[c])
      World.Contracts[kept++] = World.Contracts[c];
  World.Contracts.resize(kept);
}

// A retired player's record goes; the records after it close up.
void TWorldEvolver::RemoveUnusedPlayers() {
  if (!PlayersRetired)
    return;
  PlayersRetired = false;
  // Maps each player record back to its person, so the link can follow when the record moves. If
  // record 1 of three has no owner, record 2 moves to 1 and its person's Player changes from 2 to
  // 1.
  std::vector<std::int32_t> owner(World.Players.size(), -1);
  for (std::size_t s = 0; s < World.Staffs.size(); ++s)
    if (HasPlayer(static_cast<std::int32_t>(s)))
      owner[static_cast<std::size_t>(World.Staffs[s].Player)] = static_cast<std::int32_t>(s);
  std::size_t kept = 0;
  for (std::size_t p = 0; p < World.Players.size(); ++p) {
    if (owner[p] < 0)
      continue;
    World.Players[kept] = World.Players[p];
    World.Staffs[static_cast<std::size_t>(owner[p])].Player = static_cast<std::int32_t>(kept);
    ++kept;
  }
  World.Players.resize(kept);
}

bool TWorldEvolver::ValidClub(std::int32_t club) const {
  return InRange(club, World.Clubs);
}

bool TWorldEvolver::HasPlayer(std::int32_t person) const {
  return InRange(World.Staffs[static_cast<std::size_t>(person)].Player, World.Players);
}

// Valid only for a person for whom HasPlayer is true. The reference may not survive an append to
// World.Players.
TWorldPlayer &TWorldEvolver::PlayerOf(std::int32_t person) {
  return World
      .Players[static_cast<std::size_t>(World.Staffs[static_cast<std::size_t>(person)].Player)];
}

int TWorldEvolver::AgeAt(std::int32_t person, const TGameDate &date) const {
  return AgeOn(date, World.Staffs[static_cast<std::size_t>(person)].DateOfBirth);
}

int TWorldEvolver::Reputation(std::int32_t club) const {
  return ValidClub(club) ? World.Clubs[static_cast<std::size_t>(club)].Reputation : 0;
}

void TWorldEvolver::JoinSquad(std::int32_t club, std::int32_t person) {
  if (!ValidClub(club))
    return;
  auto &squad = World.Clubs[static_cast<std::size_t>(club)].Squad;
  const auto free = std::find(squad.begin(), squad.end(), -1);
  if (free == squad.end())
    return; // a full squad lists him nowhere, as the game may
  *free = person;
  ++SquadSize[static_cast<std::size_t>(club)];
}

// The slot is set back to -1, so JoinSquad can use it again. The person must not be -1, which
// would match a free slot and lower SquadSize.
void TWorldEvolver::LeaveSquad(std::int32_t club, std::int32_t person) {
  if (!ValidClub(club))
    return;
  auto &squad = World.Clubs[static_cast<std::size_t>(club)].Squad;
  const auto slot = std::find(squad.begin(), squad.end(), person);
  if (slot == squad.end())
    return;
  *slot = -1;
  --SquadSize[static_cast<std::size_t>(club)];
}

// Persons are appended to the file; a link that pointed past the last person
// must keep doing so rather than land on a newcomer.
void TWorldEvolver::MakeRoomForPeople(std::int32_t count) {
  // Read as the count before the newcomers, so this must run before they are appended. With 100
  // people and a count of 5, link 100 becomes 105, while 99 and -1 stay. A link so large that
  // adding would overflow is left alone.
  const auto people = static_cast<std::int32_t>(World.Staffs.size());
  const auto shift = [&](std::int32_t &link) {
    if (link >= people && link <= std::numeric_limits<std::int32_t>::max() - count)
      link += count;
  };
  const auto shiftAll = [&](auto &links) {
    for (auto &link : links)
      shift(link);
  };
  for (auto &club : World.Clubs) {
    shiftAll(club.StaffLinks);
    shiftAll(club.StaffGroup1);
    shiftAll(club.Squad);
    shiftAll(club.StaffGroup2);
    shiftAll(club.StaffGroup3);
    shiftAll(club.StaffGroup4);
    shiftAll(club.StaffGroup5);
  }
  for (auto &contract : World.Contracts)
    shift(contract.Staff);
}

// A day of this month's step, on which a move happens.
TGameDate TWorldEvolver::DayInMonth() {
  const auto days = static_cast<int>(DayNumber(To) - DayNumber(From));
  // The offset starts at 1, so the day is later than From; an offset of all the days gives To
  // itself.
  return AddDays(From, Random.Range(1, days));
}

// Strict on one side only, so a 1 July on which one step ends and the next begins counts once, for
// the step that ends there.
bool TWorldEvolver::CrossesFirstOfJuly() const {
  const TGameDate july = MakeDate(static_cast<std::uint16_t>(FirstOfJuly(To.Year)), To.Year);
  return CompareDates(From, july) < 0 && CompareDates(july, To) <= 0;
}

// The windows: the months that begin in July, August and January.
bool TWorldEvolver::TransferWindow() const {
  const int month = MonthOf(From);
  // Months count from 0, and only the start of the step matters: one from 15 June to 15 July
  // crosses 1 July but has no window.
  return month == 6 || month == 7 || month == 0;
}

} // namespace talvoran::sample
