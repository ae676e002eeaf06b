/*
 * Checks the integer arithmetic that turns a stored attribute and a player's CurrentAbility into a
 * value from 1 to 20. Fixed examples pin single results, a sweep compares the full and light
 * variants with the same formula in long double, and a table of member pointers then checks which
 * variant ConvertPlayerAttributes applies to which field. That last test relies on two results of
 * the first: 13 for full and 7 for light.
 */
#include "data/attribute_conversion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace talvoran {
namespace {

struct TConversionCase {
  bool Full;
  int Stored;
  int CurrentAbility;
  int Expected;
};

class AttributeConversion : public ::testing::TestWithParam<TConversionCase> {};

TEST_P(AttributeConversion, GivesTheShownValue) {
  const TConversionCase &c = GetParam();
  // The table holds plain ints, so the narrowing happens here; 65535 is the largest CurrentAbility
  // that survives it.
  const auto stored = static_cast<std::int8_t>(c.Stored);
  const auto ca = static_cast<std::uint16_t>(c.CurrentAbility);
  EXPECT_EQ(c.Full ? ConvertAttributeFull(stored, ca) : ConvertAttributeLight(stored, ca),
            c.Expected);
}

// For stored 0 and CA 100, full has c = 0 + 5 + 10 = 15 and d = 7.5 + 5 + 0.5 = 13; light has c =
// 10.5 and d = 7.675, cut to 7. Stored -128 with CA 0 gives a negative d and shows the lower
// clamp, 127 with CA 200 gives a d near 47 and shows the upper one.
INSTANTIATE_TEST_SUITE_P(
    Examples, AttributeConversion,
    ::testing::Values(TConversionCase{true, 0, 100, 13}, TConversionCase{false, 0, 100, 7},
                      TConversionCase{true, -128, 0, 1}, TConversionCase{false, -128, 0, 1},
                      TConversionCase{true, 127, 200, 20},
                      // d is exactly 3 (c = 5); doubles give 2.999...
                      TConversionCase{true, -83, 66, 3}, TConversionCase{true, 127, 65535, 20}));

// The formula in long double, away from the points where d is an integer
// (there only exact arithmetic is right), must agree with the integer one.
TEST(AttributeConversionFormula, AgreesWithTheRealFormulaEverywhereElse) {
  for (int ca = 0; ca <= 2000; ++ca)
    for (int v = -128; v <= 127; ++v)
      for (const bool full : {true, false}) {
        const long double c = v / 10.0L + ca / (full ? 20.0L : 200.0L) + 10;
        const long double d = c * c / 30 + c / 3 + 0.5L;
        // Next to a whole number a tiny rounding error decides the result, 2.999... being cut to 2
        // but 3 staying 3.
        if (std::fabs(d - std::round(d)) < 1e-9L)
          continue;
        // Clamping before the cast keeps the value at 1 or more, where truncation equals rounding
        // down.
        const int expected = static_cast<int>(std::clamp(d, 1.0L, 20.0L));
        const auto s = static_cast<std::int8_t>(v);
        const auto a = static_cast<std::uint16_t>(ca);
        ASSERT_EQ(full ? ConvertAttributeFull(s, a) : ConvertAttributeLight(s, a), expected)
            << (full ? "full" : "light") << " v=" << v << " CA=" << ca;
      }
}

using TAttribute = std::int8_t TPlayerRecord::*;
// OutfieldFull and KeeperFull name the group that gets the full variant, which leaves the light
// one for the other group; None means the stored value stays.
enum class Kind { Full, OutfieldFull, KeeperFull, None };

struct TAttributeKind {
  const char *Name;
  TAttribute Field;
  Kind Conversion;
};

const TAttributeKind Attributes[] = {
    {"Anticipation", &TPlayerRecord::Anticipation, Kind::Full},
    {"Decisions", &TPlayerRecord::Decisions, Kind::Full},
    {"Heading", &TPlayerRecord::Heading, Kind::Full},
    {"LongShots", &TPlayerRecord::LongShots, Kind::Full},
    {"Passing", &TPlayerRecord::Passing, Kind::Full},
    {"Penalties", &TPlayerRecord::Penalties, Kind::Full},
    {"Positioning", &TPlayerRecord::Positioning, Kind::Full},
    {"Tackling", &TPlayerRecord::Tackling, Kind::Full},
    {"Handling", &TPlayerRecord::Handling, Kind::KeeperFull},
    {"Reflexes", &TPlayerRecord::Reflexes, Kind::KeeperFull},
    {"OneOnOnes", &TPlayerRecord::OneOnOnes, Kind::KeeperFull},
    {"Crossing", &TPlayerRecord::Crossing, Kind::OutfieldFull},
    {"Dribbling", &TPlayerRecord::Dribbling, Kind::OutfieldFull},
    {"Finishing", &TPlayerRecord::Finishing, Kind::OutfieldFull},
    {"Marking", &TPlayerRecord::Marking, Kind::OutfieldFull},
    {"Movement", &TPlayerRecord::Movement, Kind::OutfieldFull},
    {"ThrowIns", &TPlayerRecord::ThrowIns, Kind::OutfieldFull},
    {"Vision", &TPlayerRecord::Vision, Kind::OutfieldFull},
    {"Acceleration", &TPlayerRecord::Acceleration, Kind::None},
    {"Flair", &TPlayerRecord::Flair, Kind::None},
    {"FreeKicks", &TPlayerRecord::FreeKicks, Kind::None},
    {"WorkRate", &TPlayerRecord::WorkRate, Kind::None},
    {"Goalkeeper", &TPlayerRecord::Goalkeeper, Kind::None},
};

// With every attribute stored as 0 and CA 100, full gives 13 and light 7.
TEST(PlayerAttributeConversion, ChoosesFullOrLightByTheGoalkeeperRating) {
  // These ratings are the two sides of the threshold.
  for (const int goalkeeper : {14, 15}) {
    TPlayerRecord p;
    p.CurrentAbility = 100;
    p.Goalkeeper = static_cast<std::int8_t>(goalkeeper);
    ConvertPlayerAttributes(p);
    const bool keeper = goalkeeper >= 15;
    for (const TAttributeKind &a : Attributes) {
      int expected = 13;
      switch (a.Conversion) {
      case Kind::Full:
        break;
      case Kind::KeeperFull:
        expected = keeper ? 13 : 7;
        break;
      case Kind::OutfieldFull:
        expected = keeper ? 7 : 13;
        break;
      case Kind::None:
        // Goalkeeper is the one None field set to something other than 0, and it must keep its
        // rating although the choice of variant depends on it.
        expected = a.Field == &TPlayerRecord::Goalkeeper ? goalkeeper : 0;
        break;
      }
      EXPECT_EQ(p.*a.Field, expected) << a.Name << " with Goalkeeper " << goalkeeper;
    }
    EXPECT_EQ(p.CurrentAbility, 100);
  }
}

} // namespace
} // namespace talvoran
