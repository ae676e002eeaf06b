// The criteria of the Contract page: the four contract items, Bosman, transfer
// arranged, the release clauses, transfer status, squad status and contract type.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "search_world.h"

namespace talvoran::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// --- The contract combo -------------------------------------------------------

struct TContractCase {
  // Labels recur, such as "ends today" under two items, so the suites name their tests by index
  // and this text serves the reader.
  const char *What;
  int Item;
  TGameDate Now;
  bool Club;
  // Empty means the person has no contract at all, which is not the same as a contract with
  // default dates.
  std::optional<TContractRecord> Contract;
  // Matters to the Unprotected item, where the age at the start of the contract decides the length
  // of the wait; the other items get Born as a filler.
  TGameDate Birth;
  bool Kept;
};

TContractRecord Ending(TGameDate end) {
  return With(&TContractRecord::EndDate, end);
}
TContractRecord Starting(TGameDate start) {
  return With(&TContractRecord::StartDate, start);
}

class ContractSearch : public ::testing::TestWithParam<TContractCase> {};

// One person is added per case, so the item either keeps him or leaves nothing, and the size of
// the result is the whole answer. The stage text is expected in either outcome, even for an item
// number that does not exist.
TEST_P(ContractSearch, AppliesTheSelectedItem) {
  const TContractCase &c = GetParam();
  TSearchWorld world;
  world.SetCurrentDate(c.Now);
  TStaffRecord person;
  person.DateOfBirth = c.Birth;
  if (c.Club)
    person.Club = &world.AddClub();
  // The contract goes to the record that this call returns, not to the local person.
  TStaffRecord &added = world.AddPlayer({}, person);
  if (c.Contract)
    world.GiveContract(added, *c.Contract);
  TSearchCriteria criteria;
  criteria.Contract = c.Item;
  const std::vector<std::int32_t> kept = world.Search(criteria);
  EXPECT_EQ(kept.size() == 1, c.Kept);
  EXPECT_THAT(world.StatusTexts(), ElementsAre("Checking Players", "Checking Contract"));
}

// The end dates below count from here: day 282 of 2002 is 182 days on, and day 100 of 2003 is
// exactly one year on.
const TGameDate Today = Date(2002, 100);
const TGameDate Born = Date(1975, 0);
constexpr int FreeTransfer = 0, Expired = 1, Expiring = 2, Unprotected = 3;

// Free transfer asks for no club and ignores a contract. Expired takes end dates up to and
// including today, so day 100 passes and day 101 does not. Expiring takes those too and reaches
// one year ahead inclusive: day 100 of 2003 passes, day 101 does not. Both need a contract. The
// person for item 4 has no club, so an unknown number treated as Free transfer would show.
INSTANTIATE_TEST_SUITE_P(
    OtherItems, ContractSearch,
    ::testing::Values(
        TContractCase{"no club", FreeTransfer, Today, false, std::nullopt, Born, true},
        TContractCase{"no club, contract", FreeTransfer, Today, false, Ending(Today), Born, true},
        TContractCase{"club", FreeTransfer, Today, true, Ending(Today), Born, false},
        TContractCase{"ends today", Expired, Today, true, Ending(Today), Born, true},
        TContractCase{"ends tomorrow", Expired, Today, true, Ending(Date(2002, 101)), Born, false},
        TContractCase{"ended last year", Expired, Today, true, Ending(Date(2001, 300)), Born, true},
        TContractCase{"six months", Expired, Today, true, Ending(Date(2002, 282)), Born, false},
        TContractCase{"none", Expired, Today, false, std::nullopt, Born, false},
        TContractCase{"ends today", Expiring, Today, true, Ending(Today), Born, true},
        TContractCase{"six months", Expiring, Today, true, Ending(Date(2002, 282)), Born, true},
        TContractCase{"a year on", Expiring, Today, true, Ending(Date(2003, 100)), Born, true},
        TContractCase{"a year and a day", Expiring, Today, true, Ending(Date(2003, 101)), Born,
                      false},
        TContractCase{"two years", Expiring, Today, true, Ending(Date(2004, 0)), Born, false},
        TContractCase{"ended", Expiring, Today, true, Ending(Date(2001, 0)), Born, true},
        TContractCase{"none", Expiring, Today, false, std::nullopt, Born, false},
        TContractCase{"no such item", 4, Today, false, Ending(Today), Born, false}),
    [](const auto &info) { return std::to_string(info.index); });

// The wait after the start is three years for a player younger than 28 at that time and two from
// 28 on, and it is over on the anniversary itself. Someone born on day 245 of 1973 whose contract
// starts on day 244 of 2001 is 27: day 300 of 2003 is past two years but short of three, so he is
// refused, and day 244 of 2004 lets him in. The first two cases use 2010 as the current date, when
// both waits are long over, so the start date alone rejects them.
INSTANTIATE_TEST_SUITE_P(UnprotectedItem, ContractSearch,
                         ::testing::Values(
                             // Contracts begun before day 244 of 2001 never qualify.
                             TContractCase{"day 243", Unprotected, Date(2010, 0), true,
                                           Starting(Date(2001, 243)), Date(1974, 243), false},
                             TContractCase{"2000", Unprotected, Date(2010, 0), true,
                                           Starting(Date(2000, 300)), Date(1970, 0), false},
                             // Aged 27 at the start: three years.
                             TContractCase{"27, a day early", Unprotected, Date(2004, 243), true,
                                           Starting(Date(2001, 244)), Date(1974, 244), false},
                             TContractCase{"27, on the day", Unprotected, Date(2004, 244), true,
                                           Starting(Date(2001, 244)), Date(1974, 244), true},
                             TContractCase{"27, later", Unprotected, Date(2005, 0), true,
                                           Starting(Date(2001, 244)), Date(1974, 244), true},
                             // Aged 28 at the start: two years.
                             TContractCase{"28, a day early", Unprotected, Date(2003, 243), true,
                                           Starting(Date(2001, 244)), Date(1973, 244), false},
                             TContractCase{"28, on the day", Unprotected, Date(2003, 244), true,
                                           Starting(Date(2001, 244)), Date(1973, 244), true},
                             // 28th birthday a day after the start: still 27, three years.
                             TContractCase{"27 by a day", Unprotected, Date(2003, 300), true,
                                           Starting(Date(2001, 244)), Date(1973, 245), false},
                             TContractCase{"27 by a day, later", Unprotected, Date(2004, 244), true,
                                           Starting(Date(2001, 244)), Date(1973, 245), true},
                             // Later years count from any day.
                             TContractCase{"2002 start", Unprotected, Date(2004, 10), true,
                                           Starting(Date(2002, 10)), Date(1970, 0), true},
                             TContractCase{"2002 start, early", Unprotected, Date(2004, 9), true,
                                           Starting(Date(2002, 10)), Date(1970, 0), false},
                             TContractCase{"none", Unprotected, Date(2010, 0), false, std::nullopt,
                                           Date(1970, 0), false}),
                         [](const auto &info) { return std::to_string(info.index); });

// --- Check boxes ---------------------------------------------------------------

TEST(BosmanSearch, NeedsAContractLeavingOnBosman) {
  TSearchWorld world;
  // These get IDs 0, 1 and 2 in this order; 255 shows that a flag other than 1 counts as set.
  for (std::uint8_t flag : {0, 1, 255})
    world.GiveContract(world.AddPlayer(), With(&TContractRecord::LeavingOnBosman, flag));
  // ID 3 has no contract and so no flag to read; he must be left out.
  world.AddPlayer();
  TSearchCriteria criteria;
  criteria.Bosman = true;
  EXPECT_THAT(world.Search(criteria), ElementsAre(1, 2));
  EXPECT_THAT(world.StatusTexts(), ElementsAre("Checking Players", "Checking Leaving On Bosman"));
}

// Despite the field's name the criterion keeps people whose transfer is not arranged, as the
// status text says. A missing contract does not count as "not arranged": ID 2 has no buyer either
// and is still dropped.
TEST(TransferArrangedSearch, NeedsAContractWithoutAnArrangedTransfer) {
  TSearchWorld world;
  const TClubRecord &buyer = world.AddClub();
  world.GiveContract(world.AddPlayer(), With(&TContractRecord::TransferArrangedClub, &buyer));
  world.GiveContract(world.AddPlayer(), {});
  world.AddPlayer();
  TSearchCriteria criteria;
  criteria.TransferArranged = true;
  EXPECT_THAT(world.Search(criteria), ElementsAre(1));
  EXPECT_THAT(world.StatusTexts(),
              ElementsAre("Checking Players", "Checking Not Transfer Arranged"));
}

// Pointers to members let one test body serve the four clauses; a case names the box, the optional
// "Active" box and the contract field that belong together.
struct TClauseCase {
  const char *Status;
  bool TSearchCriteria::*Box;
  bool TSearchCriteria::*ActiveBox; // null for the minimum fee clause
  std::uint8_t TContractRecord::*Clause;
};

class ClauseSearch : public ::testing::TestWithParam<TClauseCase> {};

// The person with clause value 2 is ID 2, and so on, while ID 4 has no contract. Later searches
// reuse the same world and criteria, so a single box changes between them.
TEST_P(ClauseSearch, AnyValueIsPresentAnd2IsActive) {
  const TClauseCase &c = GetParam();
  TSearchWorld world;
  for (std::uint8_t value : {0, 1, 2, 3}) {
    TContractRecord contract;
    contract.*c.Clause = value;
    world.GiveContract(world.AddPlayer(), contract);
  }
  world.AddPlayer();
  TSearchCriteria criteria;
  criteria.*c.Box = true;
  EXPECT_THAT(world.Search(criteria), ElementsAre(1, 2, 3));
  EXPECT_THAT(world.StatusTexts(), ElementsAre("Checking Players", c.Status));
  // The minimum fee case stops here: applying a null member pointer below would be undefined.
  if (!c.ActiveBox)
    return;

  criteria.*c.ActiveBox = true;
  EXPECT_THAT(world.Search(criteria), ElementsAre(2));
  // The "Active" box alone asks for nothing.
  criteria.*c.Box = false;
  // ID 4 comes back although he has no contract, so no contract check is left in force. The status
  // texts now hold the first stage alone, which also shows that they belong to the latest search
  // and are not a running list.
  EXPECT_THAT(world.Search(criteria), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_THAT(world.StatusTexts(), ElementsAre("Checking Players"));
}

INSTANTIATE_TEST_SUITE_P(
    All, ClauseSearch,
    ::testing::Values(
        TClauseCase{"Checking Non Promotion Clause", &TSearchCriteria::NonPromotion,
                    &TSearchCriteria::NonPromotionActive, &TContractRecord::NonPromotionRelease},
        TClauseCase{"Checking Relegation Clause", &TSearchCriteria::Relegation,
                    &TSearchCriteria::RelegationActive, &TContractRecord::RelegationRelease},
        TClauseCase{"Checking Non Playing Clause", &TSearchCriteria::NonPlaying,
                    &TSearchCriteria::NonPlayingActive, &TContractRecord::NonPlayingRelease},
        TClauseCase{"Checking Minimum Fee Clause", &TSearchCriteria::MinimumFee, nullptr,
                    &TContractRecord::MinimumFeeRelease}));

// --- Status and type combos ----------------------------------------------------

// Without a contract (the last person of every case) no item matches.
struct TCodeCase {
  const char *Status;
  int TSearchCriteria::*Combo;
  std::uint8_t TContractRecord::*Code;
  std::vector<std::uint8_t> Codes; // one person each, IDs 0, 1, ...
  int Item;
  // IDs are positions in Codes, so inserting a code in the middle of a shared list shifts the
  // expected IDs of the cases that use it.
  std::vector<std::int32_t> Found;
};

class CodeSearch : public ::testing::TestWithParam<TCodeCase> {};

TEST_P(CodeSearch, MatchesTheCodesOfTheSelectedItem) {
  const TCodeCase &c = GetParam();
  TSearchWorld world;
  for (std::uint8_t code : c.Codes) {
    TContractRecord contract;
    contract.*c.Code = code;
    world.GiveContract(world.AddPlayer(), contract);
  }
  // Gets the ID after the last code, 8 with TransferCodes, which no Found list contains.
  world.AddPlayer();
  TSearchCriteria criteria;
  criteria.*c.Combo = c.Item;
  EXPECT_THAT(world.Search(criteria), ElementsAreArray(c.Found));
  EXPECT_THAT(world.StatusTexts(), ElementsAre("Checking Players", c.Status));
}

// The codes overlap: 9 is 8 and 1 together, 10 is 8 and 2, and 3 is 1 and 2, so the order of
// precedence is put to the test; 0xF0 has none of these bits.
const std::vector<std::uint8_t> TransferCodes = {0, 1, 2, 8, 9, 10, 3, 0xF0};
const std::vector<std::uint8_t> SquadCodes = {0x25, 0x9F, 0x2F, 0x00, 0x8A, 0x10, 0xFF};
const std::vector<std::uint8_t> TypeCodes = {0x41, 0x08, 0x01, 0xC1, 0x81, 0x87,
                                             0x47, 0x88, 0x03, 0x46, 0x85, 0xC2};

// Someone with mixed bits is found under one item, the first that applies. Code 9 has bits 1 and 8
// and goes to item 0, so item 1 returns 8 and 10 but not 9; code 10 in turn is missing from item
// 2, which leaves code 2 alone there.
INSTANTIATE_TEST_SUITE_P(TransferStatus, CodeSearch,
                         ::testing::Values(
                             // Listed by club before by request before for loan; 0 is not listed.
                             TCodeCase{"Checking Transfer Status",
                                       &TSearchCriteria::TransferStatus,
                                       &TContractRecord::TransferStatus,
                                       TransferCodes,
                                       0,
                                       {1, 4, 6}},
                             TCodeCase{"Checking Transfer Status",
                                       &TSearchCriteria::TransferStatus,
                                       &TContractRecord::TransferStatus,
                                       TransferCodes,
                                       1,
                                       {3, 5}},
                             TCodeCase{"Checking Transfer Status",
                                       &TSearchCriteria::TransferStatus,
                                       &TContractRecord::TransferStatus,
                                       TransferCodes,
                                       2,
                                       {2}}));

// 0x25 and 0x2F share the high half 2 and both belong to item 2. 0x9F has the high half 9, yet
// asking for item 9 finds nobody, so comparing the number without a range check would fail the
// last case.
INSTANTIATE_TEST_SUITE_P(SquadStatus, CodeSearch,
                         ::testing::Values(
                             // The high four bits only; 9 and above name no item.
                             TCodeCase{"Checking Squad Status",
                                       &TSearchCriteria::SquadStatus,
                                       &TContractRecord::SquadStatus,
                                       SquadCodes,
                                       2,
                                       {0, 2}},
                             TCodeCase{"Checking Squad Status",
                                       &TSearchCriteria::SquadStatus,
                                       &TContractRecord::SquadStatus,
                                       SquadCodes,
                                       0,
                                       {3}},
                             TCodeCase{"Checking Squad Status",
                                       &TSearchCriteria::SquadStatus,
                                       &TContractRecord::SquadStatus,
                                       SquadCodes,
                                       1,
                                       {5}},
                             TCodeCase{"Checking Squad Status",
                                       &TSearchCriteria::SquadStatus,
                                       &TContractRecord::SquadStatus,
                                       SquadCodes,
                                       8,
                                       {4}},
                             TCodeCase{"Checking Squad Status",
                                       &TSearchCriteria::SquadStatus,
                                       &TContractRecord::SquadStatus,
                                       SquadCodes,
                                       9,
                                       {}}));

// Bit 0x40 makes no difference to codes 0x41 and 0x01, both item 4, or to 0xC1 and 0x81, both item
// 0, whereas bit 0x80 moves 0x01 from item 4 to item 0. Item 7 takes 0x46 and 0x47 alike. Item 5
// has no code in the list and must find nobody.
INSTANTIATE_TEST_SUITE_P(ContractType, CodeSearch,
                         ::testing::Values(TCodeCase{"Checking Contract Type",
                                                     &TSearchCriteria::ContractType,
                                                     &TContractRecord::ContractType,
                                                     TypeCodes,
                                                     4,
                                                     {0, 2}},
                                           TCodeCase{"Checking Contract Type",
                                                     &TSearchCriteria::ContractType,
                                                     &TContractRecord::ContractType,
                                                     TypeCodes,
                                                     0,
                                                     {3, 4}},
                                           TCodeCase{"Checking Contract Type",
                                                     &TSearchCriteria::ContractType,
                                                     &TContractRecord::ContractType,
                                                     TypeCodes,
                                                     1,
                                                     {11}},
                                           TCodeCase{"Checking Contract Type",
                                                     &TSearchCriteria::ContractType,
                                                     &TContractRecord::ContractType,
                                                     TypeCodes,
                                                     2,
                                                     {10}},
                                           TCodeCase{"Checking Contract Type",
                                                     &TSearchCriteria::ContractType,
                                                     &TContractRecord::ContractType,
                                                     TypeCodes,
                                                     3,
                                                     {5}},
                                           TCodeCase{"Checking Contract Type",
                                                     &TSearchCriteria::ContractType,
                                                     &TContractRecord::ContractType,
                                                     TypeCodes,
                                                     5,
                                                     {}},
                                           TCodeCase{"Checking Contract Type",
                                                     &TSearchCriteria::ContractType,
                                                     &TContractRecord::ContractType,
                                                     TypeCodes,
                                                     7,
                                                     {6, 9}}));

// Tries codes that belong to no item against the whole combo. The loop runs to the size of
// ContractTypeItems, so an item added there is covered without a change here.
TEST(ContractTypeSearch, CodesOutsideTheAcceptedSetsMatchNoItem) {
  TSearchWorld world;
  // 0x48 and 0xC8 are 0x08 and 0x88 with bit 0x40 added, which must not make them acceptable.
  for (std::uint8_t code : {0x08, 0x88, 0x03, 0x00, 0x48, 0xC8, 0x09, 0x8E, 0x4D})
    world.GiveContract(world.AddPlayer(), With(&TContractRecord::ContractType, code));
  for (int item = 0; item < static_cast<int>(ContractTypeItems.size()); ++item) {
    TSearchCriteria criteria;
    criteria.ContractType = item;
    // The item's text is added to a failure, since the assertion would otherwise not tell which
    // item matched.
    EXPECT_THAT(world.Search(criteria), IsEmpty()) << ContractTypeItems[item];
  }
}

} // namespace
} // namespace talvoran::test
