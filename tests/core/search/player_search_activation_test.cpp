// Which criteria values make a stage run: the dialog's defaults run none,
// one step inside a fixed range runs its stage.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>

#include "search_world.h"

namespace talvoran::test {
namespace {

using ::testing::ElementsAre;

// Sets criteria on an otherwise default TSearchCriteria, searches a world with one player and
// compares the status texts, in order, with the stages that should have run. The table hands a
// setter and the expected stage to the parameterised fixture, so a new case needs no new test
// body. "Checking Players" heads the list in both outcomes, and a further text proves that a stage
// was switched on. Which players the search keeps is not looked at.
struct TActivationCase {
  const char *What;
  // A plain function pointer, so the lambdas in the table must not capture; one with a capture
  // would not convert.
  void (*Set)(TSearchCriteria &criteria);
  const char *Stage; // null: no stage beyond the first
};

class Activation : public ::testing::TestWithParam<TActivationCase> {};

// ElementsAre compares length and order too, so a stage that runs without being asked for fails
// the case just as a missing one does.
TEST_P(Activation, RunsTheStageOnlyWhenTheCriterionIsActive) {
  TSearchWorld world;
  world.AddPlayer();
  TSearchCriteria criteria;
  GetParam().Set(criteria);
  world.Search(criteria);
  if (GetParam().Stage)
    EXPECT_THAT(world.StatusTexts(), ElementsAre("Checking Players", GetParam().Stage));
  else
    EXPECT_THAT(world.StatusTexts(), ElementsAre("Checking Players"));
}

// Ability 0-200 is the full range and runs nothing, while 0-199 runs its stage. Combo item 0 is a
// real choice, so the unset value of Contract and SquadStatus must differ from 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Activation,
    ::testing::Values(
        TActivationCase{"defaults", [](TSearchCriteria &) {}, nullptr},
        TActivationCase{"ability 0-200", [](TSearchCriteria &c) { c.AbilityMax = 200; }, nullptr},
        TActivationCase{"ability 0-199", [](TSearchCriteria &c) { c.AbilityMax = 199; },
                        "Checking Ability"},
        TActivationCase{"ability 1-200", [](TSearchCriteria &c) { c.AbilityMin = 1; },
                        "Checking Ability"},
        TActivationCase{"potential 0-199", [](TSearchCriteria &c) { c.PotentialAbilityMax = 199; },
                        "Checking Potential Ability"},
        TActivationCase{"scout rating 0-99", [](TSearchCriteria &c) { c.ScoutRatingMax = 99; },
                        "Checking Scout Rating"},
        TActivationCase{"scout rating 1-100", [](TSearchCriteria &c) { c.ScoutRatingMin = 1; },
                        "Checking Scout Rating"},
        TActivationCase{"reputation 0-10000",
                        [](TSearchCriteria &c) { c.HomeReputationMax = 10000; }, nullptr},
        TActivationCase{"home 0-9999", [](TSearchCriteria &c) { c.HomeReputationMax = 9999; },
                        "Checking Home Reputation"},
        TActivationCase{"current 1-10000", [](TSearchCriteria &c) { c.CurrentReputationMin = 1; },
                        "Checking Current Reputation"},
        TActivationCase{"world 0-9999", [](TSearchCriteria &c) { c.WorldReputationMax = 9999; },
                        "Checking World Reputation"},
        TActivationCase{"club 0-9999", [](TSearchCriteria &c) { c.ClubReputationMax = 9999; },
                        "Checking Club Reputation"},
        TActivationCase{"attribute 0-19",
                        [](TSearchCriteria &c) { c.Attribute(TAttribute::Vision).Max = 19; },
                        "Checking Vision"},
        TActivationCase{"attribute 1-20",
                        [](TSearchCriteria &c) { c.Attribute(TAttribute::Loyality).Min = 1; },
                        "Checking Loyality"},
        TActivationCase{"age 0-1", [](TSearchCriteria &c) { c.MaxAge = 1; }, "Checking Age"},
        TActivationCase{"age below 1",
                        [](TSearchCriteria &c) {
                          // Both limits are moved, yet neither is above 0, so no stage runs; a
                          // maximum of 1 is already enough, as the case before shows.
                          c.MinAge = -3;
                          c.MaxAge = -1;
                        },
                        nullptr},
        TActivationCase{"release fee 0-1", [](TSearchCriteria &c) { c.MaxReleaseFee = 1; },
                        "Checking Release Fee"},
        TActivationCase{"value 1-0", [](TSearchCriteria &c) { c.MinValue = 1; }, "Checking Value"},
        TActivationCase{"wage below 1", [](TSearchCriteria &c) { c.MinWage = -100; }, nullptr},
        TActivationCase{"nation record chosen",
                        [](TSearchCriteria &c) {
                          // Static, because the criteria keep this address and the search runs
                          // after the lambda has returned; a plain local would leave them with a
                          // dangling pointer.
                          static const TNationRecord nation;
                          c.Nation = &nation;
                        },
                        "Checking Nation"},
        TActivationCase{"contract item 0", [](TSearchCriteria &c) { c.Contract = 0; },
                        "Checking Contract"},
        TActivationCase{"squad status 0", [](TSearchCriteria &c) { c.SquadStatus = 0; },
                        "Checking Squad Status"},
        TActivationCase{"active box alone", [](TSearchCriteria &c) { c.RelegationActive = true; },
                        nullptr}),
    [](const auto &info) {
      // GoogleTest takes letters, digits and underscores in these names and needs them unique, so
      // "ability 0-199" becomes ability_0_199. Two labels that differ in punctuation alone would
      // clash.
      std::string name;
      for (const char *p = info.param.What; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

} // namespace
} // namespace talvoran::test
