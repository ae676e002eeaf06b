#include "text/ansi.h"

#include <gtest/gtest.h>

#include <string>

namespace talvoran {
namespace {

TEST(Windows1252, ConvertsToUtf8) {
  const struct {
    const char *Ansi;
    const char *Utf8;
  } cases[] = {
      {"Plain", "Plain"},
      {"\x80", "\xE2\x82\xAC"},       // euro sign
      {"\x8A", "\xC5\xA0"},           // S with caron
      {"\x99", "\xE2\x84\xA2"},       // trade mark
      {"\x9F", "\xC5\xB8"},           // Y with diaeresis
      {"\x81", "\xC2\x81"},           // undefined: kept as U+0081
      {"\x9D", "\xC2\x9D"},           // undefined: kept as U+009D
      {"\xA3", "\xC2\xA3"},           // pound sign
      {"M\xFCller", "M\xC3\xBCller"}, // u with diaeresis
      {"\xFF", "\xC3\xBF"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Windows1252ToUtf8(c.Ansi), c.Utf8) << c.Ansi;
}

TEST(Windows1252, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b)
    all += static_cast<char>(b);
  const std::string utf8 = Windows1252ToUtf8(all);
  EXPECT_EQ(Utf8ToWindows1252(utf8), all);
}

TEST(Windows1252, UnmappableAndMalformedUtf8BecomeQuestionMarks) {
  const struct {
    std::string Utf8;
    std::string Ansi;
  } cases[] = {
      {"\xE6\x97\xA5", "?"},       // a character windows-1252 lacks
      {"\xF0\x9F\x98\x80!", "?!"}, // four-byte sequence
      {"a\xFF"
       "b",
       "a?b"},                 // byte that never occurs in UTF-8
      {"\xE2\x82", "??"},      // cut-off sequence
      {"\xC3(", "?("},         // lead byte without continuation
      {"\xC0\xA3", "??"},      // overlong form
      {"\xED\xA0\x80", "???"}, // surrogate
      {"\xE2\x82\xAC\xC5\xA0", "\x80\x8A"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Utf8ToWindows1252(c.Utf8), c.Ansi) << c.Utf8;
}

TEST(CompareTextAsciiCI, FoldsOnlyAsciiLettersAndComparesBytesUnsigned) {
  const struct {
    const char *A;
    const char *B;
    int Sign;
  } cases[] = {
      {"Smith", "SMITH", 0}, {"adams", "Baker", -1},
      {"Baker", "adams", 1}, {"Smit", "Smith", -1}, // a prefix sorts first
      {"", "a", -1},         {"", "", 0},
      {"_", "a", 1},       // folding is to upper case: '_' lies above 'A'
      {"\xE9", "\xC9", 1}, // no folding past ASCII
      {"\xE9", "z", 1},    // bytes compare unsigned
  };
  for (const auto &c : cases) {
    const int result = CompareTextAsciiCI(c.A, c.B);
    EXPECT_EQ((result > 0) - (result < 0), c.Sign) << c.A << " / " << c.B;
  }
  EXPECT_EQ(CompareTextAsciiCI("a", "c"), 'A' - 'C'); // the difference of the mapped bytes
}

TEST(LowerAscii, MapsOnlyAsciiCapitals) {
  EXPECT_EQ(LowerAscii("ABC xyz \xC9[@"), "abc xyz \xC9[@");
}

} // namespace
} // namespace talvoran
