// The generated sample: same seed, same bytes; the sizes a real saved game
// has; every record read back by the real loader exactly as generated; and
// the cases the rest of the program tells apart all present.
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/database.h"
#include "sample/attribute_conversion.h"
#include "sample/game_dates.h"
#include "sample/save_writer.h"
#include "sample/world_generator.h"

namespace talvoran::sample {
namespace {

// Gives the part of a generated text that a fixed-size field can hold: up to the first NUL, the
// end of the text or the field width, whichever comes first. With a field of 26, "ab\0cd" gives
// "ab" and a text of 30 characters gives its first 26. The view points into the text passed in,
// which must outlive it.
std::string_view StoredText(const std::string &text, std::size_t field) {
  const std::string_view view(text);
  return view.substr(0, std::min({view.find('\0'), view.size(), field}));
}

// False both for -1, which stands for no link, and for an index at or past the count, which is a
// dangling link. Tests that need to tell the two apart compare with the count themselves.
bool InRange(std::int32_t index, std::size_t count) {
  return index >= 0 && static_cast<std::size_t>(index) < count;
}

// Full years lived, with Day taken as a number within the year: born on day 200 of 1980, a person
// is 20 on day 100 of 2001 and turns 21 on day 200.
int Age(const TGameDate &today, const TGameDate &birth) {
  return today.Year - birth.Year - (today.Day < birth.Day ? 1 : 0);
}

// Ties a field of the generated player to the field of the loaded record, so that one loop can go
// through them. Name serves the failure messages.
struct TPlayerField {
  std::int8_t TWorldPlayer::*Written;
  std::int8_t TPlayerRecord::*Loaded;
  const char *Name;
};
// Takes both member pointers and the text from one name, so a field has to be called the same in
// both structs or the table does not compile.
#define PLAYER_FIELD(name)                                                                         \
  TPlayerField {                                                                                   \
    &TWorldPlayer::name, &TPlayerRecord::name, #name                                               \
  }
// Drives both the comparison with the loaded records and the check of the 1 to 20 range. A new
// player attribute is covered by these two loops only once it is listed here.
const TPlayerField PlayerFields[] = {
    PLAYER_FIELD(Goalkeeper),      PLAYER_FIELD(Sweeper),
    PLAYER_FIELD(Defender),        PLAYER_FIELD(DefensiveMidfielder),
    PLAYER_FIELD(Midfielder),      PLAYER_FIELD(AttackingMidfielder),
    PLAYER_FIELD(Attacker),        PLAYER_FIELD(WingBack),
    PLAYER_FIELD(RightSide),       PLAYER_FIELD(LeftSide),
    PLAYER_FIELD(Central),         PLAYER_FIELD(FreeRole),
    PLAYER_FIELD(Acceleration),    PLAYER_FIELD(Aggression),
    PLAYER_FIELD(Agility),         PLAYER_FIELD(Anticipation),
    PLAYER_FIELD(Balance),         PLAYER_FIELD(Bravery),
    PLAYER_FIELD(Consistency),     PLAYER_FIELD(Corners),
    PLAYER_FIELD(Crossing),        PLAYER_FIELD(Decisions),
    PLAYER_FIELD(Dirtiness),       PLAYER_FIELD(Dribbling),
    PLAYER_FIELD(Finishing),       PLAYER_FIELD(Flair),
    PLAYER_FIELD(FreeKicks),       PLAYER_FIELD(Handling),
    PLAYER_FIELD(Heading),         PLAYER_FIELD(ImportantMatches),
    PLAYER_FIELD(InjuryProneness), PLAYER_FIELD(Jumping),
    PLAYER_FIELD(Leadership),      PLAYER_FIELD(LeftFoot),
    PLAYER_FIELD(LongShots),       PLAYER_FIELD(Marking),
    PLAYER_FIELD(Movement),        PLAYER_FIELD(NaturalFitness),
    PLAYER_FIELD(OneOnOnes),       PLAYER_FIELD(PlayerPace),
    PLAYER_FIELD(Passing),         PLAYER_FIELD(Penalties),
    PLAYER_FIELD(Positioning),     PLAYER_FIELD(Reflexes),
    PLAYER_FIELD(RightFoot),       PLAYER_FIELD(Stamina),
    PLAYER_FIELD(Strength),        PLAYER_FIELD(Tackling),
    PLAYER_FIELD(Teamwork),        PLAYER_FIELD(Technique),
    PLAYER_FIELD(ThrowIns),        PLAYER_FIELD(Versatility),
    PLAYER_FIELD(Vision),          PLAYER_FIELD(WorkRate),
};
#undef PLAYER_FIELD

// Sides (RightSide, LeftSide, Central) are left out on purpose of the count made with this table:
// a defender who plays on both flanks still has one position.
std::int8_t TWorldPlayer::*const PositionFields[] = {
    &TWorldPlayer::Goalkeeper, &TWorldPlayer::Sweeper,
    &TWorldPlayer::Defender,   &TWorldPlayer::DefensiveMidfielder,
    &TWorldPlayer::Midfielder, &TWorldPlayer::AttackingMidfielder,
    &TWorldPlayer::Attacker,   &TWorldPlayer::WingBack,
    &TWorldPlayer::FreeRole};

TEST(GeneratedWorld, SameSeedGivesTheSameBytesAndAnotherSeedOthers) {
  // Each save comes from a world generated anew, so state carried over from one run to the next
  // would show as a difference. Both the encoded and the plain form have to be repeatable.
  for (const bool encoded : {true, false}) {
    TSaveOptions options;
    options.Encoded = encoded;
    const auto first = WriteSave(GenerateWorld(TSampleSize::Small, 7), options);
    EXPECT_EQ(first, WriteSave(GenerateWorld(TSampleSize::Small, 7), options));
    EXPECT_NE(first, WriteSave(GenerateWorld(TSampleSize::Small, 8), options));
  }
}

// ---------------------------------------------------------------------------
// The small world read back by the loader, record by record.

class SmallWorldLoaded : public testing::TestWithParam<bool> {
protected:
  // Runs the whole path for each test: generate, write to bytes, load. World remains as the
  // expected side and Db holds what the loader made of it.
  void SetUp() override {
    World = GenerateWorld(TSampleSize::Small, 3);
    TSaveOptions options;
    options.Encoded = GetParam();
    // The one parameter also chooses the number of header entries, so the encoded run covers a
    // contract header with entries and the plain run one without.
    options.ContractHeaderEntries = GetParam() ? 2 : 0;
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a loaded
    // database.
    ASSERT_TRUE(Db.LoadBytes(WriteSave(World, options))) << Db.ErrorReason();
  }
  TWorld World;
  TXelDatabase Db;
};

TEST_P(SmallWorldLoaded, PlacesAndNamesMatchTheWorld) {
  // The world stores links as indexes and the loaded records hold pointers. Resolving the index in
  // the same database gives the pointer to expect, so links are compared by address. Indexes
  // without a target go the same way and need no case of their own.
  const auto nation = [&](std::int32_t i) { return Db.Nations().Resolve(i); };
  const auto division = [&](std::int32_t i) { return Db.Divisions().Resolve(i); };
  const auto club = [&](std::int32_t i) { return Db.Clubs().Resolve(i); };
  const auto staff = [&](std::int32_t i) { return Db.Staffs().Resolve(i); };
  // The counts are asserted, not just expected, because the loop reads the loaded table by the
  // indexes of the generated one.
  ASSERT_EQ(Db.Nations().Count(), static_cast<std::int32_t>(World.Nations.size()));
  for (std::size_t i = 0; i < World.Nations.size(); ++i) {
    const auto &w = World.Nations[i];
    const auto &r = Db.Nations().Items(static_cast<std::int32_t>(i));
    EXPECT_EQ(r.ShortName.View(), StoredText(w.ShortName, 26));
    EXPECT_EQ(r.Nationality.View(), StoredText(w.Nationality, 26));
    EXPECT_EQ(r.EUStatus, w.EUStatus);
    EXPECT_EQ(r.NationLink1, nation(w.NationLink1));
    EXPECT_EQ(r.NationLink2, nation(w.NationLink2));
    EXPECT_EQ(r.NationLink3, nation(w.NationLink3));
  }
  ASSERT_EQ(Db.Divisions().Count(), static_cast<std::int32_t>(World.Divisions.size()));
  for (std::size_t i = 0; i < World.Divisions.size(); ++i) {
    EXPECT_EQ(Db.Divisions().Items(static_cast<std::int32_t>(i)).Name.View(),
              StoredText(World.Divisions[i].Name, 51));
    EXPECT_EQ(Db.Divisions().Items(static_cast<std::int32_t>(i)).Nation,
              nation(World.Divisions[i].Nation));
  }
  ASSERT_EQ(Db.Clubs().Count(), static_cast<std::int32_t>(World.Clubs.size()));
  for (std::size_t i = 0; i < World.Clubs.size(); ++i) {
    const auto &w = World.Clubs[i];
    const auto &r = Db.Clubs().Items(static_cast<std::int32_t>(i));
    EXPECT_EQ(r.Name.View(), StoredText(w.Name, 51));
    EXPECT_EQ(r.ShortName.View(), StoredText(w.ShortName, 26));
    EXPECT_EQ(r.Nation, nation(w.Nation));
    EXPECT_EQ(r.Division, division(w.Division));
    EXPECT_EQ(r.DivisionLink1, division(w.DivisionLink1));
    EXPECT_EQ(r.DivisionLink2, division(w.DivisionLink2));
    EXPECT_EQ(r.Reputation, w.Reputation);
    // The record has nine separate members where the world has one array. Their order here has to
    // follow the array, and the message adds 1 to k to give the member's number.
    const TStaffRecord *const links[] = {r.StaffLink1, r.StaffLink2, r.StaffLink3,
                                         r.StaffLink4, r.StaffLink5, r.StaffLink6,
                                         r.StaffLink7, r.StaffLink8, r.StaffLink9};
    for (std::size_t k = 0; k < 9; ++k)
      EXPECT_EQ(links[k], staff(w.StaffLinks[k])) << "club " << i << " StaffLink" << k + 1;
    EXPECT_EQ(r.ClubLink1, club(w.ClubLinks[0]));
    EXPECT_EQ(r.ClubLink2, club(w.ClubLinks[1]));
    EXPECT_EQ(r.ClubLink3, club(w.ClubLinks[2]));
    // Compared slot by slot, so an empty slot in the middle of a squad has to survive loading; a
    // loader that closed the gaps would fail here.
    for (std::size_t k = 0; k < 50; ++k)
      EXPECT_EQ(r.Squad[k], staff(w.Squad[k])) << "club " << i << " squad slot " << k;
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(r.StaffGroup1[k], staff(w.StaffGroup1[k]));
      EXPECT_EQ(r.StaffGroup4[k], staff(w.StaffGroup4[k]));
    }
    for (std::size_t k = 0; k < 5; ++k)
      EXPECT_EQ(r.StaffGroup2[k], staff(w.StaffGroup2[k]));
    for (std::size_t k = 0; k < 7; ++k)
      EXPECT_EQ(r.StaffGroup3[k], staff(w.StaffGroup3[k]));
    for (std::size_t k = 0; k < 20; ++k)
      EXPECT_EQ(r.StaffGroup5[k], staff(w.StaffGroup5[k]));
  }
  // The three name tables have the same layout, so one loop can check them through pairs of
  // pointers to the written and the loaded list.
  const std::pair<const std::vector<TWorldName> *, const TNames *> lists[] = {
      {&World.FirstNames, &Db.FirstNames()},
      {&World.SecondNames, &Db.SecondNames()},
      {&World.CommonNames, &Db.CommonNames()}};
  for (const auto &[written, loaded] : lists) {
    ASSERT_EQ(loaded->Count(), static_cast<std::int32_t>(written->size()));
    for (std::size_t i = 0; i < written->size(); ++i) {
      const auto &r = loaded->Items(static_cast<std::int32_t>(i));
      EXPECT_EQ(r.Name.View(), StoredText((*written)[i].Name, 51));
      EXPECT_EQ(r.ID, (*written)[i].ID);
      EXPECT_EQ(r.Nation, nation((*written)[i].Nation));
    }
  }
}

TEST_P(SmallWorldLoaded, PeopleAndPlayersMatchTheWorld) {
  ASSERT_EQ(Db.Players().Count(), static_cast<std::int32_t>(World.Players.size()));
  for (std::size_t i = 0; i < World.Players.size(); ++i) {
    const auto &w = World.Players[i];
    const auto &r = Db.Players().Items(static_cast<std::int32_t>(i));
    EXPECT_EQ(r.CurrentAbility, w.CurrentAbility);
    EXPECT_EQ(r.PotentialAbility, w.PotentialAbility);
    EXPECT_EQ(r.HomeReputation, w.HomeReputation);
    EXPECT_EQ(r.CurrentReputation, w.CurrentReputation);
    EXPECT_EQ(r.WorldReputation, w.WorldReputation);
    EXPECT_EQ(r.Morale, w.Morale);
    // The loader converts some attributes, so the stored byte is not what to expect.
    // LoadedAttribute works out the value from the generated player, and the loaded field must
    // equal it. The assertion is fatal, as one wrong formula would otherwise fail for thousands of
    // fields. The cast to int in the message prints a number where an int8_t would print a
    // character.
    for (const auto &field : PlayerFields)
      ASSERT_EQ(r.*field.Loaded, LoadedAttribute(w, field.Written))
          << "player " << i << " " << field.Name << " stored " << int(w.*field.Written);
  }
  ASSERT_EQ(Db.NonPlayers().Count(), static_cast<std::int32_t>(World.NonPlayers.size()));
  ASSERT_EQ(Db.Staffs().Count(), static_cast<std::int32_t>(World.Staffs.size()));
  for (std::size_t i = 0; i < World.Staffs.size(); ++i) {
    const auto &w = World.Staffs[i];
    const auto &r = Db.Staffs().Items(static_cast<std::int32_t>(i));
    EXPECT_EQ(r.ID, w.ID);
    EXPECT_EQ(r.FirstName, Db.FirstNames().Resolve(w.FirstName));
    EXPECT_EQ(r.SecondName, Db.SecondNames().Resolve(w.SecondName));
    EXPECT_EQ(r.CommonName, Db.CommonNames().Resolve(w.CommonName));
    EXPECT_EQ(CompareDates(r.DateOfBirth, w.DateOfBirth), 0);
    // Checked on its own, so the flag is covered whether or not CompareDates looks at it.
    EXPECT_EQ(r.DateOfBirth.LeapYear, w.DateOfBirth.LeapYear);
    EXPECT_EQ(r.Nation, Db.Nations().Resolve(w.Nation));
    EXPECT_EQ(r.SecondNation, Db.Nations().Resolve(w.SecondNation));
    EXPECT_EQ(r.InternationalApps, w.InternationalApps);
    EXPECT_EQ(r.InternationalGoals, w.InternationalGoals);
    EXPECT_EQ(r.NationLink, Db.Nations().Resolve(w.NationLink));
    EXPECT_EQ(r.Club, Db.Clubs().Resolve(w.Club));
    EXPECT_EQ(CompareDates(r.ContractExpiry, w.ContractExpiry), 0);
    EXPECT_EQ(r.Wage, w.Wage);
    EXPECT_EQ(r.Value, w.Value);
    EXPECT_EQ(r.Adaptability, w.Adaptability);
    EXPECT_EQ(r.Ambition, w.Ambition);
    EXPECT_EQ(r.Determination, w.Determination);
    EXPECT_EQ(r.Loyality, w.Loyality);
    EXPECT_EQ(r.Pressure, w.Pressure);
    EXPECT_EQ(r.Professionalism, w.Professionalism);
    EXPECT_EQ(r.Sportsmanship, w.Sportsmanship);
    EXPECT_EQ(r.Temperament, w.Temperament);
    EXPECT_EQ(r.Player, Db.Players().Resolve(w.Player));
    EXPECT_EQ(r.NonPlayer, Db.NonPlayers().Resolve(w.NonPlayer));
  }
}

TEST_P(SmallWorldLoaded, ContractsMatchTheWorldAndLoansAttachAsLoans) {
  ASSERT_EQ(Db.Contracts().Count(), static_cast<std::int32_t>(World.Contracts.size()));
  // Staff index to the indexes of that person's contracts, gathered while the fields are compared
  // and used below to work out which contracts should hang on whom.
  std::map<std::int32_t, std::vector<std::size_t>> byPerson;
  for (std::size_t i = 0; i < World.Contracts.size(); ++i) {
    const auto &w = World.Contracts[i];
    const auto &r = Db.Contracts().Items(static_cast<std::int32_t>(i));
    // Stays a plain index in the loaded record, unlike the club, which becomes a pointer.
    EXPECT_EQ(r.Staff, w.Staff);
    EXPECT_EQ(r.Club, Db.Clubs().Resolve(w.Club));
    EXPECT_EQ(r.WeeklyWage, w.WeeklyWage);
    EXPECT_EQ(r.GoalBonus, w.GoalBonus);
    EXPECT_EQ(r.AssistBonus, w.AssistBonus);
    EXPECT_EQ(r.CleanSheetBonus, w.CleanSheetBonus);
    EXPECT_EQ(r.NonPromotionRelease, w.NonPromotionRelease);
    EXPECT_EQ(r.MinimumFeeRelease, w.MinimumFeeRelease);
    EXPECT_EQ(r.NonPlayingRelease, w.NonPlayingRelease);
    EXPECT_EQ(r.RelegationRelease, w.RelegationRelease);
    EXPECT_EQ(r.ManagerJobRelease, w.ManagerJobRelease);
    EXPECT_EQ(r.ReleaseFee, w.ReleaseFee);
    EXPECT_EQ(CompareDates(r.StartDate, w.StartDate), 0);
    EXPECT_EQ(CompareDates(r.EndDate, w.EndDate), 0);
    EXPECT_EQ(r.ContractType, w.ContractType);
    EXPECT_EQ(r.LeavingOnBosman, w.LeavingOnBosman);
    EXPECT_EQ(r.TransferArrangedClub, Db.Clubs().Resolve(w.TransferArrangedClub));
    EXPECT_EQ(r.TransferStatus, w.TransferStatus);
    EXPECT_EQ(r.SquadStatus, w.SquadStatus);
    // A contract whose person does not exist is still loaded and compared above, but there is
    // nobody it could be attached to.
    if (InRange(w.Staff, World.Staffs.size()))
      byPerson[w.Staff].push_back(i);
  }
  int loans = 0;
  // Goes through the persons, not the contracts, so that people without any contract are checked
  // as well.
  for (std::size_t s = 0; s < World.Staffs.size(); ++s) {
    const auto &person = Db.Staffs().Items(static_cast<std::int32_t>(s));
    const auto found = byPerson.find(static_cast<std::int32_t>(s));
    if (found == byPerson.end()) {
      EXPECT_EQ(person.Contract, nullptr);
      continue;
    }
    const auto &mine = found->second;
    ASSERT_LE(mine.size(), 2u) << "the generator gives nobody more than two contracts";
    if (mine.size() == 1) {
      // Compares addresses: the person must point at the very record in the contract table, not at
      // one with equal contents.
      EXPECT_EQ(person.Contract, &Db.Contracts().Items(static_cast<std::int32_t>(mine[0])));
      EXPECT_EQ(person.LoanContract, nullptr);
      continue;
    }
    // On loan: the loan is the contract with the club he is at.
    ++loans;
    // With two contracts, the club tells them apart. If a person's club is 7 and the contracts are
    // with 3 and 7, the one with 7 has to be the loan and the one with 3 the normal contract,
    // whichever was stored first.
    ASSERT_NE(person.LoanContract, nullptr);
    ASSERT_NE(person.Contract, nullptr);
    EXPECT_EQ(person.LoanContract->Club, person.Club);
    EXPECT_NE(person.Contract->Club, person.Club);
  }
  // Without a loan in the world the checks above would pass without having run.
  EXPECT_GT(loans, 0);
}

// Runs each test of the suite twice and names the runs after the parameter, so a failure shows
// which form of the save it concerns.
INSTANTIATE_TEST_SUITE_P(EncodedAndPlain, SmallWorldLoaded, testing::Bool(),
                         [](const auto &info) { return info.param ? "Encoded" : "Plain"; });

// ---------------------------------------------------------------------------
// What the small world holds, so that tests and users meet every case.

class SmallWorldCases : public testing::Test {
protected:
  // Generated once and shared by the tests of the suite, which therefore must only read it. These
  // tests look at the generated world itself; nothing is written or loaded.
  static void SetUpTestSuite() { World = new TWorld(GenerateWorld(TSampleSize::Small, 1)); }
  static void TearDownTestSuite() {
    delete World;
    World = nullptr;
  }
  static TWorld *World;
};
// A static data member that is not inline needs this definition outside the class.
TWorld *SmallWorldCases::World = nullptr;

TEST_F(SmallWorldCases, ContractsCoverEveryTypeStatusAndClause) {
  // The loop only collects what occurs; the checks after it then ask for the cases one by one, so
  // it does not matter which contract supplies which case.
  std::set<int> types, transfers, squads;
  bool bonusAbsent = false, bonusZero = false, bonusPaid = false, bosman = false, arranged = false;
  std::set<int> releaseValues;
  std::array<bool, 5> clauseUsed{};
  for (const auto &c : World->Contracts) {
    types.insert(c.ContractType);
    transfers.insert(c.TransferStatus);
    // Only the upper four bits count here: 0x35 and 0x30 both give 3.
    squads.insert(c.SquadStatus >> 4);
    // Three cases are told apart: -1 for no bonus, 0 for a bonus of nothing, and a real amount.
    for (const auto bonus : {c.GoalBonus, c.AssistBonus, c.CleanSheetBonus}) {
      bonusAbsent |= bonus == -1;
      bonusZero |= bonus == 0;
      bonusPaid |= bonus > 0;
    }
    const std::uint8_t clauses[] = {c.NonPromotionRelease, c.MinimumFeeRelease, c.NonPlayingRelease,
                                    c.RelegationRelease, c.ManagerJobRelease};
    for (std::size_t k = 0; k < 5; ++k) {
      if (clauses[k] != 0) {
        clauseUsed[k] = true;
        releaseValues.insert(clauses[k]);
        // A rule for each contract, not a case to be found once: a release clause in use always
        // comes with a fee above zero.
        EXPECT_GT(c.ReleaseFee, 0);
      }
    }
    bosman |= c.LeavingOnBosman != 0;
    arranged |= InRange(c.TransferArrangedClub, World->Clubs.size());
  }
  // The message prints the code in decimal, so a missing 0x40 is reported as 64.
  for (const int code :
       {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x40, 0x41, 0x42, 0x45, 0x46,
        0x47, 0x80, 0x81, 0x82, 0x85, 0x86, 0x87, 0x88, 0xC1, 0xC2, 0xC5, 0xC6, 0xC7})
    EXPECT_TRUE(types.count(code)) << "contract type " << code;
  for (const int status : {0, 1, 2, 8, 9, 10})
    EXPECT_TRUE(transfers.count(status)) << "transfer status " << status;
  for (int high = 0; high <= 9; ++high)
    EXPECT_TRUE(squads.count(high)) << "squad status " << high;
  EXPECT_TRUE(bonusAbsent && bonusZero && bonusPaid);
  EXPECT_TRUE(std::all_of(clauseUsed.begin(), clauseUsed.end(), [](bool b) { return b; }));
  // Clause bytes are more than flags: both 1 and 2 have to occur.
  EXPECT_TRUE(releaseValues.count(1) && releaseValues.count(2));
  EXPECT_TRUE(bosman);
  EXPECT_TRUE(arranged);
}

TEST_F(SmallWorldCases, ContractDatesStraddleTheProtectionStartAndToday) {
  const TGameDate today = World->CurrentDate;
  // The day from which the contract start dates are told apart. Code that compares with a limit
  // goes wrong most easily right at it, so the world needs starts on the day itself and on the day
  // before, besides earlier and later ones.
  const TGameDate protection = MakeDate(244, 2001);
  bool before = false, onDay = false, dayBefore = false, after = false, endsToday = false,
       endsInAYear = false;
  for (const auto &c : World->Contracts) {
    const int start = CompareDates(c.StartDate, protection);
    before |= start < 0;
    after |= start > 0;
    onDay |= start == 0;
    // Spelt out as day 243 of 2001, one less than the 244 above. Such a contract also counts as
    // "before".
    dayBefore |= c.StartDate.Year == 2001 && c.StartDate.Day == 243;
    endsToday |= CompareDates(c.EndDate, today) == 0;
    // The end dates need the same exactness: one contract has to end today and one on the day
    // exactly a year ahead.
    endsInAYear |= CompareDates(c.EndDate, AddYears(today, 1)) == 0;
  }
  EXPECT_TRUE(before && onDay && dayBefore && after);
  EXPECT_TRUE(endsToday && endsInAYear);
}

TEST_F(SmallWorldCases, PeopleIncludeLoansFreeAgentsAndDanglingLinks) {
  const auto &w = *World;
  std::map<std::int32_t, int> contractsPerPerson;
  bool orphanContract = false, contractToMissingClub = false;
  for (const auto &c : w.Contracts) {
    if (InRange(c.Staff, w.Staffs.size()))
      ++contractsPerPerson[c.Staff];
    else
      orphanContract = true;
    // Also true for a contract with club -1, since InRange refuses both that and an index past the
    // end.
    contractToMissingClub |= !InRange(c.Club, w.Clubs.size());
  }
  int freeAgents = 0, loaned = 0, playerCoaches = 0;
  bool missingNation = false, missingClub = false, missingCommonName = false,
       emptyCommonName = false, onlySecondNationEU = false;
  // One counter for each record, raised whenever a person links to it. A final 1 everywhere means
  // that no record is shared by two persons and none is left without one.
  std::vector<int> playerOwners(w.Players.size()), nonPlayerOwners(w.NonPlayers.size());
  for (std::size_t s = 0; s < w.Staffs.size(); ++s) {
    const auto &p = w.Staffs[s];
    // The subscript creates a zero entry for a person who has no contract, so the count can be
    // used without a lookup first.
    const int contracts = contractsPerPerson[static_cast<std::int32_t>(s)];
    if (InRange(p.Player, w.Players.size())) {
      ++playerOwners[static_cast<std::size_t>(p.Player)];
      // The whole condition is added as 0 or 1. It stands inside the player check, so coaches
      // without a club do not count as free agents.
      freeAgents += p.Club == -1 && contracts == 0;
      loaned += contracts == 2;
    }
    if (InRange(p.NonPlayer, w.NonPlayers.size()))
      ++nonPlayerOwners[static_cast<std::size_t>(p.NonPlayer)];
    playerCoaches += p.Player >= 0 && p.NonPlayer >= 0;
    // Compared with the count instead of using InRange, because -1 would be an ordinary missing
    // link; what is wanted here is an index that points past the table.
    missingNation |= p.Nation >= static_cast<std::int32_t>(w.Nations.size());
    missingClub |= p.Club >= static_cast<std::int32_t>(w.Clubs.size());
    missingCommonName |= p.CommonName >= static_cast<std::int32_t>(w.CommonNames.size());
    // The link is valid but the text behind it is empty, a different case from having no common
    // name. The range check has to come first, as it guards the subscript.
    emptyCommonName |= InRange(p.CommonName, w.CommonNames.size()) &&
                       w.CommonNames[static_cast<std::size_t>(p.CommonName)].Name.empty();
    // Such a person has no first nation at all, so the EU status can only come from the second
    // one.
    onlySecondNationEU |= p.Nation == -1 && InRange(p.SecondNation, w.Nations.size()) &&
                          w.Nations[static_cast<std::size_t>(p.SecondNation)].EUStatus == 2;
  }
  EXPECT_GT(freeAgents, 0);
  EXPECT_GT(loaned, 0);
  EXPECT_GT(playerCoaches, 0);
  EXPECT_TRUE(orphanContract && contractToMissingClub);
  EXPECT_TRUE(missingNation && missingClub && missingCommonName && emptyCommonName);
  EXPECT_TRUE(onlySecondNationEU);
  EXPECT_TRUE(std::all_of(playerOwners.begin(), playerOwners.end(), [](int n) { return n == 1; }));
  EXPECT_TRUE(
      std::all_of(nonPlayerOwners.begin(), nonPlayerOwners.end(), [](int n) { return n == 1; }));

  bool gap = false, danglingSlot = false;
  for (const auto &club : w.Clubs) {
    // Searches from the back for the last slot in use. Its base() is the position just after that
    // slot, which makes it the end of the used part.
    const auto last = std::find_if(club.Squad.rbegin(), club.Squad.rend(),
                                   [](std::int32_t s) { return s != -1; });
    // A gap is a -1 before the last used slot. With 5, -1, 7, -1 the used part is the first three
    // slots and the search stops at the second, so there is one. In a squad of nothing but -1 the
    // used part is empty and no gap is found.
    gap |= std::find(club.Squad.begin(), last.base(), -1) != last.base();
    danglingSlot |= std::any_of(club.Squad.begin(), club.Squad.end(), [&](std::int32_t s) {
      return s >= static_cast<std::int32_t>(w.Staffs.size());
    });
    for (const auto s : club.Squad) {
      if (InRange(s, w.Staffs.size())) {
        // The pointer difference gives the club's index, so this asks that a squad member's own
        // club link leads back to the club that lists him. It works only because the loop takes
        // the club by reference; a copy would have another address.
        EXPECT_EQ(w.Staffs[static_cast<std::size_t>(s)].Club, &club - w.Clubs.data());
      }
    }
  }
  EXPECT_TRUE(gap && danglingSlot);
}

TEST_F(SmallWorldCases, NamesHaveAccentsSeparatorsQuotesAndTowns) {
  // Applies the test to the text as the 51-byte field would hold it, so a character beyond the cut
  // does not count as present.
  const auto has = [](const std::vector<TWorldName> &names, auto test) {
    return std::any_of(names.begin(), names.end(),
                       [&](const TWorldName &n) { return test(StoredText(n.Name, 51)); });
  };
  const auto accented = [](std::string_view s) {
    return std::any_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  };
  const auto contains = [](char wanted) {
    // The character is captured by value, because the returned lambda is used after the parameter
    // is gone.
    return [wanted](std::string_view s) { return s.find(wanted) != std::string_view::npos; };
  };
  EXPECT_TRUE(has(World->FirstNames, accented));
  EXPECT_TRUE(has(World->SecondNames, accented));
  EXPECT_TRUE(has(World->CommonNames, accented));
  const bool semicolon =
      has(World->FirstNames, contains(';')) || has(World->SecondNames, contains(';'));
  const bool quote =
      has(World->SecondNames, contains('"')) || has(World->CommonNames, contains('"'));
  EXPECT_TRUE(semicolon && quote);
  EXPECT_TRUE(has(World->CommonNames, [](std::string_view s) { return s.empty(); }));
  // Clubs carry their town's name.
  int named = 0;
  for (const auto &club : World->Clubs)
    named += club.Name.find(club.ShortName) != std::string::npos;
  // Allows for one club whose name does not contain its short name.
  EXPECT_GE(named, static_cast<int>(World->Clubs.size()) - 1);
}

// ---------------------------------------------------------------------------
// The full world: the counts a real saved game has, and players that look
// like a real game's once the loader has converted their attributes.

class FullWorld : public testing::Test {
protected:
  // The full world is large, so it is generated once for the suite and the tests share it
  // read-only.
  static void SetUpTestSuite() { World = new TWorld(GenerateWorld(TSampleSize::Full, 1)); }
  static void TearDownTestSuite() {
    delete World;
    World = nullptr;
  }
  static TWorld *World;
};
TWorld *FullWorld::World = nullptr;

TEST_F(FullWorld, HasTheSizesOfARealSavedGame) {
  const auto &w = *World;
  // Only a lower bound for the nations, while the sizes of the tables below have to match exactly.
  EXPECT_GE(w.Nations.size(), 240u);
  EXPECT_EQ(w.Divisions.size(), 300u);
  EXPECT_EQ(w.Clubs.size(), 6'000u);
  EXPECT_EQ(w.FirstNames.size(), 25'000u);
  EXPECT_EQ(w.SecondNames.size(), 90'000u);
  EXPECT_EQ(w.CommonNames.size(), 10'000u);
  EXPECT_EQ(w.Staffs.size(), 150'000u);
  EXPECT_EQ(w.Players.size(), 100'000u);
  EXPECT_EQ(w.NonPlayers.size(), 30'000u);
  EXPECT_EQ(w.Contracts.size(), 120'000u);
  const auto eu = std::count_if(w.Nations.begin(), w.Nations.end(),
                                [](const TWorldNation &n) { return n.EUStatus == 2; });
  EXPECT_GT(eu, 10);
  EXPECT_LT(eu, 60);
  std::size_t largest = 0;
  // Counts only slots that lead to an existing person, so empty and dangling ones do not make a
  // squad look larger than it is.
  for (const auto &club : w.Clubs)
    largest = std::max<std::size_t>(
        largest, std::count_if(club.Squad.begin(), club.Squad.end(),
                               [&](std::int32_t s) { return InRange(s, w.Staffs.size()); }));
  EXPECT_GT(largest, 25u);
}

TEST_F(FullWorld, PlayersHaveBelievableAbilitiesAgesAndRatings) {
  const auto &w = *World;
  int specialists = 0, versatile = 0, keepers = 0;
  for (const auto &staff : w.Staffs) {
    // Persons without playing data have no abilities to judge, and the age limits below apply to
    // players only.
    if (!InRange(staff.Player, w.Players.size()))
      continue;
    const auto &p = w.Players[static_cast<std::size_t>(staff.Player)];
    ASSERT_GE(p.CurrentAbility, 1);
    ASSERT_LE(p.CurrentAbility, 200);
    ASSERT_GE(p.PotentialAbility, p.CurrentAbility);
    ASSERT_LE(p.PotentialAbility, 200);
    ASSERT_LE(std::max({p.HomeReputation, p.CurrentReputation, p.WorldReputation}), 10'000);
    const int age = Age(w.CurrentDate, staff.DateOfBirth);
    ASSERT_GE(age, 15);
    ASSERT_LE(age, 40);
    int positions = 0;
    // A rating of 15 or more counts as a position the player masters. With Defender 20, Sweeper 16
    // and the others below 15 he has two, which makes him neither a specialist (exactly one) nor
    // versatile (three or more).
    for (const auto field : PositionFields)
      positions += p.*field >= 15;
    specialists += positions == 1;
    versatile += positions >= 3;
    keepers += p.Goalkeeper >= 15;
    for (const auto &field : PlayerFields) {
      // Checks the value after the loader's conversion, since the stored byte itself may lie
      // outside 1 to 20.
      const int value = LoadedAttribute(p, field.Written);
      ASSERT_GE(value, 1) << field.Name;
      ASSERT_LE(value, 20) << field.Name;
    }
  }
  EXPECT_GT(specialists, 20'000);
  EXPECT_GT(versatile, 1'000);
  // Of the 100,000 players, between 5 and 20 percent have to be goalkeepers.
  EXPECT_GT(keepers, 5'000);
  EXPECT_LT(keepers, 20'000);
}

// After conversion the attributes spread over the whole scale, better players
// have better attributes, keepers handle better, and value grows with ability.
TEST_F(FullWorld, ConvertedAttributesSpreadAndFollowAbility) {
  const auto &w = *World;
  // One slot more than the scale has values, so that a value can serve as its own index; slot 0 is
  // not used by the sums below.
  std::array<long, 21> histogram{};
  double strongSum = 0, weakSum = 0;
  long strongCount = 0, weakCount = 0;
  double keeperHandling = 0, outfieldHandling = 0;
  long keeperCount = 0, outfieldCount = 0;
  double strongValue = 0, weakValue = 0;
  long strongPlayers = 0, weakPlayers = 0;
  for (const auto &staff : w.Staffs) {
    if (!InRange(staff.Player, w.Players.size()))
      continue;
    const auto &p = w.Players[static_cast<std::size_t>(staff.Player)];
    const bool keeper = p.Goalkeeper >= 15;
    for (const auto &converted : ConvertedAttributes()) {
      const int value = LoadedAttribute(p, converted.Field);
      ++histogram[static_cast<std::size_t>(value)];
      // Strong and weak players are compared on Full attributes only, where ability weighs most:
      // it enters that formula divided by 20 but the Light one divided by 200, so 150 adds 7.5 to
      // the sum in the first and 0.75 in the second. Goalkeepers are left out because some
      // attributes swap formulas for them.
      if (!keeper && ConversionOf(p, converted.Field) == TConversion::Full) {
        // Abilities from 61 to 149 fall into neither group, which keeps the two averages well
        // apart. The comma joins sum and count into the single statement the if governs.
        if (p.CurrentAbility >= 150)
          strongSum += value, ++strongCount;
        else if (p.CurrentAbility <= 60)
          weakSum += value, ++weakCount;
      }
    }
    // Taken from every player, as the point is the difference between goalkeepers and the rest.
    const int handling = LoadedAttribute(p, &TWorldPlayer::Handling);
    (keeper ? keeperHandling : outfieldHandling) += handling;
    ++(keeper ? keeperCount : outfieldCount);
    if (p.CurrentAbility >= 150)
      strongValue += staff.Value, ++strongPlayers;
    else if (p.CurrentAbility <= 60)
      weakValue += staff.Value, ++weakPlayers;
  }
  long total = 0;
  for (int v = 1; v <= 20; ++v) {
    EXPECT_GT(histogram[static_cast<std::size_t>(v)], 0) << "nobody has the value " << v;
    total += histogram[static_cast<std::size_t>(v)];
  }
  long low = 0, high = 0;
  for (int v = 1; v <= 5; ++v)
    low += histogram[static_cast<std::size_t>(v)];
  for (int v = 15; v <= 20; ++v)
    high += histogram[static_cast<std::size_t>(v)];
  // Multiplying avoids the rounding of an integer division: with a total of 1000, low has to be at
  // least 51, since 50 * 20 is only equal to it.
  EXPECT_GT(low * 20, total) << "fewer than 5% of values are 1..5";
  EXPECT_GT(high * 20, total) << "fewer than 5% of values are 15..20";
  // No single value may make up a quarter of the total, which would happen if the conversion
  // pushed too many attributes to one end of the scale.
  for (int v = 1; v <= 20; ++v)
    EXPECT_LT(histogram[static_cast<std::size_t>(v)] * 4, total) << "a quarter are " << v;

  // Fatal, because the averages below divide by these counts.
  ASSERT_GT(strongCount, 0);
  ASSERT_GT(weakCount, 0);
  // The averages have to differ by more than 4 points of the 20-point scale, not merely be in the
  // right order.
  EXPECT_GT(strongSum / strongCount, weakSum / weakCount + 4);
  EXPECT_GT(keeperHandling / keeperCount, outfieldHandling / outfieldCount + 5);
  ASSERT_GT(strongPlayers, 0);
  ASSERT_GT(weakPlayers, 0);
  // The right side is evaluated from the left in floating point, so it is ten times the average
  // value of the weak players with nothing cut off.
  EXPECT_GT(strongValue / strongPlayers, 10 * weakValue / weakPlayers);
}

} // namespace
} // namespace talvoran::sample
