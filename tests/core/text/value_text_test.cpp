/*
 * Checks the words and dates that stored player and staff values are shown as. Dates, ages and
 * positions are parameterised, so each case runs and fails as a test of its own, while contract,
 * transfer and squad codes are walked in a loop inside one test. The position cases fill a fresh
 * record through a function, and one record yields both the short and the long text. Many codes
 * carry extra bits on purpose, to pin which bits decide the text and which are ignored.
 */
#include "text/value_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace talvoran {
namespace {

// Date holds the day of the year counted from 0, the year and the leap mark. Day 248 of a leap
// year is 5 September, because January to August take up 244 days and day 244 is the first of the
// month.
struct DateCase {
  TGameDate Date;
  const char *Text;
};

class GameDateText : public testing::TestWithParam<DateCase> {};

TEST_P(GameDateText, IsDayMonthYear) {
  EXPECT_EQ(GameDateToStr(GetParam().Date), GetParam().Text);
}

// A day number past the end of the year wraps by the length of the stored year: 365 + 59 in a
// common year leaves 59, which is 1 March. For 65535, 179 * 365 = 65335 leaves 200; January to
// June have 181 days, so that is 20 July.
INSTANTIATE_TEST_SUITE_P(
    Dates, GameDateText,
    testing::Values(DateCase{{0, 2004, 1}, "1.1.2004"}, DateCase{{248, 1980, 1}, "5.9.1980"},
                    // February in a leap year and in a common one
                    DateCase{{58, 2003, 0}, "28.2.2003"}, DateCase{{59, 2003, 0}, "1.3.2003"},
                    DateCase{{59, 2004, 1}, "29.2.2004"}, DateCase{{60, 2004, 1}, "1.3.2004"},
                    // only LeapYear == 1 marks a leap year
                    DateCase{{59, 2004, 2}, "1.3.2004"},
                    // the year's last day, then past it: the stored year stays
                    DateCase{{364, 2003, 0}, "31.12.2003"}, DateCase{{365, 2003, 0}, "1.1.2003"},
                    DateCase{{365, 2004, 1}, "31.12.2004"}, DateCase{{366, 2004, 1}, "1.1.2004"},
                    DateCase{{365 + 59, 2003, 0}, "1.3.2003"},
                    // the largest stored day: 179 whole years on, day 200
                    DateCase{{65535, 2001, 0}, "20.7.2001"}));

struct AgeCase {
  TGameDate Reference;
  TGameDate Birth;
  int Age;
};

class Age : public testing::TestWithParam<AgeCase> {};

// The expected age is the difference of the years, less one while the reference day number is
// below the birth day number, cut to eight bits. 2001 - 1980 is 21, and day 100 before day 101
// makes it 20. 2001 - 1745 is 256, whose low byte is 0, and taking one off gives 255.
TEST_P(Age, CountsWholeYearsOnEightBits) {
  EXPECT_EQ(GetAge(GetParam().Reference, GetParam().Birth), GetParam().Age);
}

INSTANTIATE_TEST_SUITE_P(
    Ages, Age,
    testing::Values(AgeCase{{100, 2001, 0}, {101, 1980, 0}, 20}, // birthday not yet reached
                    AgeCase{{100, 2001, 0}, {100, 1980, 0}, 21}, // reached on its own day
                    AgeCase{{100, 2001, 0}, {99, 1980, 0}, 21},
                    // day-of-year numbers compare, LeapYear plays no part
                    AgeCase{{59, 2004, 1}, {59, 2003, 0}, 1},
                    // one day before the birth in the same year wraps to 255
                    AgeCase{{99, 1980, 0}, {100, 1980, 0}, 255},
                    // a birth year after the reference year wraps too
                    AgeCase{{200, 2000, 0}, {100, 2001, 0}, 255},
                    // only the low byte of the year difference counts
                    AgeCase{{100, 2001, 0}, {100, 1745, 0}, 0},
                    AgeCase{{100, 2001, 0}, {101, 1745, 0}, 255},
                    AgeCase{{100, 2001, 0}, {100, 1746, 0}, 255}));

// Position cases set the ratings named in the case to 15 (or the given
// value); every other rating stays 0.
struct PositionCase {
  // Becomes the last part of the test's name, so it must be unique and hold no blanks or
  // punctuation, which GoogleTest refuses in names.
  const char *Label;
  std::function<void(TPlayerRecord &)> Set;
  const char *Short;
  const char *Long;
};

class PositionText : public testing::TestWithParam<PositionCase> {};

TEST_P(PositionText, ShortAndLong) {
  // The record starts from its defaults, so a rating the case does not set stays below the
  // threshold.
  TPlayerRecord player;
  GetParam().Set(player);
  EXPECT_EQ(PositionToShortStr(player), GetParam().Short);
  EXPECT_EQ(PositionToLongStr(player), GetParam().Long);
}

// A rating counts from 15 up. The roles are joined by slashes, then come a blank and the sides,
// right before left or central. The blank and the parentheses stay even when no role or side
// counts, which is why some expected texts end in a blank. An attacker reads as striker when only
// the central side goes with him, and as forward beside attacking midfield, a free role or both
// flanks.
INSTANTIATE_TEST_SUITE_P(
    Positions, PositionText,
    testing::Values(
        PositionCase{"GoalkeeperNeverGetsSides",
                     [](TPlayerRecord &p) { p.Goalkeeper = p.RightSide = p.Central = 20; }, "GK",
                     "Goalkeeper"},
        PositionCase{"FourteenIsNotEnough",
                     [](TPlayerRecord &p) {
                       p.Goalkeeper = 14;
                       p.Defender = 15;
                       // One short of the threshold on the side as well, so the defender is named
                       // without a side.
                       p.Central = 14;
                     },
                     "D ", "Defender ()"},
        PositionCase{"DefenderAndDefensiveMidfielder",
                     [](TPlayerRecord &p) {
                       p.Defender = p.DefensiveMidfielder = 15;
                       p.RightSide = p.Central = 15;
                     },
                     "D/DM RC", "Defender/Defensive Midfielder (Right/Central)"},
        PositionCase{"SweeperBeforeDefender",
                     [](TPlayerRecord &p) { p.Sweeper = p.Defender = p.LeftSide = 15; }, "SW/D L",
                     "Sweeper/Defender (Left)"},
        PositionCase{
            "AttackingMidfielderHidesMidfielder",
            [](TPlayerRecord &p) { p.Midfielder = p.AttackingMidfielder = p.LeftSide = 15; },
            "AM L", "Attacking Midfielder (Left)"},
        PositionCase{"DefensiveMidfielderHidesMidfieldAndAttackingMidfield",
                     [](TPlayerRecord &p) {
                       p.DefensiveMidfielder = p.Midfielder = p.AttackingMidfielder = 15;
                       // A wing back alone reads as attacking midfielder, so this shows that the
                       // defensive midfielder hides that route too.
                       p.WingBack = 15;
                     },
                     "DM ", "Defensive Midfielder ()"},
        PositionCase{"PlainMidfielder", [](TPlayerRecord &p) { p.Midfielder = p.Central = 15; },
                     "M C", "Midfielder (Central)"},
        PositionCase{"WingBackCountsAsAttackingMidfielder",
                     [](TPlayerRecord &p) { p.WingBack = p.RightSide = 15; }, "AM R",
                     "Attacking Midfielder (Right)"},
        PositionCase{"StrikerAlone", [](TPlayerRecord &p) { p.Attacker = p.Central = 15; }, "S C",
                     "Striker (Central)"},
        PositionCase{"AttackerHidesAttackingMidfielderAndIsForward",
                     [](TPlayerRecord &p) { p.Attacker = p.AttackingMidfielder = 15; }, "F ",
                     "Forward ()"},
        PositionCase{
            "MidfielderKeepsAttackingMidfielderBesideAttacker",
            [](TPlayerRecord &p) { p.Attacker = p.AttackingMidfielder = p.Midfielder = 15; },
            "AM/F ", "Attacking Midfielder/Forward ()"},
        PositionCase{"SideOrFreeRoleMakesForward",
                     [](TPlayerRecord &p) { p.Attacker = p.FreeRole = 15; }, "F ", "Forward ()"},
        PositionCase{"WideSideMakesForward",
                     [](TPlayerRecord &p) { p.Attacker = p.LeftSide = p.RightSide = 15; }, "F RL",
                     "Forward (Right/Left)"},
        PositionCase{"NothingGivesBlankAndEmptyParentheses",
                     [](TPlayerRecord &p) { p.FreeRole = -20; }, " ", " ()"},
        PositionCase{"OnlySidesGiveBlankThenLetters",
                     [](TPlayerRecord &p) { p.RightSide = p.LeftSide = 15; }, " RL",
                     " (Right/Left)"}),
    [](const auto &info) { return std::string(info.param.Label); });

// The low six bits choose the kind and bit 128 turns full time into part time. Bit 64 changes
// nothing: 67 reads like 3 and 70 like 6, while 200 is 128 + 64 + 8 and reads as the part-time
// form of 8. Kinds without a contract text, 0, 3 and 4, ignore the time bit too.
TEST(ContractTypeText, CoversEveryKindAndBothTimeBits) {
  const struct {
    // An int, so that a failure prints the code as a number; a std::uint8_t would be streamed as a
    // character.
    int Code;
    const char *Text;
  } cases[] = {
      {0, "Invalid"},
      {128, "Invalid"},
      {64, "Invalid"},
      {1, "Full Time Monthly Contract"},
      {129, "Part Time Monthly Contract"},
      {2, "Full Time Contract"},
      {130, "Part Time Contract"},
      {3, "N/A"},
      {4, "N/A"},
      {67, "N/A"},
      {132, "N/A"},
      {5, "Full Time Trial Contract"},
      {133, "Part Time Trial Contract"},
      {6, "Full Time Loan Contract"},
      {7, "Full Time Loan Contract"},
      {70, "Full Time Loan Contract"},
      {135, "Part Time Loan Contract"},
      {8, "Full Time Contract"},
      {63, "Full Time Contract"},
      {200, "Part Time Contract"},
      {255, "Part Time Contract"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ContractTypeToStr(static_cast<std::uint8_t>(c.Code)), c.Text) << "code " << c.Code;
}

// The bits are tried in the order 1, 8, 2, not by size. 11 is 8 + 2 + 1 and goes to the club, 10
// is 8 + 2 and goes to the request, and 0xF6 has neither 1 nor 8, so its bit 2 decides. The other
// bits select nothing, as 0xF4 shows.
TEST(TransferStatusText, FirstMatchingBitWins) {
  const struct {
    int Code;
    const char *Text;
  } cases[] = {
      {1, "Transfer listed by club"},
      {9, "Transfer listed by club"},
      {11, "Transfer listed by club"},
      {255, "Transfer listed by club"},
      {8, "Transfer listed by request"},
      {10, "Transfer listed by request"},
      {2, "Listed for loan"},
      {0xF6, "Listed for loan"},
      {0, "Unknown"},
      {4, "Unknown"},
      {0xF4, "Unknown"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(TransferStatusToStr(static_cast<std::uint8_t>(c.Code)), c.Text) << "code " << c.Code;
}

// The low nibble varies from row to row to show that it has no effect: 0x5A reads as 5. Nibbles 9
// and 15 have no text and give empty strings, not "Uncertain", which belongs to 0.
TEST(SquadStatusText, OnlyTheHighNibbleCounts) {
  const struct {
    int Code;
    const char *Short;
    const char *Long;
  } cases[] = {
      {0x00, "Uncertain", "Uncertain"},
      {0x0F, "Uncertain", "Uncertain"},
      {0x1F, "Indispensable To The Club", "This player is indispensable to the club"},
      {0x23, "Important First Team Player", "This player is important first team player"},
      {0x30, "Used In A Squad Rotation System", "This player is used in a squad rotation system"},
      {0x41, "Backup For The First Team", "This player is backup for the first team"},
      {0x5A, "Hot Prospect For The Future", "This player is hot prospect for the future"},
      {0x66, "Decent Young Player", "This player is decent young player"},
      {0x77, "Not Needed By The Club", "This player is not needed by the club"},
      {0x8C, "On Trial", "This player is on trial"},
      {0x90, "", ""},
      {0xFF, "", ""},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(SquadStatusToShortStr(static_cast<std::uint8_t>(c.Code)), c.Short) << c.Code;
    // The long text is "This player is " and the short text in small letters, except for
    // "Uncertain", which stays as it is, and for the empty text.
    EXPECT_EQ(SquadStatusToLongStr(static_cast<std::uint8_t>(c.Code)), c.Long) << c.Code;
  }
}

} // namespace
} // namespace talvoran
