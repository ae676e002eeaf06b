// talvoran-cli search: each kind of criterion flag on the hand-made world,
// checked against the players it must leave (listed by name, sorted by name
// as the default sort does).
#include <gtest/gtest.h>

#include "cli_test_support.h"

namespace talvoran::clitest {
namespace {

// Runs talvoran-cli search once per table entry and compares the printed names with the expected
// ones. Each TCriteriaCase holds the flags to add and the names that must come back; the
// instantiation at the end supplies the table, and the one test body turns an entry into a command
// line, runs it and reads the names from its JSON. The cases share no results, so one can be added
// or dropped without touching the others.
struct TCriteriaCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores, as GoogleTest requires.
  const char *Name;
  // One element per command-line argument: a flag and its value are two elements unless joined by
  // an equals sign.
  std::vector<std::string> Flags; // UTF-8 as typed
  // Compared as a whole list, so order counts; an empty list means the search must succeed and
  // find nobody.
  std::vector<std::string> Found; // UTF-8 names in "Name" order
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TCriteriaCase; without it a failure would print the parameter as raw bytes.
void PrintTo(const TCriteriaCase &c, std::ostream *os) {
  *os << c.Name;
}

class SearchCriteria : public THandSaveSuite<::testing::TestWithParam<TCriteriaCase>> {};

// Names starting with Å and Ø come after those in plain letters, and a case's Found must keep that
// order too.
const std::vector<std::string> Everybody = {"Kick, Free", "Oley", "One, Rover",
                                            "\u00C5berg, J\u00F6rg", "\u00D8lsen, Lars"};

TEST_P(SearchCriteria, FindsExactlyThesePlayers) {
  std::vector<std::string> args = {"search", Save, "--columns", "Name", "--format", "json"};
  // The case's flags come last, and no --sort is passed, so the order checked below is the default
  // one.
  args.insert(args.end(), GetParam().Flags.begin(), GetParam().Flags.end());
  const TProcessResult result = RunCli(args);
  // Stops here on failure, so that the output of a failed run is not parsed as JSON.
  ASSERT_EQ(result.Status, 0) << result.Err;
  EXPECT_EQ(JsonValues(result.Out, "Name"), GetParam().Found) << result.Out;
}

// Bounds are inclusive: --max-ability 60 keeps Kick, whose ability is exactly 60. Several criteria
// must all hold: Norland alone leaves Oley and Lars, and adding --attacker leaves Lars. In the
// Value case Lars's 900000 lies between 100000 and 1000000, while Oley's 20000 and Jörg's 1500000
// fall outside. LaterFlagWins would find only Lars if the first limit, 5, still counted.
INSTANTIATE_TEST_SUITE_P(
    Flags, SearchCriteria,
    ::testing::Values(
        TCriteriaCase{"NoCriterion", {}, Everybody},
        TCriteriaCase{"DefaultsAreInactive",
                      {"--min-ability", "0", "--max-ability", "200", "--max-scout-rating", "100",
                       "--max-world-reputation", "10000", "--max-acceleration", "20", "--min-age",
                       "0"},
                      Everybody},
        TCriteriaCase{"NameInUtf8", {"--name", "j\u00F6rg"}, {"\u00C5berg, J\u00F6rg"}},
        TCriteriaCase{"NameAcrossTheBlank", {"--name", "E K"}, {"Kick, Free"}},
        TCriteriaCase{"NameNotFound", {"--name", "zz"}, {}},
        TCriteriaCase{"MinAge", {"--min-age", "30"}, {"Kick, Free"}},
        TCriteriaCase{"MaxAge", {"--max-age", "19"}, {"Oley", "\u00D8lsen, Lars"}},
        TCriteriaCase{
            "NationTakesTheFirstOfThatName", {"--nation", "Norland"}, {"Oley", "\u00D8lsen, Lars"}},
        TCriteriaCase{"NationInUtf8",
                      {"--nation", "\u00D6sterland"},
                      {"Kick, Free", "One, Rover", "\u00C5berg, J\u00F6rg"}},
        TCriteriaCase{"EUNational", {"--eu-national"}, {"Oley", "\u00D8lsen, Lars"}},
        TCriteriaCase{"Based", {"--based", "\u00D6sterland"}, {"Kick, Free", "\u00D8lsen, Lars"}},
        TCriteriaCase{"Division", {"--division", "\u00D6sterland Liga"}, {"\u00D8lsen, Lars"}},
        TCriteriaCase{"Goalkeeper", {"--goalkeeper"}, {"Oley"}},
        TCriteriaCase{
            "TwoPositionsMeanBoth", {"--midfielder", "--central"}, {"\u00C5berg, J\u00F6rg"}},
        TCriteriaCase{
            "PositionAndNation", {"--attacker", "--nation", "Norland"}, {"\u00D8lsen, Lars"}},
        TCriteriaCase{
            "MinAbility", {"--min-ability", "100"}, {"\u00C5berg, J\u00F6rg", "\u00D8lsen, Lars"}},
        TCriteriaCase{"MaxAbility", {"--max-ability", "60"}, {"Kick, Free", "One, Rover"}},
        TCriteriaCase{"MinPotentialAbility", {"--min-potential-ability", "180"}, {"Oley"}},
        TCriteriaCase{"HomeReputation", {"--min-home-reputation", "1"}, {"Oley"}},
        TCriteriaCase{"ClubReputation",
                      {"--min-club-reputation", "1000"},
                      {"Oley", "\u00C5berg, J\u00F6rg", "\u00D8lsen, Lars"}},
        TCriteriaCase{"FreeTransfer", {"--contract", "free-transfer"}, {"Kick, Free"}},
        TCriteriaCase{"Expired", {"--contract", "expired"}, {"Oley"}},
        TCriteriaCase{"Expiring", {"--contract", "expiring"}, {"Oley", "\u00D8lsen, Lars"}},
        TCriteriaCase{"Bosman", {"--bosman"}, {"\u00D8lsen, Lars"}},
        TCriteriaCase{"NotTransferArranged",
                      {"--not-transfer-arranged"},
                      {"Oley", "\u00C5berg, J\u00F6rg", "\u00D8lsen, Lars"}},
        TCriteriaCase{"Relegation", {"--relegation"}, {"Oley", "\u00C5berg, J\u00F6rg"}},
        TCriteriaCase{
            "NonPromotionActive", {"--non-promotion", "--non-promotion-active"}, {"Oley"}},
        TCriteriaCase{"ActiveAloneDoesNothing", {"--relegation-active"}, Everybody},
        TCriteriaCase{"MinimumFee", {"--minimum-fee"}, {}},
        TCriteriaCase{"ReleaseFee", {"--min-release-fee", "1000000"}, {"\u00C5berg, J\u00F6rg"}},
        TCriteriaCase{
            "ListedByClub", {"--transfer-status", "listed-by-club"}, {"\u00D8lsen, Lars"}},
        TCriteriaCase{"ListedByRequest",
                      {"--transfer-status", "listed-by-request"},
                      {"\u00C5berg, J\u00F6rg"}},
        TCriteriaCase{"SquadStatus", {"--squad-status", "4"}, {"Oley"}},
        TCriteriaCase{"ContractType",
                      {"--contract-type", "5"},
                      {"Oley", "\u00C5berg, J\u00F6rg", "\u00D8lsen, Lars"}},
        TCriteriaCase{
            "Value", {"--min-value", "100000", "--max-value", "1000000"}, {"\u00D8lsen, Lars"}},
        TCriteriaCase{"Wage", {"--min-wage", "6000", "--max-wage", "9000"}, {"Oley"}},
        TCriteriaCase{"StaffAttribute", {"--min-determination", "18"}, {"\u00C5berg, J\u00F6rg"}},
        TCriteriaCase{"PlayerAttribute", {"--max-acceleration", "5"}, {"\u00D8lsen, Lars"}},
        TCriteriaCase{"ValueAfterEquals", {"--max-acceleration=5"}, {"\u00D8lsen, Lars"}},
        TCriteriaCase{
            "LaterFlagWins", {"--max-acceleration", "5", "--max-acceleration", "20"}, Everybody}),
    [](const auto &info) { return std::string(info.param.Name); });

} // namespace
} // namespace talvoran::clitest
