// What happens to careers in a month: loans end, contracts that ran out are
// renewed or not, players move in the windows and free agents sign, and at
// the end of a season the old retire, rising youngsters earn more and clubs
// take in youngsters.
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "sample/game_dates.h"
#include "sample/player_generator.h"
#include "sample/world_evolver.h"

namespace talvoran::sample {

namespace {

constexpr int FullSquad = 46; // a club with this many players signs nobody

double RetirementChance(int age) {
  // Gives 0.05 at 33, 0.23 at 35 and 0.59 at 39; from 40 on the cap of 0.6 applies.
  return age < 33 ? 0.0 : std::min(0.6, 0.05 + (age - 33) * 0.09);
}

bool Listed(const TWorldContract &contract) {
  // Bit 1 is a listing by the club and bit 8 one at the player's request. Bit 2, listed for loan,
  // does not count here.
  return (contract.TransferStatus & (1 | 8)) != 0;
}

// 30 June `seasons` seasons after start, and after `after`.
TGameDate ContractEnd(const TGameDate &start, int seasons, const TGameDate &after) {
  // A start before 1 July belongs to the season already under way, which counts as the first. One
  // season from 10 March 2001 ends on 30 June 2001, one from 1 July 2001 on 30 June 2002.
  int year = start.Year + seasons - (start.Day < FirstOfJuly(start.Year) ? 1 : 0);
  const auto seasonEnd = [](int y) {
    return MakeDate(static_cast<std::uint16_t>(FirstOfJuly(y) - 1), static_cast<std::uint16_t>(y));
  };
  // A short deal could otherwise be over by `after` already, so the end moves on a year at a time
  // until it lies beyond it.
  while (CompareDates(seasonEnd(year), after) <= 0)
    ++year;
  return seasonEnd(year);
}

} // namespace

void TWorldEvolver::EndLoans() {
  for (std::int32_t person = 0; person < static_cast<std::int32_t>(World.Staffs.size()); ++person) {
    const auto &mine = ContractsOf[static_cast<std::size_t>(person)];
    // Two contracts are what marks a loan: one with his own club, one with the club he plays for.
    if (mine.Count != 2)
      continue;
    auto &staff = World.Staffs[static_cast<std::size_t>(person)];
    // The loan is the contract with the club he is at, as the loader has it.
    std::int32_t loan = -1, own = -1;
    for (const auto c : mine.Index)
      (World.Contracts[static_cast<std::size_t>(c)].Club == staff.Club ? loan : own) = c;
    // If both contracts or neither are with the club he is at, one index stays -1 and he is left
    // alone. A loan ending on To itself still runs.
    if (loan < 0 || own < 0 ||
        CompareDates(World.Contracts[static_cast<std::size_t>(loan)].EndDate, To) >= 0)
      continue;
    // own is used as an index after this call, so dropping a contract must not shift the others.
    // LeaveSquad has to come before staff.Club changes, since that field names the squad he
    // leaves.
    DropContract(loan);
    LeaveSquad(staff.Club, person);
    staff.Club = World.Contracts[static_cast<std::size_t>(own)].Club;
    JoinSquad(staff.Club, person);
  }
}

void TWorldEvolver::ResolveEndedContracts() {
  for (std::int32_t person = 0; person < static_cast<std::int32_t>(World.Staffs.size()); ++person) {
    const auto &mine = ContractsOf[static_cast<std::size_t>(person)];
    // People with two contracts are out on loan and are left to EndLoans; those with none have
    // nothing to resolve.
    if (mine.Count != 1)
      continue;
    const auto c = mine.Index[0];
    const auto &contract = World.Contracts[static_cast<std::size_t>(c)];
    if (CompareDates(contract.EndDate, To) >= 0)
      continue;
    const auto &staff = World.Staffs[static_cast<std::size_t>(person)];
    // Coaches, and players who also coach, stay where they are.
    if (!HasPlayer(person) || staff.NonPlayer >= 0) {
      Renew(person, c);
      continue;
    }
    const int age = AgeAt(person, To);
    const bool unwanted = contract.SquadStatus >> 4 == static_cast<int>(TSquadStatus::NotNeeded);
    // The first match decides, so an unwanted player of 33 gets 0.2, not 0.5. The squad status
    // compared above sits in the high four bits of its byte.
    const double stays = contract.LeavingOnBosman ? 0.0 : unwanted ? 0.2 : age >= 32 ? 0.5 : 0.9;
    if (Random.Chance(stays)) {
      Renew(person, c);
      continue;
    }
    // Reached by those who do not stay. For an ordinary player of 25 that is 0.1, of which 0.07
    // looks for a new club and 0.03 is released at once. A search that finds no club also ends in
    // release.
    const auto club = Random.Chance(age <= 31 ? 0.7 : 0.4)
                          ? FindClub(PlayerOf(person).CurrentAbility, staff.Club)
                          : -1;
    if (club >= 0)
      Move(person, c, club);
    else
      Release(person, c);
  }
}

void TWorldEvolver::Transfers() {
  for (std::int32_t person = 0; person < static_cast<std::int32_t>(World.Staffs.size()); ++person) {
    const auto &mine = ContractsOf[static_cast<std::size_t>(person)];
    const auto &staff = World.Staffs[static_cast<std::size_t>(person)];
    // Loaned players have two contracts and free agents none, so Count != 1 leaves out both.
    if (mine.Count != 1 || !HasPlayer(person) || staff.NonPlayer >= 0 || !ValidClub(staff.Club))
      continue;
    const auto c = mine.Index[0];
    const auto &contract = World.Contracts[static_cast<std::size_t>(c)];
    if (contract.Club != staff.Club)
      continue;
    // A transfer arranged before goes through in the first window.
    const auto arranged = contract.TransferArrangedClub;
    // The index must be checked before it is used on SquadSize, because a contract can name a club
    // outside the world. If the arranged club is full, the player goes on to the ordinary chance
    // below, and the arrangement stays in his contract unless he moves.
    if (ValidClub(arranged) && arranged != staff.Club &&
        SquadSize[static_cast<std::size_t>(arranged)] < FullSquad) {
      Move(person, c, arranged);
      continue;
    }
    if (AgeAt(person, To) > 33)
      continue;
    const int ability = PlayerOf(person).CurrentAbility;
    const bool outgrown = ability >= ClubAbility(Reputation(staff.Club)) + 20;
    // The monthly chance is 0.01 for an ordinary player, 0.04 if he has outgrown his club, 0.08 if
    // listed and 0.11 if both.
    if (!Random.Chance((Listed(contract) ? 0.08 : 0.01) + (outgrown ? 0.03 : 0.0)))
      continue;
    // Asking for 10 above his ability draws an outgrown player towards stronger clubs.
    const auto club = FindClub(ability + (outgrown ? 10 : 0), staff.Club);
    if (club >= 0)
      Move(person, c, club);
  }
}

void TWorldEvolver::SignFreeAgents() {
  for (std::int32_t person = 0; person < static_cast<std::int32_t>(World.Staffs.size()); ++person) {
    const auto &staff = World.Staffs[static_cast<std::size_t>(person)];
    // The random draw comes last, so people who fail an earlier test use up no random number.
    // Moving it would change what follows from the same seed.
    if (!HasPlayer(person) || ValidClub(staff.Club) || staff.NonPlayer >= 0 ||
        ContractsOf[static_cast<std::size_t>(person)].Count != 0 || AgeAt(person, To) > 32 ||
        !Random.Chance(0.15))
      continue;
    // No club has index -1, so none is excluded.
    const auto club = FindClub(PlayerOf(person).CurrentAbility, -1);
    if (club < 0)
      continue;
    const auto c = AppendContract(NewContract(person, club));
    auto &signed_ = World.Staffs[static_cast<std::size_t>(person)];
    signed_.Club = club;
    // The staff record repeats the contract's wage and end date, and both must be set together to
    // agree.
    signed_.Wage = World.Contracts[static_cast<std::size_t>(c)].WeeklyWage;
    signed_.ContractExpiry = World.Contracts[static_cast<std::size_t>(c)].EndDate;
    JoinSquad(club, person);
  }
}

void TWorldEvolver::Retirements() {
  for (std::int32_t person = 0; person < static_cast<std::int32_t>(World.Staffs.size()); ++person) {
    if (!HasPlayer(person))
      continue;
    double chance = RetirementChance(AgeAt(person, To));
    // The extra 0.2 applies from 33 on, where the base chance is above zero. A clubless player of
    // 33 gets 0.25 and one of 40 gets 0.8; a younger one stays at 0.
    if (chance > 0 && !ValidClub(World.Staffs[static_cast<std::size_t>(person)].Club))
      chance += 0.2; // nobody wants him
    if (Random.Chance(chance))
      Retire(person);
  }
}

// Rising youngsters get a new contract when their wage lags far behind.
void TWorldEvolver::ImproveContracts() {
  for (std::int32_t person = 0; person < static_cast<std::int32_t>(World.Staffs.size()); ++person) {
    const auto &mine = ContractsOf[static_cast<std::size_t>(person)];
    const auto &staff = World.Staffs[static_cast<std::size_t>(person)];
    if (mine.Count != 1 || !HasPlayer(person) || staff.NonPlayer >= 0 || AgeAt(person, To) > 23)
      continue;
    const auto &contract = World.Contracts[static_cast<std::size_t>(mine.Index[0])];
    if (contract.Club != staff.Club || !ValidClub(staff.Club))
      continue;
    const auto wage =
        WeeklyWage(staff.Value, PlayerOf(person).CurrentAbility, Reputation(staff.Club));
    // The new wage must reach about one and a half times the old: 1500 for a wage of 1000.
    // Dividing first rounds down, so 1001 also needs 1500. Renew then works out the wage from the
    // same value, ability and reputation.
    if (wage >= contract.WeeklyWage / 2 * 3 && Random.Chance(0.6))
      Renew(person, mine.Index[0]);
  }
}

void TWorldEvolver::YouthIntake() {
  std::vector<std::int32_t> intake; // one club per youngster
  for (std::size_t c = 0; c < World.Clubs.size(); ++c) {
    const auto division = World.Clubs[c].Division;
    const bool league =
        division >= 0 && static_cast<std::size_t>(division) < World.Divisions.size();
    const int count =
        league ? (Random.Chance(0.45) ? Random.Range(1, 2) : 0) : (Random.Chance(0.1) ? 1 : 0);
    // SquadSize does not yet include youngsters planned here, so k is added for them. A club with
    // 45 players gets one even if two were drawn.
    for (int k = 0; k < count && SquadSize[c] + k < FullSquad; ++k)
      intake.push_back(static_cast<std::int32_t>(c));
  }
  // The clubs are collected first so that the number of newcomers is known before the first one is
  // added.
  MakeRoomForPeople(static_cast<std::int32_t>(intake.size()));
  TPlayerGenerator maker(Random.Next());
  for (const auto club : intake)
    AddYoungster(club, maker);
}

// Extends contract c in place, so its index stays good; c must belong to person. People without
// playing data keep their wage, as there is no ability to work one out from.
void TWorldEvolver::Renew(std::int32_t person, std::int32_t c) {
  auto &contract = World.Contracts[static_cast<std::size_t>(c)];
  auto &staff = World.Staffs[static_cast<std::size_t>(person)];
  contract.StartDate = DayInMonth();
  contract.EndDate = ContractEnd(contract.StartDate, Random.Range(1, 4), To);
  if (HasPlayer(person)) {
    contract.WeeklyWage =
        WeeklyWage(staff.Value, PlayerOf(person).CurrentAbility, Reputation(contract.Club));
    staff.Wage = contract.WeeklyWage;
  }
  // Left set, these would act on the new contract: LeavingOnBosman puts the chance to stay at 0
  // when it ends, and an arranged club sends him off in Transfers.
  contract.LeavingOnBosman = 0;
  contract.TransferArrangedClub = -1;
  contract.TransferStatus = 0;
  staff.ContractExpiry = contract.EndDate;
}

// The new contract overwrites the old one in slot c, so he keeps one contract under the same
// index. He leaves the old squad before staff.Club is changed, because that field says which squad
// it is.
void TWorldEvolver::Move(std::int32_t person, std::int32_t c, std::int32_t club) {
  auto &staff = World.Staffs[static_cast<std::size_t>(person)];
  LeaveSquad(staff.Club, person);
  World.Contracts[static_cast<std::size_t>(c)] = NewContract(person, club);
  staff.Club = club;
  staff.Wage = World.Contracts[static_cast<std::size_t>(c)].WeeklyWage;
  staff.ContractExpiry = World.Contracts[static_cast<std::size_t>(c)].EndDate;
  JoinSquad(club, person);
}

// Leaves the person with his playing data but no club, which is the state SignFreeAgents looks
// for. The squad is left before Club is cleared.
void TWorldEvolver::Release(std::int32_t person, std::int32_t c) {
  auto &staff = World.Staffs[static_cast<std::size_t>(person)];
  DropContract(c);
  LeaveSquad(staff.Club, person);
  staff.Club = -1;
  staff.Wage = 0;
  staff.ContractExpiry = {};
}

// The person stays; his playing data goes. A player who also coaches goes on
// coaching at his club.
void TWorldEvolver::Retire(std::int32_t person) {
  auto &staff = World.Staffs[static_cast<std::size_t>(person)];
  // Done while Club and Player are still set. Clubless players retire too, so this call can
  // receive -1.
  LeaveSquad(staff.Club, person);
  staff.Player = -1;
  staff.Value = 0;
  // The player record itself stays in the world here; the flag notes that some are no longer
  // referred to.
  PlayersRetired = true;
  if (staff.NonPlayer >= 0)
    return;
  auto &mine = ContractsOf[static_cast<std::size_t>(person)];
  // A loaned player has two contracts. The loop takes the first entry each time and relies on
  // DropContract to update mine; without that it would not end.
  while (mine.Count > 0 && mine.Index[0] >= 0)
    DropContract(mine.Index[0]);
  staff.Club = -1;
  staff.Wage = 0;
  staff.ContractExpiry = {};
}

// The club nearest the player's level among a few with room, or -1.
std::int32_t TWorldEvolver::FindClub(int ability, std::int32_t current) {
  // With no clubs the upper bound of the draw below would be -1.
  if (World.Clubs.empty())
    return -1;
  std::int32_t best = -1;
  int bestGap = INT_MAX;
  // The six draws may repeat a club or hit full ones, so -1 can come back even when some club has
  // room. On equal gaps the earlier draw wins.
  for (int tries = 0; tries < 6; ++tries) {
    const auto club = Random.Range(0, static_cast<int>(World.Clubs.size()) - 1);
    if (club == current || SquadSize[static_cast<std::size_t>(club)] >= FullSquad)
      continue;
    const int gap = std::abs(ClubAbility(Reputation(club)) - ability);
    if (gap < bestGap) {
      best = club;
      bestGap = gap;
    }
  }
  return best;
}

// Only builds the contract; the caller stores it and copies wage and end date to the staff record.
// The person must already be in World.Staffs and have playing data, since the wage depends on
// both.
TWorldContract TWorldEvolver::NewContract(std::int32_t person, std::int32_t club) {
  TWorldContract contract;
  contract.Staff = person;
  contract.Club = club;
  contract.StartDate = DayInMonth();
  contract.EndDate = ContractEnd(contract.StartDate, Random.Range(1, 5), To);
  contract.WeeklyWage = WeeklyWage(World.Staffs[static_cast<std::size_t>(person)].Value,
                                   PlayerOf(person).CurrentAbility, Reputation(club));
  contract.ContractType = Reputation(club) < 2'500 ? 0x82 : 0x02; // part time at small clubs
  contract.SquadStatus = static_cast<std::uint8_t>(static_cast<int>(StatusAt(person, club)) << 4);
  return contract;
}

TSquadStatus TWorldEvolver::StatusAt(std::int32_t person, std::int32_t club) {
  const auto &player = PlayerOf(person);
  // Up to 20 the gap between potential and current ability decides, whatever the club's level.
  if (AgeAt(person, To) <= 20)
    return player.PotentialAbility - player.CurrentAbility >= 30 ? TSquadStatus::HotProspect
                                                                 : TSquadStatus::DecentYoungster;
  const int level = ClubAbility(Reputation(club));
  // At a club of level 120, 135 and up is Important, 115 to 134 Rotation and anything lower
  // Backup.
  if (player.CurrentAbility >= level + 15)
    return TSquadStatus::Important;
  return player.CurrentAbility >= level - 5 ? TSquadStatus::Rotation : TSquadStatus::Backup;
}

void TWorldEvolver::AddYoungster(std::int32_t club, TPlayerGenerator &maker) {
  const auto &home = World.Clubs[static_cast<std::size_t>(club)];
  const int reputation = home.Reputation;
  const int age = Random.Range(15, 16);
  const auto made = maker.Make(maker.RoleForSquadPlace(2),
                               SquadPlayerAbility(reputation, age, Random), age, reputation);
  TWorldStaff staff;
  // Stepping up from the last ID by at least 1 keeps the new ones distinct, with gaps between
  // them.
  LastID += Random.Range(1, 9);
  staff.ID = LastID;
  std::int32_t nation = home.Nation;
  // Three in four take the club's nation if it is a valid one. The others draw from the whole
  // list, which may give the same nation again, or get -1 when there are no nations.
  if (!(nation >= 0 && static_cast<std::size_t>(nation) < World.Nations.size()) ||
      !Random.Chance(0.75))
    nation =
        World.Nations.empty() ? -1 : Random.Range(0, static_cast<int>(World.Nations.size()) - 1);
  staff.Nation = nation;
  staff.NationLink = Random.Chance(0.6) ? nation : -1;
  staff.FirstName = PickName(FirstNamesOf, World.FirstNames.size(), nation);
  staff.SecondName = PickName(SecondNamesOf, World.SecondNames.size(), nation);
  if (Random.Chance(0.04))
    staff.CommonName = PickName(CommonNamesOf, World.CommonNames.size(), nation);
  staff.DateOfBirth = BirthDateForAge(To, age, Random.Range(0, 364));
  for (auto field :
       {&TWorldStaff::Adaptability, &TWorldStaff::Ambition, &TWorldStaff::Determination,
        &TWorldStaff::Loyality, &TWorldStaff::Pressure, &TWorldStaff::Professionalism,
        &TWorldStaff::Sportsmanship, &TWorldStaff::Temperament})
    staff.*field = static_cast<std::uint8_t>(Random.Bell(1, 20));
  staff.Club = club;
  staff.Value = made.Value;
  // The order matters: the player record must exist to give staff.Player its index, and the staff
  // record must be in the world before NewContract reads its value.
  staff.Player = World.AddPlayer(made.Player);
  const auto person = World.AddStaff(staff);
  // ContractsOf is indexed by person, so it has to grow along with World.Staffs.
  ContractsOf.push_back({});
  const auto c = AppendContract(NewContract(person, club));
  auto &added = World.Staffs[static_cast<std::size_t>(person)];
  added.Wage = World.Contracts[static_cast<std::size_t>(c)].WeeklyWage;
  added.ContractExpiry = World.Contracts[static_cast<std::size_t>(c)].EndDate;
  JoinSquad(club, person);
}

std::int32_t TWorldEvolver::PickName(const std::vector<std::vector<std::int32_t>> &byNation,
                                     std::size_t count, std::int32_t nation) {
  // The last list serves people without a usable nation. With four lists, nations 0 to 2 have
  // their own, while -1 or 3 and up get list 3. byNation must not be empty.
  const auto &names = nation >= 0 && static_cast<std::size_t>(nation) + 1 < byNation.size()
                          ? byNation[static_cast<std::size_t>(nation)]
                          : byNation.back();
  if (!names.empty())
    return names[static_cast<std::size_t>(Random.Range(0, static_cast<int>(names.size()) - 1))];
  // An empty list falls back to a draw from the full name table, and -1 means that table is empty
  // too.
  return count == 0 ? -1 : Random.Range(0, static_cast<int>(count) - 1);
}

} // namespace talvoran::sample
