// The people of a generated world (players, coaches, officials, free agents),
// their contracts and loans, the hand-made edge cases, and the final numbering
// of everybody in the file's order.
#include <algorithm>
#include <stdexcept>

#include "sample/game_dates.h"
#include "sample/world_builder.h"

namespace talvoran::sample {

namespace {

constexpr int MaxSquad = 50;
constexpr int SquadRoom = MaxSquad - 2;   // leaves room for a gap and a dangling slot
constexpr int StaffSlots = 9 + 3 + 5 + 7; // StaffLink1..9, StaffGroup1..3
constexpr int OfficialSlots = 20;         // StaffGroup5
// The two contracts MakeContracts adds at its end. ChooseLoans sets them aside when it works out
// the number of loans, so the two places must agree or the contract total is missed.
constexpr int OrphanContracts = 2;

// Numbers the staff slots of a club as one run over four arrays: 0 to 8, 9 to 11, 12 to 16 and 17
// to 23, so 13 is StaffGroup2[1]. The number is not checked here; MakeClubPeople stays below
// StaffSlots by using it as the cap when it shares out the staff.
std::int32_t &StaffSlot(TWorldClub &club, int n) {
  const auto at = [](int i) { return static_cast<std::size_t>(i); };
  if (n < 9)
    return club.StaffLinks[at(n)];
  if (n < 12)
    return club.StaffGroup1[at(n - 9)];
  if (n < 17)
    return club.StaffGroup2[at(n - 12)];
  return club.StaffGroup3[at(n - 17)];
}

// Fisher-Yates from the back: each item swaps with one at or before its own place. It draws from
// the given stream, so the order follows from the seed; std::shuffle leaves its use of the
// generator to the library and could differ between them. Lists of none or one draw nothing.
template <typename T> void Shuffle(std::vector<T> &items, TRandom &random) {
  for (std::size_t i = items.size(); i > 1; --i)
    std::swap(items[i - 1],
              items[static_cast<std::size_t>(random.Range(0, static_cast<int>(i) - 1))]);
}

std::uint8_t Rating(TRandom &random) {
  return static_cast<std::uint8_t>(random.Bell(1, 20));
}

} // namespace

// The index returned is the person's link for the rest of the build: squads, staff slots and
// pending contracts hold it until Finish turns it into a place in the file.
int TWorldBuilder::AddPerson(TPerson person) {
  People.push_back(std::move(person));
  return static_cast<int>(People.size() - 1);
}

// With a club nation, three in four take it; the rest split evenly between the first LeagueNations
// nations and all nations, 12.5% each. A negative club nation skips the first draw and leaves an
// even split.
std::int32_t TWorldBuilder::PersonNation(std::int32_t clubNation) {
  if (clubNation >= 0 && Random.Chance(0.75))
    return clubNation;
  return Random.Chance(0.5) ? Random.Range(0, Sizes.LeagueNations - 1)
                            : Random.Range(0, Sizes.Nations - 1);
}

// Fills in names, age, birth date, nationality and character, but no club, wage or playing data.
// The draws come from the builder's main stream, so adding or moving one here changes everything
// generated after it for the same seed.
void TWorldBuilder::GiveIdentity(TPerson &person, std::int32_t nation, int age) {
  auto &s = person.Staff;
  const int style = StyleOfNation(nation);
  const auto pick = [&](const std::vector<std::vector<std::int32_t>> &byStyle) {
    // The nation's style selects the list, so names fit the nationality. The list must not be
    // empty, as the draw goes from 0 to its size less one.
    const auto &names = byStyle[static_cast<std::size_t>(style)];
    return names[static_cast<std::size_t>(Random.Range(0, static_cast<int>(names.size()) - 1))];
  };
  s.FirstName = pick(FirstNamesByStyle);
  s.SecondName = pick(SecondNamesByStyle);
  // Players of the first style go by a single name far more often.
  if (Random.Chance(style == 0 ? 0.3 : 0.04))
    s.CommonName = pick(CommonNamesByStyle);
  person.Age = age;
  s.DateOfBirth = BirthDateForAge(Today, age, Random.Range(0, 364));
  s.Nation = nation;
  if (Random.Chance(0.06)) {
    s.SecondNation = !EUNations.empty() && Random.Chance(0.5)
                         ? EUNations[static_cast<std::size_t>(
                               Random.Range(0, static_cast<int>(EUNations.size()) - 1))]
                         : Random.Range(0, Sizes.Nations - 1);
    // The draw may hit the first nation again. It is then dropped rather than repeated, so
    // slightly fewer than 6% end up with a second nationality.
    if (s.SecondNation == s.Nation)
      s.SecondNation = -1;
  }
  s.NationLink = Random.Chance(0.6) ? nation : -1;
  for (auto field :
       {&TWorldStaff::Adaptability, &TWorldStaff::Ambition, &TWorldStaff::Determination,
        &TWorldStaff::Loyality, &TWorldStaff::Pressure, &TWorldStaff::Professionalism,
        &TWorldStaff::Sportsmanship, &TWorldStaff::Temperament})
    s.*field = Rating(Random);
}

// Shares players, staff and officials out over the clubs first, then fills one club at a time, and
// last picks the player-coaches and spoils two squads on purpose. ClubPlayers therefore lists
// players club by club, which the later steps rely on when they spread their picks.
void TWorldBuilder::MakeClubPeople() {
  const int clubs = Sizes.Clubs;
  std::vector<double> squadWeights, staffWeights;
  for (int c = 0; c < clubs; ++c) {
    const double reputation = World.Clubs[static_cast<std::size_t>(c)].Reputation;
    const bool league = ClubTier[static_cast<std::size_t>(c)] < Sizes.DivisionsPerNation;
    // A league club of reputation 5,000 weighs 12 + 10 = 22 against 10 for a club outside the
    // leagues, and 1 + 2 = 3 for staff. Only the proportions count; Apportion scales them to the
    // totals and throws if the slots cannot hold them.
    squadWeights.push_back(league ? 12 + reputation / 500 : 10);
    staffWeights.push_back(1 + reputation / 2500);
  }
  const auto squads = Apportion(squadWeights, Sizes.Players - Sizes.FreeAgentPlayers, SquadRoom);
  const auto staffs =
      Apportion(staffWeights, Sizes.NonPlayersAtClubs - Sizes.PlayerCoaches, StaffSlots);
  const int others = Sizes.Staffs - Sizes.Players - (Sizes.NonPlayers - Sizes.PlayerCoaches);
  // Three in ten of those who are neither players nor non-players, so some are left for
  // MakeFreePeople. The limit by slots keeps Apportion from throwing. Small: 42 * 3 / 10 = 12
  // officials over 10 clubs, two each for the first two clubs and one for the others.
  const int officials = std::min(others * 3 / 10, clubs * OfficialSlots);
  const auto officialCounts = Apportion(std::vector<double>(static_cast<std::size_t>(clubs), 1.0),
                                        officials, OfficialSlots);

  for (int c = 0; c < clubs; ++c) {
    const auto at = static_cast<std::size_t>(c);
    const int reputation = World.Clubs[at].Reputation;
    const std::int32_t clubNation = World.Clubs[at].Nation;
    const bool partTimeClub = reputation < 2'500;

    std::vector<int> squad;
    for (int place = 0; place < squads[at]; ++place) {
      TPerson person;
      person.Kind = TPersonKind::ClubPlayer;
      person.Role = PlayerMaker.RoleForSquadPlace(place);
      const int age = PlayerMaker.PlayingAge();
      const int ability = SquadPlayerAbility(reputation, age, Random);
      const auto made = PlayerMaker.Make(person.Role, ability, age, reputation);
      // Taken before the push, so it is the index of the record about to be added.
      person.Player = static_cast<int>(Players.size());
      Players.push_back(made.Player);
      GiveIdentity(person, PersonNation(clubNation), age);
      person.Staff.Club = c;
      person.Staff.Value = made.Value;
      person.Staff.Wage = made.WeeklyWage;
      person.PartTime = partTimeClub && Random.Chance(0.85);
      // Ability 130 at age 25 gives 20 * 6 / 6 = 20 caps plus up to 5. The limit of 200 keeps the
      // number within the eight bits it is stored in.
      const int caps = made.Player.CurrentAbility > 110 && age > 19
                           ? std::min(200, (made.Player.CurrentAbility - 110) * (age - 19) / 6 +
                                               Random.Range(0, 5))
                           : (Random.Chance(0.05) ? Random.Range(1, 5) : 0);
      const double scoring = person.Role == TRole::Striker               ? 0.35
                             : person.Role == TRole::Winger              ? 0.25
                             : person.Role == TRole::AttackingMidfielder ? 0.2
                             : person.Role == TRole::Goalkeeper          ? 0.0
                                                                         : 0.05;
      person.Staff.InternationalApps = static_cast<std::uint8_t>(caps);
      // The factor 2 makes the rate an average rather than a maximum: a striker with 20 caps gets
      // up to 14 goals, about 7 on average. Even 200 caps give no more than 140, which still fits.
      person.Staff.InternationalGoals =
          static_cast<std::uint8_t>(caps * scoring * Random.Unit() * 2);
      const int index = AddPerson(std::move(person));
      ClubPlayers.push_back(index);
      World.Clubs[at].Squad[static_cast<std::size_t>(place)] = index;
      squad.push_back(index);
    }

    // Squad status follows the pecking order; youngsters and the unwanted
    // have their own.
    std::stable_sort(squad.begin(), squad.end(), [&](int a, int b) {
      // Best current ability first; the stable sort leaves equals in squad order, so the ranking
      // does not depend on the library. Only this local list is sorted, and the club's Squad keeps
      // its order by place.
      return Players[static_cast<std::size_t>(People[static_cast<std::size_t>(a)].Player)]
                 .CurrentAbility >
             Players[static_cast<std::size_t>(People[static_cast<std::size_t>(b)].Player)]
                 .CurrentAbility;
    });
    const int size = static_cast<int>(squad.size());
    for (int rank = 0; rank < size; ++rank) {
      auto &person = People[static_cast<std::size_t>(squad[static_cast<std::size_t>(rank)])];
      const auto &player = Players[static_cast<std::size_t>(person.Player)];
      // In a squad of 25, ranks 0 and 1 are indispensable, 2 to 7 important, 8 to 14 rotation and
      // the rest backup. The limits are whole-number percentages, so they round down.
      auto status = rank < 2                 ? TSquadStatus::Indispensable
                    : rank < size * 35 / 100 ? TSquadStatus::Important
                    : rank < size * 60 / 100 ? TSquadStatus::Rotation
                                             : TSquadStatus::Backup;
      // Age goes before rank: a player of 20 or less loses even a top status, and becomes a hot
      // prospect if he has at least 30 points of ability still to gain. In a squad of 25, only
      // ranks 23 and 24 can be not needed.
      if (person.Age <= 20)
        status = player.PotentialAbility - player.CurrentAbility >= 30
                     ? TSquadStatus::HotProspect
                     : TSquadStatus::DecentYoungster;
      else if (rank >= size * 92 / 100 && person.Age > 28)
        status = TSquadStatus::NotNeeded;
      // Applied last, so a trial or an uncertain place can replace any status above, whatever the
      // age or rank.
      if (Random.Chance(0.02))
        status = TSquadStatus::OnTrial;
      else if (Random.Chance(0.03))
        status = TSquadStatus::Uncertain;
      person.Status = status;
    }

    for (int k = 0; k < staffs[at]; ++k) {
      TPerson person;
      person.Kind = TPersonKind::ClubStaff;
      person.HasNonPlayer = true;
      GiveIdentity(person, PersonNation(clubNation), Random.Bell(30, 68));
      person.Staff.Club = c;
      // Whole-number steps, rounded down to a multiple of ten: reputation 4,370 and a draw of 7
      // give 437 * 7 / 10 = 305, plus 200 is 505, so 500.
      person.Staff.Wage = (200 + reputation / 10 * Random.Range(5, 20) / 10) / 10 * 10;
      person.PartTime = partTimeClub;
      StaffSlot(World.Clubs[at], k) = AddPerson(std::move(person));
    }
    for (int k = 0; k < officialCounts[at]; ++k) {
      TPerson person;
      person.Kind = TPersonKind::ClubOfficial;
      // Officials share the club's nation, or take nation 0 if it has none. They get no wage, and
      // MakeContracts passes them over, so they do not count among the people at clubs there.
      GiveIdentity(person, clubNation >= 0 ? clubNation : 0, Random.Bell(35, 75));
      person.Staff.Club = c;
      World.Clubs[at].StaffGroup5[static_cast<std::size_t>(k)] = AddPerson(std::move(person));
    }
  }

  // Player-coaches: experienced players who also hold a coaching record.
  int coaches = 0;
  // Strides through the list so that the coaches come from different clubs instead of the first
  // few. 7,919 is prime, so each player is met once unless the count is a multiple of it; 190
  // players are visited as 0, 129, 68 and so on.
  for (std::size_t i = 0; i < ClubPlayers.size() && coaches < Sizes.PlayerCoaches; ++i) {
    auto &person = People[static_cast<std::size_t>(ClubPlayers[(i * 7919) % ClubPlayers.size()])];
    auto &club = World.Clubs[static_cast<std::size_t>(person.Staff.Club)];
    const auto slot = std::find(club.StaffGroup4.begin(), club.StaffGroup4.end(), -1);
    if (person.HasNonPlayer || person.Age < 30 || slot == club.StaffGroup4.end())
      continue;
    // He keeps his kind and his squad place and is listed in StaffGroup4 as well, so he stays one
    // person with one player's contract. This is why the counts subtract PlayerCoaches.
    person.HasNonPlayer = true;
    *slot = ClubPlayers[(i * 7919) % ClubPlayers.size()];
    ++coaches;
  }
  if (coaches < Sizes.PlayerCoaches)
    throw std::invalid_argument("not enough experienced players for the player-coaches");

  // A squad with a gap in the middle (a player who left) and one whose last
  // slot refers to nobody in the file.
  auto &gapped = World.Clubs[0].Squad;
  // Needs a fourth player to move and slot 48 free, which the cap on squads ensures. Slots 3 to 47
  // move up by one, copied from the back because the ranges overlap, so nobody is lost when slot 3
  // is emptied.
  if (gapped[3] != -1 && gapped[SquadRoom] == -1) {
    std::move_backward(gapped.begin() + 3, gapped.begin() + SquadRoom,
                       gapped.begin() + SquadRoom + 1);
    gapped[3] = -1;
  }
  // The cap also guarantees a free slot to find here. The number put in it lies past the last
  // person, so Finish leaves it alone and the link still points nowhere in the finished world.
  auto &dangling = World.Clubs[std::min<std::size_t>(1, World.Clubs.size() - 1)].Squad;
  *std::find(dangling.begin(), dangling.end(), -1) = Sizes.Staffs + 7;
}

// Adds free players, then free staff, then people with no role until there are exactly Staffs
// people. Links meant to point past the last person are computed from Staffs and depend on that
// count.
void TWorldBuilder::MakeFreePeople() {
  for (int i = 0; i < Sizes.FreeAgentPlayers; ++i) {
    TPerson person;
    person.Kind = TPersonKind::FreePlayer;
    person.Role = PlayerMaker.RoleForSquadPlace(Random.Range(0, 20));
    const int age = PlayerMaker.PlayingAge();
    // Reputation 0 stands for having no club. Only the value is kept from the result; the wage is
    // left unset, since a free agent has no contract.
    const auto made = PlayerMaker.Make(person.Role, Random.Bell(15, 110), age, 0);
    person.Player = static_cast<int>(Players.size());
    Players.push_back(made.Player);
    GiveIdentity(person, PersonNation(-1), age);
    person.Staff.Value = made.Value;
    AddPerson(std::move(person));
  }
  for (int i = 0; i < Sizes.NonPlayers - Sizes.NonPlayersAtClubs; ++i) {
    TPerson person;
    person.Kind = TPersonKind::FreeStaff;
    person.HasNonPlayer = true;
    GiveIdentity(person, PersonNation(-1), Random.Bell(30, 70));
    AddPerson(std::move(person));
  }
  while (static_cast<int>(People.size()) < Sizes.Staffs) {
    TPerson person;
    person.Kind = TPersonKind::Other;
    GiveIdentity(person, PersonNation(-1), Random.Bell(25, 80));
    AddPerson(std::move(person));
  }
  // Somebody whose club is not in the file.
  People.back().Staff.Club = Sizes.Clubs;
}

void TWorldBuilder::PlantEdgeCases() {
  constexpr int Plants = 23;
  if (static_cast<int>(ClubPlayers.size()) < Plants * 2)
    throw std::invalid_argument("too few players for the hand-made cases");
  // Spreads the plants evenly over the clubs: 190 players give a step of 8, so plant 22 is player
  // 176. The check above keeps the step at 2 or more, so no two plants fall on the same player.
  const std::size_t step = ClubPlayers.size() / Plants;
  auto plant = [&](int k) -> TPerson & {
    auto &person =
        People[static_cast<std::size_t>(ClubPlayers[static_cast<std::size_t>(k) * step])];
    // Keeps ChooseLoans away from him. A loaned player takes another path in MakeContracts, where
    // planted dates and clubs are not applied.
    person.Planted = true;
    return person;
  };
  const auto at = [](const std::vector<std::int32_t> &list, std::size_t i) {
    // A short list repeats its last name instead of being read past its end; it must hold at least
    // one.
    return list[std::min(i, list.size() - 1)];
  };
  // Nationality cases: only a second (EU) nationality; a nation not in the file.
  plant(0).Staff.Nation = -1;
  // Plant 0 is ClubPlayers[0], so this is the player whose first nationality was just removed.
  // With no EU nations he has none at all.
  People[static_cast<std::size_t>(ClubPlayers[0])].Staff.SecondNation =
      EUNations.empty() ? -1 : EUNations.front();
  plant(5).Staff.Nation = Sizes.Nations + 3;
  plant(5).Staff.NationLink = -7;
  // Name cases: only one of first and second name; empty, missing and odd
  // common names; names with NUL leftovers, separators, quotes and accents.
  plant(1).Staff.SecondName = -1;
  plant(1).Staff.CommonName = at(PlantedCommonNames, 1);
  plant(2).Staff.FirstName = -1;
  plant(2).Staff.CommonName = at(PlantedCommonNames, 0);
  plant(3).Staff.CommonName = EmptyCommonName;
  plant(4).Staff.CommonName = Sizes.CommonNames + 4;
  for (std::size_t i = 0; i < PlantedFirstNames.size(); ++i)
    plant(6 + static_cast<int>(i)).Staff.FirstName = PlantedFirstNames[i];
  // The limit of five keeps these on plants 10 to 14; a sixth would land on plant 15, which has
  // its own case.
  for (std::size_t i = 0; i < PlantedSecondNames.size() && i < 5; ++i)
    plant(10 + static_cast<int>(i)).Staff.SecondName = PlantedSecondNames[i];
  plant(15).Staff.CommonName = at(PlantedCommonNames, 2);
  // Contracts around the start of the protection rules (day 244 of 2001), by
  // players of 27 and 28 at the start.
  const struct { int Day, AgeAtStart; } starts[] = {{243, 27}, {244, 27}, {244, 28}, {243, 28}};
  for (int i = 0; i < 4; ++i) {
    auto &person = plant(16 + i);
    person.PlantedStart = MakeDate(static_cast<std::uint16_t>(starts[i].Day), 2001);
    // The birth date is counted back from the contract's start, not from today, so that he has the
    // wanted age on that day. His age today must then be worked out again, because the contract
    // terms use it: 27 at the start is 30 or 31 now.
    person.Staff.DateOfBirth =
        BirthDateForAge(person.PlantedStart, starts[i].AgeAtStart, Random.Range(0, 364));
    person.Age = AgeOn(Today, person.Staff.DateOfBirth);
  }
  plant(20).PlantedEnd = Today;
  plant(21).PlantedEnd = AddYears(Today, 1);
  // Only the contract points to a club past the last one; the player's own club link stays valid,
  // so the two disagree.
  plant(22).PlantedContractClub = Sizes.Clubs + 1;

  // The position threshold: a keeper rated exactly 15, an outfield player 14.
  bool keeper = false, outfield = false;
  for (const int index : ClubPlayers) {
    auto &person = People[static_cast<std::size_t>(index)];
    auto &player = Players[static_cast<std::size_t>(person.Player)];
    if (!keeper && person.Role == TRole::Goalkeeper) {
      player.Goalkeeper = 15;
      keeper = true;
    } else if (!outfield && person.Role == TRole::CentreBack) {
      player.Goalkeeper = 14;
      outfield = true;
    }
  }
}

void TWorldBuilder::ChooseLoans() {
  const int peopleAtClubs =
      Sizes.Players - Sizes.FreeAgentPlayers + Sizes.NonPlayersAtClubs - Sizes.PlayerCoaches;
  // Everybody at a club has one contract and a loaned player two, so what is left of the total is
  // the number of loans. Small: 230 - 218 - 2 = 10.
  const int loans = Sizes.Contracts - peopleAtClubs - OrphanContracts;
  std::vector<int> candidates;
  for (const int index : ClubPlayers)
    if (!People[static_cast<std::size_t>(index)].Planted)
      candidates.push_back(index);
  // Two clubs are the least that work: a lender must differ from the player's club, and with a
  // single club the search below would not end.
  if (loans < 0 || loans > static_cast<int>(candidates.size()) || Sizes.Clubs < 2)
    throw std::invalid_argument("the contract count does not fit the people at clubs");
  Shuffle(candidates, Random);
  // Young players go out on loan first.
  std::stable_partition(candidates.begin(), candidates.end(), [&](int index) {
    // The partition is stable, so both age groups keep their shuffled order. Players over 23 are
    // used only when the younger ones run out.
    return People[static_cast<std::size_t>(index)].Age <= 23;
  });
  for (int i = 0; i < loans; ++i) {
    auto &person = People[static_cast<std::size_t>(candidates[static_cast<std::size_t>(i)])];
    // The lender is the biggest of a few clubs picked at random.
    std::int32_t lender = -1;
    // At least three draws, and more while all of them hit the player's own club. A later draw
    // replaces the lender only if its reputation is higher.
    for (int tries = 0; tries < 3 || lender < 0; ++tries) {
      const int club = Random.Range(0, Sizes.Clubs - 1);
      if (club != person.Staff.Club &&
          (lender < 0 || World.Clubs[static_cast<std::size_t>(club)].Reputation >
                             World.Clubs[static_cast<std::size_t>(lender)].Reputation))
        lender = club;
    }
    // Staff.Club stays the club he plays for, the borrower; the owner is recorded only here, for
    // MakeContracts.
    person.LendingClub = lender;
  }
}

// Writes contracts for people at clubs, still under their build indexes. Each is held with its
// person's index so that Finish can set the final link; the two that belong to nobody carry -1
// there and keep their link as it is. ContractExpiry is copied from the contract so that both
// records agree.
void TWorldBuilder::MakeContracts() {
  TContractGenerator maker(Random.Fork(3).Next(), Today, Sizes.Clubs);
  for (std::size_t i = 0; i < People.size(); ++i) {
    auto &person = People[i];
    const int index = static_cast<int>(i);
    if (person.Kind == TPersonKind::ClubStaff) {
      auto contract =
          maker.StaffContract(index, person.Staff.Club, person.Staff.Wage, person.PartTime);
      person.Staff.ContractExpiry = contract.EndDate;
      Contracts.push_back({index, contract});
      continue;
    }
    if (person.Kind != TPersonKind::ClubPlayer)
      continue;
    TPlayerTerms terms{index,         person.Staff.Club,  person.Role,
                       person.Age,    person.Staff.Value, person.Staff.Wage,
                       person.Status, person.PartTime};
    // Two contracts: his own with the lender, always full-time and with a modest status, and the
    // loan at the club he plays for, on his usual terms. The expiry date follows his own contract,
    // as the loan does not end it.
    if (person.LendingClub >= 0) {
      TPlayerTerms lending = terms;
      lending.Club = person.LendingClub;
      lending.Status = person.Age <= 20 ? TSquadStatus::DecentYoungster : TSquadStatus::Backup;
      lending.PartTime = false;
      const auto own = maker.PlayerContract(lending);
      const auto loan = maker.LoanContract(terms);
      person.Staff.ContractExpiry = own.EndDate;
      // The file holds the two in either order; the loader sorts them out.
      if (Random.Chance(0.5)) {
        Contracts.push_back({index, own});
        Contracts.push_back({index, loan});
      } else {
        Contracts.push_back({index, loan});
        Contracts.push_back({index, own});
      }
      continue;
    }
    auto contract = maker.PlayerContract(terms);
    // Year 0 means nothing was planted. Four years from 2001 end in 2005, so these contracts are
    // still running on the current date.
    if (person.PlantedStart.Year != 0) {
      contract.StartDate = person.PlantedStart;
      contract.EndDate = AddYears(person.PlantedStart, 4);
    }
    if (person.PlantedEnd.Year != 0)
      contract.EndDate = person.PlantedEnd;
    // -2 means nothing was planted, because -1 is itself a link value.
    if (person.PlantedContractClub != -2)
      contract.Club = person.PlantedContractClub;
    // Read after the planted changes, or the person would show the generated end date instead of
    // the planted one.
    person.Staff.ContractExpiry = contract.EndDate;
    Contracts.push_back({index, contract});
  }
  // Contracts of nobody in the file: one past the last person, and -1.
  for (const std::int32_t staff : {Sizes.Staffs + 11, -1})
    Contracts.push_back(
        {-1, maker.StaffContract(staff, Random.Range(0, Sizes.Clubs - 1), 500, false)});
}

// Shuffles the people, gives them IDs and turns build indexes into places in the file, in the
// clubs and contracts alike. Anything that stores a build index must be translated here, and once
// only, since a second pass would point it at somebody else.
void TWorldBuilder::Finish() {
  const std::size_t count = People.size();
  std::vector<int> order(count);
  for (std::size_t i = 0; i < count; ++i)
    order[i] = static_cast<int>(i);
  // People stand in the file in the order of their IDs, not club by club.
  Shuffle(order, Random);
  std::vector<std::int32_t> position(count);
  // The inverse of order: if order is {2, 0, 1}, position is {1, 2, 0}, and a link to person 2
  // becomes a link to place 0.
  for (std::size_t p = 0; p < count; ++p)
    position[static_cast<std::size_t>(order[p])] = static_cast<std::int32_t>(p);
  const auto renumber = [&](std::int32_t &link) {
    // Links of -1 and those past the last person pass through unchanged, which preserves the
    // planted dangling ones.
    if (link >= 0 && static_cast<std::size_t>(link) < count)
      link = position[static_cast<std::size_t>(link)];
  };

  std::int32_t id = 1'000;
  World.Staffs.reserve(count);
  World.Players.reserve(Players.size());
  for (std::size_t p = 0; p < count; ++p) {
    auto &person = People[static_cast<std::size_t>(order[p])];
    auto staff = person.Staff;
    // Steps of 1 to 9 keep the IDs unique and rising in file order, with gaps between them.
    id += Random.Range(1, 9);
    staff.ID = id;
    if (person.Player >= 0)
      staff.Player = World.AddPlayer(Players[static_cast<std::size_t>(person.Player)]);
    if (person.HasNonPlayer)
      staff.NonPlayer = World.AddNonPlayer();
    World.Staffs.push_back(staff);
  }
  for (auto &club : World.Clubs) {
    for (auto &link : club.StaffLinks)
      renumber(link);
    // These two groups have three slots each and share a loop through plain pointers, so the 3
    // must change if their length does.
    for (auto *group : {club.StaffGroup1.data(), club.StaffGroup4.data()})
      for (int i = 0; i < 3; ++i)
        renumber(group[i]);
    for (auto &link : club.Squad)
      renumber(link);
    for (auto &link : club.StaffGroup2)
      renumber(link);
    for (auto &link : club.StaffGroup3)
      renumber(link);
    for (auto &link : club.StaffGroup5)
      renumber(link);
  }

  std::vector<TPendingContract> orphans;
  std::vector<TPendingContract> owned;
  for (auto &pending : Contracts) {
    if (pending.Person < 0) {
      orphans.push_back(pending);
    } else {
      pending.Contract.Staff = position[static_cast<std::size_t>(pending.Person)];
      owned.push_back(pending);
    }
  }
  // Stable, so the random order of a loaned player's two contracts survives the sort.
  std::stable_sort(owned.begin(), owned.end(), [](const auto &a, const auto &b) {
    return a.Contract.Staff < b.Contract.Staff;
  });
  World.Contracts.reserve(Contracts.size());
  for (const auto &pending : owned)
    World.Contracts.push_back(pending.Contract);
  for (const auto &orphan : orphans) {
    // The upper bound is the size itself, so an orphan can also go at the very end. Inserting
    // after the sort leaves the other contracts in the order of their people.
    const auto where = Random.Range(0, static_cast<int>(World.Contracts.size()));
    World.Contracts.insert(World.Contracts.begin() + where, orphan.Contract);
  }
}

// Adds filler blocks whose sizes follow the world's: with 10 clubs and 280 people, stadium.dat has
// 400 bytes and staff_history.dat 24 * 28 = 672. About three bytes in ten are drawn at random and
// the others are zero. As the last step of Build, its draws cannot disturb the rest of the world.
void TWorldBuilder::MakeExtraBlocks() {
  const struct {
    const char *Name;
    std::size_t Bytes;
  } extras[] = {
      {"index.dat", 64u * static_cast<std::size_t>(Sizes.ExtraBlockScale)},
      {"stadium.dat", 40u * static_cast<std::size_t>(Sizes.Clubs)},
      {"staff_history.dat", 24u * static_cast<std::size_t>(Sizes.Staffs / 10)},
      {"official.dat", 96u * static_cast<std::size_t>(Sizes.ExtraBlockScale) * 4},
  };
  for (const auto &extra : extras) {
    TExtraBlock block{extra.Name, std::vector<std::byte>(extra.Bytes)};
    for (auto &b : block.Data)
      b = Random.Chance(0.3) ? static_cast<std::byte>(Random.Range(0, 255)) : std::byte{0};
    World.ExtraBlocks.push_back(std::move(block));
  }
}

} // namespace talvoran::sample
