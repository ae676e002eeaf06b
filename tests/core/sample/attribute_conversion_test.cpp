#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "sample/attribute_conversion.h"

namespace talvoran::sample {
namespace {

struct TKnown {
  std::int8_t Stored;
  int Ability;
  TConversion Conversion;
  int Converted;
};

class KnownConversion : public testing::TestWithParam<TKnown> {};

// The program's documented examples of the conversion.
TEST_P(KnownConversion, GivesTheDocumentedValue) {
  const auto &k = GetParam();
  EXPECT_EQ(ConvertAttribute(k.Stored, k.Ability, k.Conversion), k.Converted);
}

INSTANTIATE_TEST_SUITE_P(Examples, KnownConversion,
                         testing::Values(TKnown{0, 100, TConversion::Full, 13},
                                         TKnown{0, 100, TConversion::Light, 7},
                                         TKnown{-128, 0, TConversion::Full, 1},
                                         TKnown{127, 200, TConversion::Full, 20},
                                         TKnown{-5, 100, TConversion::None, -5}));

TEST(AttributeConversion, GoalkeepersSwapTheFormulasOfTheKeeperAndOutfieldSkills) {
  TWorldPlayer outfield;
  outfield.Goalkeeper = 14;
  TWorldPlayer keeper;
  keeper.Goalkeeper = 15;
  EXPECT_EQ(ConversionOf(outfield, &TWorldPlayer::Handling), TConversion::Light);
  EXPECT_EQ(ConversionOf(keeper, &TWorldPlayer::Handling), TConversion::Full);
  EXPECT_EQ(ConversionOf(outfield, &TWorldPlayer::Vision), TConversion::Full);
  EXPECT_EQ(ConversionOf(keeper, &TWorldPlayer::Vision), TConversion::Light);
  EXPECT_EQ(ConversionOf(keeper, &TWorldPlayer::Passing), TConversion::Full);
  EXPECT_EQ(ConversionOf(keeper, &TWorldPlayer::Flair), TConversion::None);
  EXPECT_EQ(ConvertedAttributes().size(), 18u);
}

// d of the conversion, and whether it lies on a whole-number step where the
// last bit of the sum decides the result.
double Unclamped(int v, int ability, TConversion conversion) {
  const double c = v / 10.0 + ability / (conversion == TConversion::Full ? 20.0 : 200.0) + 10.0;
  return c * c / 30.0 + c / 3.0 + 0.5;
}
bool OnStep(double d) {
  const double nearest = std::round(d);
  return nearest >= 2 && nearest <= 20 && std::abs(d - nearest) < 1e-7;
}

// For every ability and both formulas: the stored byte converts to the wanted
// value when some byte safely can, and otherwise to the nearest such value.
TEST(AttributeInverse, HitsEveryReachableValueAndTheNearestOtherwise) {
  TAttributeInverse inverse;
  for (const auto conversion : {TConversion::Full, TConversion::Light}) {
    for (int ability = 0; ability <= 200; ++ability) {
      bool reachable[21] = {};
      for (int v = -128; v <= 127; ++v)
        if (!OnStep(Unclamped(v, ability, conversion)))
          reachable[ConvertAttribute(static_cast<std::int8_t>(v), ability, conversion)] = true;
      for (int wanted = 1; wanted <= 20; ++wanted) {
        for (const double choice : {0.0, 0.5, 0.999}) {
          const int got = ConvertAttribute(inverse.StoredFor(wanted, ability, conversion, choice),
                                           ability, conversion);
          int best = 99;
          for (int value = 1; value <= 20; ++value)
            if (reachable[value] && std::abs(value - wanted) < std::abs(best - wanted))
              best = value;
          ASSERT_EQ(std::abs(got - wanted), std::abs(best - wanted))
              << "ability " << ability << " wanted " << wanted;
        }
      }
    }
  }
}

// The bytes chosen stay clear of the whole-number steps of d, so a loader
// that sums in another order still truncates to the same value.
TEST(AttributeInverse, ChosenBytesAreNotOnAStep) {
  TAttributeInverse inverse;
  for (int ability = 0; ability <= 200; ++ability) {
    for (int wanted = 1; wanted <= 20; ++wanted) {
      for (const auto conversion : {TConversion::Full, TConversion::Light}) {
        const int v = inverse.StoredFor(wanted, ability, conversion, 0.0);
        EXPECT_FALSE(OnStep(Unclamped(v, ability, conversion)))
            << "ability " << ability << " byte " << v;
      }
    }
  }
}

} // namespace
} // namespace talvoran::sample
