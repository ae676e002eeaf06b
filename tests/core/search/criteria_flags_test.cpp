// The criteria flag table: one flag for every value of the criteria, each
// writing a place of its own, so a stored search keyed by these names can
// hold any criteria and give them back.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "criteria_flag_cases.h"
#include "search/criteria_flags.h"

namespace talvoran::test {
namespace {

// Criteria with flag set to a value other than its default.
TSearchCriteria WithFlagSet(const TCriteriaFlag &flag) {
  static const TNationRecord nation;
  static const TDivisionRecord division;
  return testing_search::WithFlagSet(flag, nation, division, "x");
}

TEST(CriteriaFlags, EveryFlagWritesAPlaceOfItsOwn) {
  const auto flags = CriteriaFlags();
  // 52 general and contract values and a minimum and maximum per attribute.
  ASSERT_EQ(flags.size(), 52 + 2 * AttributeCount);
  std::set<std::string> names;
  std::vector<TSearchCriteria> written;
  for (const TCriteriaFlag &flag : flags) {
    EXPECT_TRUE(names.insert(flag.Name).second) << flag.Name;
    EXPECT_EQ(flag.Name.find_first_not_of("abcdefghijklmnopqrstuvwxyz-"), std::string::npos)
        << flag.Name;
    const TSearchCriteria criteria = WithFlagSet(flag);
    EXPECT_FALSE(criteria == TSearchCriteria{}) << flag.Name << " changes nothing";
    for (std::size_t i = 0; i < written.size(); ++i)
      EXPECT_FALSE(criteria == written[i]) << flag.Name << " writes where " << flags[i].Name;
    written.push_back(criteria);
  }
}

TEST(CriteriaFlags, NamesFollowTheFieldNames) {
  const auto named = [](std::string_view name) {
    for (const TCriteriaFlag &flag : CriteriaFlags())
      if (flag.Name == name)
        return &flag;
    return static_cast<const TCriteriaFlag *>(nullptr);
  };
  for (const char *name : {"min-long-shots", "max-one-on-ones", "defensive-midfielder", "min-age",
                           "contract", "squad-status", "not-transfer-arranged"})
    EXPECT_NE(named(name), nullptr) << name;

  TSearchCriteria criteria;
  named("max-long-shots")->Number(criteria) = 12;
  EXPECT_EQ(criteria.Attribute(TAttribute::LongShots).Max, 12);
  named("contract")->Number(criteria) = 2;
  EXPECT_EQ(criteria.Contract, ciExpiring);
  EXPECT_EQ(named("contract")->Words[2], "expiring");
  EXPECT_EQ(named("squad-status")->Range.Highest, 8);
  EXPECT_EQ(KebabCase("OneOnOnes"), "one-on-ones");
}

} // namespace
} // namespace talvoran::test
