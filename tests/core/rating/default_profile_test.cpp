// The built-in profile rates exactly as the program's original scout rating
// (kept as the oracle original_scout_rating.h), also after a trip through a
// profile file.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "original_scout_rating.h"
#include "rating/profile_file.h"
#include "rating/profile_validation.h"
#include "rating/rating_store.h"
#include "rating_world.h"

namespace talvoran {
namespace {

const TNumberFormat Point{".", ","};
const TNumberFormat Comma{",", "."};

// Every person with playing data rated by the original functions and by a
// store with the profile, compared bit for bit.
void ExpectOriginalRatings(const TXelDatabase &database, const TRatingProfile &profile) {
  const TRatingStore store(database, profile);
  int rated = 0;
  for (const TStaffRecord &person : database.Staffs()) {
    if (!person.Player)
      continue;
    ++rated;
    const std::vector<double> classes = store.Scheme().RateClasses(person);
    ASSERT_EQ(classes.size(), 7u);
    for (std::size_t c = 0; c < classes.size(); ++c)
      ASSERT_EQ(classes[c], original::RateClass(person, static_cast<int>(c)))
          << "person " << person.ID << " class " << c;
    ASSERT_EQ(store.GetScoutRating(person), original::GetScoutRating(person))
        << "person " << person.ID;
    ASSERT_EQ(store.ScoutRatingToStr(person, Point), original::ScoutRatingToStr(person, Point));
    ASSERT_EQ(store.ScoutRatingToStr(person, Comma), original::ScoutRatingToStr(person, Comma));
  }
  EXPECT_GT(rated, 100);
}

TRatingProfile DefaultProfileFromItsFile() {
  TProfileReadResult read = ParseProfile(ProfileToJson(DefaultProfile()), "default.json");
  EXPECT_TRUE(read.Ok()) << read.Error().Text();
  return read.Ok() ? std::move(read).Value() : TRatingProfile{};
}

class DefaultProfileRatesAsBefore : public testing::TestWithParam<bool> {
protected:
  // The built-in profile or the one read back from its own file.
  TRatingProfile Profile() const {
    return GetParam() ? DefaultProfileFromItsFile() : DefaultProfile();
  }
};

TEST_P(DefaultProfileRatesAsBefore, InGeneratedAndRandomWorlds) {
  const TRatingProfile profile = Profile();
  rating_world::CheckWorlds(
      4, 3000, [&](const TXelDatabase &database) { ExpectOriginalRatings(database, profile); });
}

INSTANTIATE_TEST_SUITE_P(Profiles, DefaultProfileRatesAsBefore, testing::Bool(),
                         [](const auto &info) { return info.param ? "ReadBack" : "BuiltIn"; });

TEST(DefaultProfile, IsAValidProfileAndItsFileReadsBackEqual) {
  const TRatingProfile profile = DefaultProfile();
  EXPECT_TRUE(ValidateProfile(profile).empty());
  EXPECT_EQ(DefaultProfileFromItsFile(), profile);
  // The written form is stable: writing what was read gives the same text.
  EXPECT_EQ(ProfileToJson(DefaultProfileFromItsFile()), ProfileToJson(profile));
}

} // namespace
} // namespace talvoran
