/*
 * Checks what the result list shows, sorts by and holds. Each test builds persons in a small world
 * and asks TListContents for a column's text, its number or the order of two persons, naming
 * columns by caption. The text, the plain value, the optional number and the column's number
 * reader are separate ways to the same field and have to agree. The last tests cover the search by
 * typed name and the list of persons itself.
 */
#include "results/list_contents.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "results/columns.h"
#include "results_world.h"

namespace talvoran {
namespace {

using testing_world::ResultsWorld;

// Throws on an unknown caption, so that a misspelt one in a test stops it at once instead of
// reading some other column.
int ColumnOf(std::string_view caption) {
  const auto column = FindColumn(caption);
  if (!column)
    throw std::invalid_argument(std::string(caption));
  return *column;
}

class ListContentsTest : public testing::Test {
protected:
  // Has to stay declared before List, which is constructed from World.Ratings: members are
  // initialized in the order of their declaration.
  ResultsWorld World;
  TListContents List{World.Ratings};

  std::string Cell(std::string_view caption, const TStaffRecord &person) const {
    return List.CellText(ColumnOf(caption), person);
  }
  std::int32_t Value(std::string_view caption, const TStaffRecord &person) const {
    return List.CellValue(ColumnOf(caption), person);
  }
  // Unlike Value, which gives 0 when a person has no number to show, this tells a missing number
  // (nullopt) from a real 0.
  std::optional<std::int32_t> Number(std::string_view caption, const TStaffRecord &person) const {
    return List.CellNumber(ColumnOf(caption), person);
  }
};

// A common name replaces the other two names, but an empty one counts as none. Otherwise the comma
// and space stay even when one part is missing, so a lone second name ends in ", " and a lone
// first name begins with it.
TEST_F(ListContentsTest, NameIsTheCommonNameOrSecondCommaFirst) {
  const struct {
    const char *Common; // nullptr: no common-name link
    const char *Second;
    const char *First;
    const char *Text;
  } cases[] = {
      {"Pele", "Silva", "Edson", "Pele"},          {"", "Silva", "Edson", "Silva, Edson"},
      {nullptr, "Silva", "Edson", "Silva, Edson"}, {nullptr, "Silva", nullptr, "Silva, "},
      {nullptr, nullptr, "Edson", ", Edson"},
  };
  for (const auto &c : cases) {
    TStaffRecord &person = World.Access.AddStaff();
    // A null pointer leaves the link unset, which is a different case from a link to an empty
    // name.
    if (c.Common)
      person.CommonName = &World.Access.AddCommonName(TDatabaseTestAccess::Name(c.Common));
    if (c.Second)
      person.SecondName = &World.Access.AddSecondName(TDatabaseTestAccess::Name(c.Second));
    if (c.First)
      person.FirstName = &World.Access.AddFirstName(TDatabaseTestAccess::Name(c.First));
    EXPECT_EQ(Cell("Name", person), c.Text);
  }
}

// A second nation without a first shows nothing at all, not the second nation alone.
TEST_F(ListContentsTest, NationShowsTheSecondNationOnlyBesideAFirst) {
  const TNationRecord &england = World.Nation("England");
  const TNationRecord &wales = World.Nation("Wales");
  const struct {
    const TNationRecord *Nation;
    const TNationRecord *Second;
    const char *Text;
  } cases[] = {{&england, nullptr, "England"},
               {&england, &wales, "England/Wales"},
               {nullptr, &wales, ""},
               {nullptr, nullptr, ""}};
  for (const auto &c : cases) {
    TStaffRecord &person = World.Person("Jones");
    person.Nation = c.Nation;
    person.SecondNation = c.Second;
    EXPECT_EQ(Cell("Nation", person), c.Text);
  }
}

// Both persons have the same contract and expiry date and differ only in the club. Without one,
// the club's name and the expiry date are empty and the reputation is 0, but the contract type
// still shows, as it depends on the contract alone.
TEST_F(ListContentsTest, ClubCellsNeedAClub) {
  TContractRecord &contract = World.Access.AddContract();
  contract.ContractType = 2;
  TStaffRecord &atClub = World.Person("Jones");
  atClub.Club = &World.Club("Rovers", 7321);
  // Days count from 0: the first six months of 2003 have 181 days, so day 181 is 1 July.
  atClub.ContractExpiry = {181, 2003, 0};
  atClub.Contract = &contract;
  TStaffRecord &free = World.Person("Smith");
  free.ContractExpiry = {181, 2003, 0};
  free.Contract = &contract;

  EXPECT_EQ(Cell("Club", atClub), "Rovers");
  EXPECT_EQ(Cell("Club Rep", atClub), "7321");
  EXPECT_EQ(Value("Club Rep", atClub), 7321);
  EXPECT_EQ(Cell("Contract Exp", atClub), "1.7.2003");

  EXPECT_EQ(Cell("Club", free), "");
  EXPECT_EQ(Cell("Club Rep", free), "0");
  EXPECT_EQ(Value("Club Rep", free), 0);
  EXPECT_EQ(Cell("Contract Exp", free), "");
  EXPECT_EQ(Cell("Contract Type", free), "Full Time Contract");
}

// A person without a contract gets empty cells here, whereas the release columns in the next test
// show 0 in that case.
TEST_F(ListContentsTest, ContractCells) {
  TStaffRecord &without = World.Person("Jones");
  for (const char *caption : {"Contract Type", "Squad Status", "Transfer Status"})
    EXPECT_EQ(Cell(caption, without), "") << caption;

  TContractRecord &contract = World.Access.AddContract();
  contract.ContractType = 0x86;
  contract.SquadStatus = 0x25;
  contract.TransferStatus = 0x0A;
  TStaffRecord &with = World.Person("Smith");
  with.Contract = &contract;
  EXPECT_EQ(Cell("Contract Type", with), "Part Time Loan Contract");
  EXPECT_EQ(Cell("Squad Status", with), "Important First Team Player");
  EXPECT_EQ(Cell("Transfer Status", with), "Transfer listed by request");
}

// The five clauses share one ReleaseFee, and each has a flag of its own that decides whether its
// column shows the fee. The flags are set to 2 here and to 1 further down, so a value other than 1
// must count as set too.
TEST_F(ListContentsTest, ReleaseColumnsShowTheFeeOnlyForTheirOwnClause) {
  using C = TContractRecord;
  const struct {
    const char *Caption;
    std::uint8_t C::*Flag;
  } clauses[] = {{"Manager Job Rel", &C::ManagerJobRelease},
                 {"Min Fee Rel", &C::MinimumFeeRelease},
                 {"Non Play Rel", &C::NonPlayingRelease},
                 {"Non Promotion Rel", &C::NonPromotionRelease},
                 {"Relegation Rel", &C::RelegationRelease}};

  TStaffRecord &without = World.Person("Jones");
  for (const auto &clause : clauses) {
    EXPECT_EQ(Cell(clause.Caption, without), "0");
    EXPECT_EQ(Value(clause.Caption, without), 0);
  }
  for (const auto &set : clauses) {
    TContractRecord &contract = World.Access.AddContract();
    contract.ReleaseFee = 2500000;
    contract.*set.Flag = 2;
    TStaffRecord &person = World.Person("Smith");
    person.Contract = &contract;
    // Checks all five columns for each single flag, so a column that looks at another clause's
    // flag fails twice: it shows a fee it should not and lacks its own.
    for (const auto &clause : clauses) {
      const bool own = clause.Flag == set.Flag;
      EXPECT_EQ(Cell(clause.Caption, person), own ? "2500000" : "0")
          << clause.Caption << " with " << set.Caption << " set";
      EXPECT_EQ(Value(clause.Caption, person), own ? 2500000 : 0);
    }
  }
  // With all flags set, every column shows the same fee, and a negative fee appears as it is.
  TContractRecord &all = World.Access.AddContract();
  all.ReleaseFee = -1;
  for (const auto &clause : clauses)
    all.*clause.Flag = 1;
  TStaffRecord &person = World.Person("Brown");
  person.Contract = &all;
  for (const auto &clause : clauses)
    EXPECT_EQ(Cell(clause.Caption, person), "-1") << clause.Caption;
}

// Which field each plain number column shows, kept apart from the code's own
// table. Values are set distinct (some negative) so a column that reads a
// neighbour's field shows the wrong number.
using P = TPlayerRecord;
using S = TStaffRecord;
// Most captions resemble their field, but some do not: Creativity shows Vision, Influence shows
// Leadership, Off The Ball shows Movement and Set Pieces shows FreeKicks. The 42 fields are signed
// bytes, so negative values must come through.
const struct {
  const char *Caption;
  std::int8_t P::*Field;
} PlayerByteColumns[] = {
    {"Acceleration", &P::Acceleration},
    {"Aggression", &P::Aggression},
    {"Agility", &P::Agility},
    {"Anticipation", &P::Anticipation},
    {"Balance", &P::Balance},
    {"Bravery", &P::Bravery},
    {"Consistency", &P::Consistency},
    {"Corners", &P::Corners},
    {"Creativity", &P::Vision},
    {"Crossing", &P::Crossing},
    {"Decisions", &P::Decisions},
    {"Dirtiness", &P::Dirtiness},
    {"Dribbling", &P::Dribbling},
    {"Finishing", &P::Finishing},
    {"Flair", &P::Flair},
    {"Handling", &P::Handling},
    {"Heading", &P::Heading},
    {"Imp Matches", &P::ImportantMatches},
    {"Influence", &P::Leadership},
    {"Injury Prone", &P::InjuryProneness},
    {"Jumping", &P::Jumping},
    {"Left Foot", &P::LeftFoot},
    {"Long Shots", &P::LongShots},
    {"Marking", &P::Marking},
    {"Nat Fitness", &P::NaturalFitness},
    {"Off The Ball", &P::Movement},
    {"One On Ones", &P::OneOnOnes},
    {"Pace", &P::PlayerPace},
    {"Passing", &P::Passing},
    {"Penalties", &P::Penalties},
    {"Positioning", &P::Positioning},
    {"Reflexes", &P::Reflexes},
    {"Right Foot", &P::RightFoot},
    {"Set Pieces", &P::FreeKicks},
    {"Stamina", &P::Stamina},
    {"Strength", &P::Strength},
    {"Tackling", &P::Tackling},
    {"Teamwork", &P::Teamwork},
    {"Technique", &P::Technique},
    {"Throw Ins", &P::ThrowIns},
    {"Versatility", &P::Versatility},
    {"Work Rate", &P::WorkRate},
};
// These fields are unsigned 16-bit numbers; values above 32767 have to stay positive.
const struct {
  const char *Caption;
  std::uint16_t P::*Field;
} PlayerWordColumns[] = {{"Ability", &P::CurrentAbility},
                         {"Pot Ability", &P::PotentialAbility},
                         {"Home Rep", &P::HomeReputation},
                         {"Current Rep", &P::CurrentReputation},
                         {"World Rep", &P::WorldReputation}};
// Unlike the player's attributes, these bytes are unsigned and belong to the person, so they need
// no playing data.
const struct {
  const char *Caption;
  std::uint8_t S::*Field;
} PersonByteColumns[] = {
    {"Adaptability", &S::Adaptability},   {"Ambition", &S::Ambition},
    {"Determination", &S::Determination}, {"Loyality", &S::Loyality},
    {"Pressure", &S::Pressure},           {"Professionalism", &S::Professionalism},
    {"Sportsmanship", &S::Sportsmanship}, {"Temperament", &S::Temperament},
    {"Caps", &S::InternationalApps},      {"Int Goals", &S::InternationalGoals},
};
const struct {
  const char *Caption;
  std::int32_t S::*Field;
} PersonWordColumns[] = {{"Value", &S::Value}, {"Wage", &S::Wage}};

// The counter n runs on through all four tables, so no two columns get the same value. Each group
// also gets values that a wrong field type would distort.
TEST_F(ListContentsTest, NumberColumnsShowTheirOwnField) {
  // Every number column is checked here or in the club, release and age tests.
  int covered = 0;
  TStaffRecord &person = World.Person("Jones");
  TPlayerRecord &player = World.PlayerOf(person);
  int n = 0;
  for (const auto &c : PlayerByteColumns) {
    ++n;
    // Every third value is negative: 1, 2, -3, 4, 5, -6 and so on. Reading the byte as unsigned
    // would turn -3 into 253.
    player.*c.Field = static_cast<std::int8_t>(n % 3 == 0 ? -n : n);
  }
  // Gives 40043 to 40047, which a signed 16-bit read would make negative. The person's bytes below
  // get 198 to 207, beyond a signed byte for the same reason.
  for (const auto &c : PlayerWordColumns)
    player.*c.Field = static_cast<std::uint16_t>(40000 + ++n);
  for (const auto &c : PersonByteColumns)
    person.*c.Field = static_cast<std::uint8_t>(150 + ++n);
  for (const auto &c : PersonWordColumns)
    person.*c.Field = -1000000 * ++n;

  // Compares the four ways to read a column. A failed ASSERT_TRUE leaves only this lambda, not the
  // test; the column then goes uncounted, and the total at the end is wrong as well.
  const auto check = [&](const char *caption, std::int32_t expected) {
    EXPECT_EQ(Cell(caption, person), std::to_string(expected)) << caption;
    EXPECT_EQ(Value(caption, person), expected) << caption;
    EXPECT_EQ(Number(caption, person), expected) << caption;
    const TListContents::TNumberReader read = List.NumberReader(ColumnOf(caption));
    ASSERT_TRUE(read) << caption;
    EXPECT_EQ(read(person), expected) << caption;
    ++covered;
  };
  for (const auto &c : PlayerByteColumns)
    check(c.Caption, player.*c.Field);
  for (const auto &c : PlayerWordColumns)
    check(c.Caption, player.*c.Field);
  for (const auto &c : PersonByteColumns)
    check(c.Caption, person.*c.Field);
  for (const auto &c : PersonWordColumns)
    check(c.Caption, person.*c.Field);
  // Age, Club Rep and the five release clauses are the other seven.
  EXPECT_EQ(covered + 7, 66);
}

// The years differ by 21, but day 100 comes before the birthday's day 101, so the age is 20. In
// the leap year 1980 April begins at day 91, which makes day 101 the 11th.
TEST_F(ListContentsTest, AgeAndDateOfBirth) {
  TStaffRecord &person = World.Person("Jones");
  person.DateOfBirth = {101, 1980, 1}; // the database's date is day 100 of 2001
  EXPECT_EQ(Cell("Age", person), "20");
  EXPECT_EQ(Value("Age", person), 20);
  EXPECT_EQ(Cell("Date Of Birth", person), "11.4.1980");
}

// Columns of the other sort kinds give 0, no reader and nullopt, even for a person with a club to
// show. The number columns are counted by their readers, so one without a reader would lower the
// total.
TEST_F(ListContentsTest, TextAndDateColumnsHaveNoNumberValue) {
  TStaffRecord &person = World.Person("Jones");
  person.Club = &World.Club("Rovers", 10);
  int numberColumns = 0;
  for (const auto &column : Columns()) {
    if (column.SortKind != TSortKind::Number) {
      EXPECT_EQ(List.CellValue(column.Index, person), 0) << column.Caption;
      EXPECT_FALSE(List.NumberReader(column.Index)) << column.Caption;
      EXPECT_EQ(List.CellNumber(column.Index, person), std::nullopt) << column.Caption;
    } else {
      numberColumns += List.NumberReader(column.Index) ? 1 : 0;
    }
  }
  EXPECT_EQ(numberColumns, 66);
}

// Without playing data the text is empty and the optional number is nullopt, but the plain value
// is still 0. Fields of the person, such as Value, show as usual.
TEST_F(ListContentsTest, PersonWithoutPlayingDataShowsEmptyPlayerCells) {
  TStaffRecord &person = World.Access.AddStaff();
  person.SecondName = &World.Access.AddSecondName(TDatabaseTestAccess::Name("Coach"));
  person.Value = 5000;
  for (const auto &c : PlayerByteColumns) {
    EXPECT_EQ(Cell(c.Caption, person), "") << c.Caption;
    EXPECT_EQ(Value(c.Caption, person), 0) << c.Caption;
    EXPECT_EQ(Number(c.Caption, person), std::nullopt) << c.Caption;
    // The reader belongs to the column, not the person: it exists here too, and reports the
    // missing number when called.
    EXPECT_EQ(List.NumberReader(ColumnOf(c.Caption))(person), std::nullopt) << c.Caption;
  }
  for (const auto &c : PlayerWordColumns)
    EXPECT_EQ(Cell(c.Caption, person), "") << c.Caption;
  EXPECT_EQ(Cell("Position", person), "");
  EXPECT_EQ(Cell("Scout Rating", person), "");
  EXPECT_EQ(Cell("Name", person), "Coach, ");
  EXPECT_EQ(Cell("Value", person), "5000");
}

// The rating takes the first four characters, one digit, the separator and two decimals, so the
// percent sign starts at offset 4 and the separator stands at offset 1. The rating here must stay
// below 10 for these offsets to hold.
TEST_F(ListContentsTest, PositionAndScoutRatingCells) {
  TStaffRecord &person = World.Person("Jones");
  TPlayerRecord &player = World.PlayerOf(person);
  player.Defender = player.Central = 16;
  EXPECT_EQ(Cell("Position", person), "D C");
  EXPECT_EQ(Cell("Scout Rating", person).substr(4), " % (D)");
  List.SetNumberFormat({",", "."});
  EXPECT_EQ(Cell("Scout Rating", person).substr(1, 1), ",");
}

// Value and Wage in short form are texts, in cell and writer alike; they
// still sort by their amounts, and every other number column stays plain.
TEST_F(ListContentsTest, ShortMoneyTurnsValueAndWageIntoTexts) {
  // The amounts shorten without loss: 1,650,000 becomes 1,65M and 12,500 becomes 12,5K, with the
  // comma set as decimal separator.
  TStaffRecord &person = World.Person("Jones");
  person.Value = 1650000;
  person.Wage = 12500;
  World.PlayerOf(person).CurrentAbility = 140;
  List.SetNumberFormat({",", ".", true});
  // The pound sign is the single byte A3. The literal is split because a hex escape takes in every
  // hex digit that follows, and the 1 would become part of it.
  EXPECT_EQ(Cell("Value", person), "\xA3"
                                   "1,65M");
  EXPECT_EQ(Cell("Wage", person), "\xA3"
                                  "12,5K");
  EXPECT_EQ(Cell("Ability", person), "140");
  EXPECT_FALSE(List.NumberReader(ColumnOf("Value")));
  EXPECT_FALSE(List.NumberReader(ColumnOf("Wage")));
  EXPECT_TRUE(List.NumberReader(ColumnOf("Ability")));
  EXPECT_EQ(Value("Value", person), 1650000);
  // Leaving out the third member switches the short form off again, and the readers must come back
  // with it.
  List.SetNumberFormat({",", "."});
  EXPECT_EQ(Cell("Value", person), "1650000");
  EXPECT_TRUE(List.NumberReader(ColumnOf("Value")));
}

// The sign tells which person comes first. Numbers and ratings sort downwards, while names and
// dates sort upwards; Age goes by date of birth, so its highest number comes first as well.
TEST_F(ListContentsTest, CompareDirections) {
  // The references are kept while more persons are added, so adding a record must not move the
  // earlier ones.
  auto &older = World.Person("adams");
  older.DateOfBirth = {10, 1970, 0};
  auto &younger = World.Person("Baker");
  younger.DateOfBirth = {300, 1985, 0};
  auto &upper = World.Person("SMITH");
  auto &lower = World.Person("smith");
  // Byte C9 is 201 when read as unsigned and sorts after the letter s, which is 115. As a signed
  // char it would be negative and come first.
  auto &accented = World.Person("\xC9toile");
  auto &negative = World.Person("Neg");
  // Read as an unsigned byte, -5 would be 251 and sort ahead of 0.
  World.PlayerOf(negative).Acceleration = -5;
  auto &zero = World.Person("Zero");

  auto &freeAgent = World.Person("Free");
  // The year 2100 is later than the other two expiry dates, so this person can come first only if
  // the missing club overrides the date.
  freeAgent.ContractExpiry = {0, 2100, 0};
  auto &early = World.Person("Early");
  early.Club = &World.Club("Rovers", 50);
  early.ContractExpiry = {200, 2002, 0};
  auto &late = World.Person("Late");
  late.Club = early.Club;
  late.ContractExpiry = {100, 2003, 0};
  auto &lateLeap = World.Person("LateLeap");
  lateLeap.Club = early.Club;
  // Same day and year as the one before, with only the third member different, which must not
  // affect the order.
  lateLeap.ContractExpiry = {100, 2003, 1};

  auto &rated = World.Person("Rated");
  World.PlayerOf(rated).Defender = 15;
  World.PlayerOf(rated).CurrentAbility = 200; // above zero
  auto &unrated = World.Person("Unrated");    // plays nothing: 0.00
  auto &noPlayer = World.Access.AddStaff();
  auto &noPlayer2 = World.Access.AddStaff();

  const struct {
    const char *Caption;
    const TStaffRecord &A;
    const TStaffRecord &B;
    int Sign;
  } cases[] = {
      {"Age", older, younger, -1}, // the oldest first
      {"Age", younger, older, 1},
      {"Age", older, older, 0},
      {"Acceleration", zero, negative, -1}, // a negative byte sorts below 0
      {"Club Rep", early, freeAgent, -1},
      {"Name", older, younger, -1}, // alphabetical, whatever the case
      {"Name", upper, lower, 0},
      {"Name", accented, lower, 1}, // a non-ASCII letter by its byte value
      {"Date Of Birth", older, younger, -1},
      {"Date Of Birth", younger, older, 1},
      {"Contract Exp", freeAgent, early, -1}, // no club: before every date
      {"Contract Exp", early, late, -1},
      {"Contract Exp", late, lateLeap, 0},
      {"Scout Rating", rated, unrated, -1}, // the highest first
      {"Scout Rating", unrated, rated, 1},
      {"Scout Rating", unrated, noPlayer, -1}, // no playing data: below 0.00
      {"Scout Rating", noPlayer, unrated, 1},
      {"Scout Rating", noPlayer, noPlayer2, 0},
  };
  for (const auto &c : cases) {
    // Only the sign of Compare matters, not its size, so it is reduced to -1, 0 or 1 before the
    // check.
    const int result = List.Compare(ColumnOf(c.Caption), c.A, c.B);
    EXPECT_EQ((result > 0) - (result < 0), c.Sign)
        << c.Caption << ": " << Cell("Name", c.A) << " / " << Cell("Name", c.B);
  }
}

// Matches what is typed against the start of the name as shown, comma included and whatever the
// case. Empty input matches, text from the middle does not, and neither does input longer than the
// name.
TEST_F(ListContentsTest, IncrementalSearchMatchesTheStartOfTheName) {
  const TStaffRecord &person = World.Person("Smith", "John");
  const struct {
    const char *Typed;
    bool Matches;
  } cases[] = {{"", true},
               {"s", true},
               {"SMI", true},
               {"smith, j", true},
               {"Smith, John", true},
               {"Smyth", false},
               {"mith", false},
               {"Smith, John Paul", false}};
  for (const auto &c : cases)
    EXPECT_EQ(List.MatchesIncremental(person, c.Typed), c.Matches) << c.Typed;
}

// Add returns the new entry's position. Delete goes by position, not by person: removing entry 1
// takes out only b, both entries for a stay, and c moves from 3 to 2.
TEST_F(ListContentsTest, ListKeepsInsertionOrderAndDuplicates) {
  const TStaffRecord &a = World.Person("A");
  const TStaffRecord &b = World.Person("B");
  const TStaffRecord &c = World.Person("C");
  EXPECT_EQ(List.Add(&a), 0);
  EXPECT_EQ(List.Add(&b), 1);
  EXPECT_EQ(List.Add(&a), 2);
  EXPECT_EQ(List.Add(&c), 3);
  List.Delete(1);
  EXPECT_EQ(List.Count(), 3);
  EXPECT_EQ(List.List(), (std::vector<const TStaffRecord *>{&a, &a, &c}));
  EXPECT_EQ(List.Items(2), &c);

  // Positions outside the list and null persons are refused with an exception, and the count
  // afterwards shows that the failed calls changed nothing.
  EXPECT_THROW(List.Items(3), std::out_of_range);
  EXPECT_THROW(List.Delete(-1), std::out_of_range);
  EXPECT_THROW(List.Add(nullptr), std::invalid_argument);
  EXPECT_EQ(List.Count(), 3);

  // After Clear, positions start from 0 again.
  List.Clear();
  EXPECT_EQ(List.Count(), 0);
  EXPECT_EQ(List.Add(&b), 0);
}

} // namespace
} // namespace talvoran
