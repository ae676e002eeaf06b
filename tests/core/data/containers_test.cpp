#include "data/containers.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace talvoran {
namespace {

// Links between records are plain pointers: a record must stay where it is
// however the container grows, and every way of reaching it must agree.
TEST(Container, RecordsKeepTheirPlaceAndOrderAcrossReservedAndAddedStorage) {
  TNames names;
  names.Reserve(3);
  std::vector<const TNameRecord *> added;
  for (std::int32_t i = 0; i < 100; ++i) {
    TNameRecord &name = i % 2 == 0 ? names.Append() : names.Items(names.Add(TNameRecord{}));
    name.ID = i;
    added.push_back(&name);
    if (i == 40)
      names.Reserve(5); // room of its own, while the last storage still has some
  }
  ASSERT_EQ(names.Count(), 100);
  std::int32_t i = 0;
  for (const TNameRecord &name : names) {
    EXPECT_EQ(&name, added[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(&names.Items(i), &name) << i;
    EXPECT_EQ(names.Resolve(i), &name) << i;
    EXPECT_EQ(name.ID, i);
    ++i;
  }
  EXPECT_EQ(i, 100);
}

TEST(Container, IndicesOutsideTheRecordsRaiseOrResolveToNothing) {
  TNations nations;
  EXPECT_EQ(nations.begin(), nations.end());
  nations.Reserve(4);
  nations.Append();
  for (const std::int32_t index : {-1, 1, 4}) {
    EXPECT_THROW(nations.Items(index), std::out_of_range) << index;
    EXPECT_EQ(nations.Resolve(index), nullptr) << index;
  }
  EXPECT_NE(nations.Resolve(0), nullptr);
}

} // namespace
} // namespace talvoran
