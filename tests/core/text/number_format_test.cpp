/*
 * Pins the exact text that numbers turn into: ratings with two decimals, whole amounts in groups
 * of three digits, and money in a full and a short form. Each test runs a table of inputs through
 * one function and compares the result with text written out by hand. The two shared formats give
 * the decimal separator first and the group separator second. Money starts with the single byte
 * \xA3, so these strings are not UTF-8.
 */
#include "text/number_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace talvoran {
namespace {

const TNumberFormat English{".", ","};
const TNumberFormat German{",", "."};

TEST(FormatRating, TwoDecimalsNoGroupingLocaleSeparator) {
  const struct {
    double Value;
    const TNumberFormat &Format;
    const char *Text;
  } cases[] = {
      {87.45, English, "87.45"},   {87.45, German, "87,45"},     {0.0, English, "0.00"},
      {100.0, German, "100,00"},   {1234.5, English, "1234.50"}, {70.0 - 1e-12, English, "70.00"},
      {99.996, English, "100.00"}, {2.675, English, "2.67"},   // 2.675 is stored just below
      {70.125, English, "70.13"},  {70.375, English, "70.38"}, // exact halves: away from zero
      {-0.125, English, "-0.13"},  {70.115, English, "70.11"}, // 70.115 is stored just below
      {-0.001, English, "0.00"},   {-12.5, English, "-12.50"},
  };
  // A value that rounds to zero loses its minus, so -0.001 gives "0.00", while -0.125 keeps it.
  for (const auto &c : cases)
    EXPECT_EQ(FormatRating(c.Value, c.Format), c.Text) << c.Value;
  // A separator may be longer than one character and is inserted whole.
  EXPECT_EQ(FormatRating(5.5, {" dec ", ""}), "5 dec 50");
  // 1e300 has 301 digits before the separator, then the separator and two decimals, so no short
  // fixed buffer can hold it.
  EXPECT_EQ(FormatRating(1e300, English).size(), 301u + 3u);
}

TEST(FormatGrouped, GroupsThousands) {
  const struct {
    std::int64_t Amount;
    const TNumberFormat &Format;
    const char *Text;
  } cases[] = {
      {0, English, "0"},
      {999, English, "999"},
      {1000, English, "1,000"},
      {-1000, English, "-1,000"},
      {-999, English, "-999"},
      {1234567, German, "1.234.567"},
      {100000, English, "100,000"},
      {std::numeric_limits<std::int64_t>::min(), English, "-9,223,372,036,854,775,808"},
  };
  // The smallest 64-bit value has no positive counterpart in its type, so negating it before
  // grouping would overflow.
  for (const auto &c : cases)
    EXPECT_EQ(FormatGrouped(c.Amount, c.Format), c.Text) << c.Amount;
  EXPECT_EQ(FormatGrouped(1234567, {".", ""}), "1234567");
}

TEST(FormatMoney, PoundByteThenGroupedAmount) {
  // The literal is split because a hex escape takes in every hex digit that follows it, here the 1
  // and the 2.
  EXPECT_EQ(FormatMoney(12500, English), "\xA3"
                                         "12,500");
  EXPECT_EQ(FormatMoney(-1000, German), "\xA3-1.000");
  EXPECT_EQ(FormatMoney(0, English), "\xA3"
                                     "0");
}

// Millions with up to two decimals, thousands with up to one, rounded half
// away from zero; a rounding that reaches 1,000K is written in millions.
TEST(FormatShortMoney, MillionsThousandsOrWhole) {
  const struct {
    std::int64_t Amount;
    const TNumberFormat &Format;
    const char *Text; // after the pound byte (and a minus before it)
  } cases[] = {
      {1650000, English, "1.65M"}, {1655000, English, "1.66M"}, {1654999, English, "1.65M"},
      {2000000, English, "2M"},    {1500000, German, "1,5M"},   {12500, English, "12.5K"},
      {850000, English, "850K"},   {1000, English, "1K"},       {999, English, "999"},
      {0, English, "0"},           {999949, English, "999.9K"}, {999950, English, "1M"},
      {1049, English, "1K"},       {1050, English, "1.1K"},     {2147483647, English, "2147.48M"},
  };
  // A zero decimal is dropped: 1049 is 1.049 thousand, rounds to 1.0 and reads "1K". Millions are
  // not grouped, hence "2147.48M".
  for (const auto &c : cases)
    EXPECT_EQ(FormatShortMoney(c.Amount, c.Format), "\xA3" + std::string(c.Text)) << c.Amount;
  // The minus stands before the pound byte here, but after it in FormatMoney.
  EXPECT_EQ(FormatShortMoney(-1200000, English), "-\xA3"
                                                 "1.2M");
  EXPECT_EQ(FormatShortMoney(std::numeric_limits<std::int64_t>::min(), English),
            "-\xA3"
            "9223372036854.78M");
}

} // namespace
} // namespace talvoran
