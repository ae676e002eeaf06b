// A list holds each person once, known by ID and date of birth: a second
// entry for him is refused whatever its name or note, another person (same
// ID, other birth date) is not, and removing takes out his entry alone.
#include "shortlist/shortlist.h"

#include <gtest/gtest.h>

#include <optional>

namespace talvoran {
namespace {

TEST(Shortlist, HoldsEachPersonOnceByIDAndBirthDate) {
  TShortlist list{"L", {}};
  EXPECT_TRUE(list.Add({7, {40, 1985, 0}, "Berg", "first", {}}));
  EXPECT_TRUE(list.Add({7, {41, 1985, 0}, "Reused ID", "", {}}));
  EXPECT_TRUE(list.Add({8, {40, 1985, 0}, "Other", "", {}}));
  // The leap-year flag is no part of who he is.
  EXPECT_FALSE(list.Add({7, {40, 1985, 1}, "Berg again", "second", {}}));
  ASSERT_EQ(list.Entries.size(), 3u);
  EXPECT_EQ(list.Entries[0].Note, "first");

  EXPECT_EQ(list.Find(8, {40, 1985, 0}), std::optional<std::size_t>(2));
  EXPECT_EQ(list.Find(7, {40, 1986, 0}), std::nullopt);

  EXPECT_TRUE(list.Remove(7, {41, 1985, 1}));
  EXPECT_FALSE(list.Remove(7, {41, 1985, 0}));
  ASSERT_EQ(list.Entries.size(), 2u);
  EXPECT_EQ(list.Entries[0].Name, "Berg");
  EXPECT_EQ(list.Entries[1].Name, "Other");
}

} // namespace
} // namespace talvoran
