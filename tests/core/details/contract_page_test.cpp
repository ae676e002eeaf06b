// The contract page: line captions beside their values, the protected
// period, bonuses and clauses, the loan line and the no-contract form.
#include <gtest/gtest.h>

#include "details/page_lines.h"
#include "details/player_details.h"
#include "details_fixture.h"

namespace talvoran {
namespace {

using namespace testing_details;

// Checks the two contract texts and the two transfer texts that BuildPlayerDetails makes from a
// TDetailsWorld. Captions and values are separate texts with lines joined by "\r\n", so a value
// belongs to the caption with the same line index; SplitPageLines and Beside undo that pairing. A
// test changes W first and calls Build afterwards, since a result already built does not follow
// later changes. The protected-period cases run on a world of their own, and the transfer tests
// reuse this fixture.
class ContractPage : public ::testing::Test {
protected:
  // The world's constructor attaches no contract to the person, so it is done here; the
  // no-contract tests set the pointer back to null.
  void SetUp() override { W.Person.Contract = &W.Contract; }
  TPlayerDetails Build() { return BuildPlayerDetails(W.Person, W.Now, W.Format, W.Ratings); }
  TDetailsWorld W;
};

// The value line that stands beside the caption line named caption.
std::string Beside(const TPlayerDetails &details, const std::string &caption) {
  // Pairs the texts by line index and takes the first matching caption. A missing caption or value
  // comes back as a marker text, so the failed comparison itself says which one was absent.
  const auto labels = SplitPageLines(details.Text(TDetailsField::ContractLabels));
  const auto values = SplitPageLines(details.Text(TDetailsField::ContractInformation));
  for (std::size_t i = 0; i < labels.size(); ++i)
    if (labels[i] == caption)
      return i < values.size() ? values[i] : "<no value line>";
  return "<no caption " + caption + ">";
}

TEST_F(ContractPage, FullContractWithoutBonusesOrClauses) {
  const TPlayerDetails details = Build();
  EXPECT_EQ(details.Text(TDetailsField::ContractLabels),
            "Type\r\nWages\r\nStarted\r\nProtected\r\nExpires\r\nSquad Status\r\nBonuses\r\n"
            "Clauses");
  // The literal is split after \xA3, the one-byte pound sign, because a hex escape takes in every
  // hex digit that follows and would swallow the 12 of the wage.
  EXPECT_EQ(details.Text(TDetailsField::ContractInformation),
            "Full Time Contract\r\n\xA3"
            "12,500 per week\r\n1.1.2000\r\nYes\r\n29.6.2004\r\n"
            "This player is important first team player\r\nNone\r\nNone");
}

TEST_F(ContractPage, MoneyUsesTheThousandsSeparatorOfTheFormat) {
  W.Format = {",", "."};
  W.Contract.WeeklyWage = 1234567;
  EXPECT_EQ(Beside(Build(), "Wages"), "\xA3"
                                      "1.234.567 per week");
}

// The first bonus stands on the "Bonuses" line itself, so a single one adds no blank caption and
// both texts keep the same number of lines.
TEST_F(ContractPage, OneBonusPutsClausesOnTheNextLine) {
  W.Contract.CleanSheetBonus = 500;
  const TPlayerDetails details = Build();
  const auto labels = SplitPageLines(details.Text(TDetailsField::ContractLabels));
  const auto values = SplitPageLines(details.Text(TDetailsField::ContractInformation));
  ASSERT_EQ(labels.size(), values.size());
  EXPECT_EQ(labels[labels.size() - 2], "Bonuses");
  EXPECT_EQ(values[values.size() - 2], "\xA3"
                                       "500 Clean Sheet Bonus");
  EXPECT_EQ(labels.back(), "Clauses");
  EXPECT_EQ(values.back(), "None");
}

TEST_F(ContractPage, ThreeBonusesAndTwoClauses) {
  W.Contract.GoalBonus = 1000;
  W.Contract.AssistBonus = 0; // a bonus of nothing is still a bonus; only -1 means none
  W.Contract.CleanSheetBonus = 250;
  W.Contract.RelegationRelease = 1;
  // A flag of 2 counts as set just like 1. Three bonuses need two blank captions to push "Clauses"
  // down to the first clause, but the second clause gets none: 10 caption lines stand against 11
  // value lines.
  W.Contract.NonPromotionRelease = 2;
  const TPlayerDetails details = Build();
  EXPECT_EQ(
      details.Text(TDetailsField::ContractLabels),
      "Type\r\nWages\r\nStarted\r\nProtected\r\nExpires\r\nSquad Status\r\nBonuses\r\n\r\n\r\n"
      "Clauses");
  const auto values = SplitPageLines(details.Text(TDetailsField::ContractInformation));
  // Stepping back five lines needs at least five in the text. They are the three bonuses and the
  // two clauses, as nothing follows the clauses.
  const std::vector<std::string> tail(values.end() - 5, values.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"\xA3"
                                            "1,000 Goal Bonus",
                                            "\xA3"
                                            "0 Assist Bonus",
                                            "\xA3"
                                            "250 Clean Sheet Bonus",
                                            "Non Promotion Release Clause (\xA3"
                                            "2,000,000)",
                                            "Relegation Release Clause (\xA3"
                                            "2,000,000)"}));
}

TEST_F(ContractPage, ClausesInTheirFixedOrderAllWithTheOneReleaseFee) {
  // The flags are set in the reverse of the order expected below, so the output order cannot come
  // from the order of assignment.
  W.Contract.ManagerJobRelease = 1;
  W.Contract.NonPlayingRelease = 1;
  W.Contract.MinimumFeeRelease = 1;
  W.Contract.ReleaseFee = 750;
  const auto values = SplitPageLines(Build().Text(TDetailsField::ContractInformation));
  const std::vector<std::string> tail(values.end() - 3, values.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"Minimum Fee Release Clause (\xA3"
                                            "750)",
                                            "Non Playing Release Clause (\xA3"
                                            "750)",
                                            "Manager Job Release Clause (\xA3"
                                            "750)"}));
  EXPECT_EQ(Beside(Build(), "Bonuses"), "None");
}

TEST_F(ContractPage, LoanDetailsStandBetweenExpiresAndSquadStatus) {
  // On loan: Contract is with the lending club, LoanContract with his club.
  W.Contract.Club = &W.Lender;
  W.Loan.Club = &W.Club;
  // Day numbers count from 0, so day 150 of a common year is 31 May. The loan line takes its date
  // from the loan contract but the club's short name from Contract.
  W.Loan.EndDate = Date(150, 2001);
  W.Person.LoanContract = &W.Loan;
  const TPlayerDetails details = Build();
  EXPECT_EQ(details.Text(TDetailsField::ContractLabels),
            "Type\r\nWages\r\nStarted\r\nProtected\r\nExpires\r\nLoan Details\r\nSquad Status\r\n"
            "Bonuses\r\nClauses");
  EXPECT_EQ(Beside(details, "Loan Details"), "On loan from Ashby until 31.5.2001");
  EXPECT_EQ(Beside(details, "Squad Status"), "This player is important first team player");

  W.Contract.Club = nullptr; // a lending club that did not resolve
  // The empty club name leaves its two surrounding blanks, and the line itself stays.
  EXPECT_EQ(Beside(Build(), "Loan Details"), "On loan from  until 31.5.2001");
}

TEST_F(ContractPage, WithoutContract) {
  W.Person.Contract = nullptr;
  const TPlayerDetails details = Build();
  // Without a contract the Started, Protected and Squad Status captions disappear together with
  // their values, so the remaining lines still pair up.
  EXPECT_EQ(details.Text(TDetailsField::ContractLabels),
            "Type\r\nWages\r\nExpires\r\nBonuses\r\nClauses");
  EXPECT_EQ(details.Text(TDetailsField::ContractInformation), "N/A\r\n-\r\n-\r\nNone\r\nNone");
  EXPECT_EQ(details.Text(TDetailsField::TransferLabels), "Availability\r\nValue\r\nFuture");
  // The value reads 0 although Person.Value is still 1250000: without a contract the stored value
  // is not shown.
  EXPECT_EQ(details.Text(TDetailsField::TransferInformation), "Unknown\r\n\xA3"
                                                              "0\r\n-");
}

struct TProtectedCase {
  // Becomes part of the test's name, so it must be unique in the list and made of letters and
  // digits.
  const char *Name;
  TGameDate Start;
  int BirthYear; // born on day 0, so the age at a start on day 100+ is Year - BirthYear
  TGameDate Now;
  const char *Protected;
};

class ContractProtected : public ::testing::TestWithParam<TProtectedCase> {};

TEST_P(ContractProtected, Rule) {
  const TProtectedCase &c = GetParam();
  TDetailsWorld w;
  w.Person.Contract = &w.Contract;
  w.Contract.StartDate = c.Start;
  w.Person.DateOfBirth = Date(0, c.BirthYear);
  w.Now = c.Now;
  const TPlayerDetails details = BuildPlayerDetails(w.Person, w.Now, w.Format, w.Ratings);
  // Index 3 is the fourth line, after Type, Wages and Started; at() throws if the text is shorter
  // instead of reading past its end.
  EXPECT_EQ(SplitPageLines(details.Text(TDetailsField::ContractInformation)).at(3), c.Protected);
  EXPECT_EQ(SplitPageLines(details.Text(TDetailsField::ContractLabels)).at(3), "Protected");
}

constexpr const char *No2 = "No (At least 2 years since start of contract)";
constexpr const char *No3 = "No (At least 3 years since start of contract)";

// Starts up to day 243 of 2001 stay protected however much later Now is. From day 244 on, the age
// at the start decides: below 28 protection lasts three years, from 28 on two, and it ends on the
// anniversary itself. A player born in 1974 who starts on day 244 of 2001 is 27, so day 243 of
// 2004 gives "Yes" and day 244 gives No3. Most cases come in such pairs, one on each side of a
// limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContractProtected,
    ::testing::Values(
        TProtectedCase{"Day243Of2001AlwaysProtected", Date(243, 2001), 1960, Date(300, 2010),
                       "Yes"},
        TProtectedCase{"StartIn2000AlwaysProtected", Date(300, 2000), 1960, Date(0, 2020), "Yes"},
        TProtectedCase{"Day244Aged27BeforeAnniversary", Date(244, 2001), 1974, Date(243, 2004),
                       "Yes"},
        TProtectedCase{"Day244Aged27OnAnniversary", Date(244, 2001), 1974, Date(244, 2004), No3},
        TProtectedCase{"Day244Aged28OnAnniversary", Date(244, 2001), 1973, Date(244, 2003), No2},
        TProtectedCase{"Day244Aged28DayBefore", Date(244, 2001), 1973, Date(243, 2003), "Yes"},
        TProtectedCase{"Aged27Day99Of2005", Date(100, 2002), 1975, Date(99, 2005), "Yes"},
        TProtectedCase{"Aged27Day100Of2005", Date(100, 2002), 1975, Date(100, 2005), No3},
        TProtectedCase{"Aged28Day100Of2004", Date(100, 2002), 1974, Date(100, 2004), No2},
        TProtectedCase{"Aged28Day99Of2004", Date(100, 2002), 1974, Date(99, 2004), "Yes"},
        TProtectedCase{"LongAfter", Date(100, 2002), 1974, Date(0, 2010), No2}),
    [](const auto &info) { return std::string(info.param.Name); });

// Inherits the attached contract and Build; the separate class only gives these tests their own
// suite name.
class TransferPage : public ContractPage {};

TEST_F(TransferPage, StatusValueSecondNationalityAndBosman) {
  W.Contract.TransferStatus = 8;
  W.Contract.LeavingOnBosman = 1;
  W.Person.SecondNation = &W.Wales;
  const TPlayerDetails details = Build();
  EXPECT_EQ(details.Text(TDetailsField::TransferLabels),
            "Availability\r\nValue\r\nSecond Nationality\r\nFuture");
  // The second nationality shows the nation's Nationality text, not its ShortName, and takes a
  // line between Value and Future in both texts. The Bosman date is the contract's EndDate.
  EXPECT_EQ(details.Text(TDetailsField::TransferInformation),
            "Transfer listed by request\r\n\xA3"
            "1,250,000\r\nWelsh\r\nLeaving the club under the Bosman ruling on 29.6.2004");
}

TEST_F(TransferPage, NotListedNoSecondNationNotLeaving) {
  const TPlayerDetails details = Build();
  EXPECT_EQ(details.Text(TDetailsField::TransferLabels), "Availability\r\nValue\r\nFuture");
  // Status 0 reads "Unknown", and a player who is not leaving keeps the Future line with a dash.
  EXPECT_EQ(details.Text(TDetailsField::TransferInformation), "Unknown\r\n\xA3"
                                                              "1,250,000\r\n-");
}

TEST_F(TransferPage, WithoutContractTheSecondNationalityIsStillShown) {
  W.Person.Contract = nullptr;
  W.Person.SecondNation = &W.Wales;
  EXPECT_EQ(Build().Text(TDetailsField::TransferInformation), "Unknown\r\n\xA3"
                                                              "0\r\nWelsh\r\n-");
}

} // namespace
} // namespace talvoran
