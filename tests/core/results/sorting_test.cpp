/*
 * Sorts the rows of small result lists by a column and checks the order that comes back. A row is
 * an index into the list, so the fixture turns sorted rows into their "Name" texts for comparison
 * with the expected sequence. The last test uses no expected sequence: it sorts a random list by
 * the columns of Columns() and holds neighbouring rows against the list's own Compare. Persons are
 * created in World first and then added to a list, because the list refers to the records in
 * World's database.
 */
#include "results/sorting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "results/columns.h"
#include "results_world.h"

namespace talvoran {
namespace {

using testing_world::ResultsWorld;

class SortingTest : public testing::Test {
protected:
  ResultsWorld World;
  // Must stay below World: members are constructed in order of declaration, and the list is built
  // from World.Ratings.
  TListContents List{World.Ratings};

  // The "Name" texts of the rows, in the given order.
  std::vector<std::string> Names(const std::vector<std::int32_t> &rows) const {
    std::vector<std::string> names;
    for (const auto row : rows)
      names.push_back(List.CellText(NameColumn, *List.Items(row)));
    return names;
  }
  // The caption has to be that of an existing column, since what FindColumn returns is
  // dereferenced unchecked.
  std::vector<std::string> Sorted(std::string_view caption, TSortDirection direction) const {
    return Names(SortedRows(List, *FindColumn(caption), direction));
  }
};

TEST_F(SortingTest, EqualKeysKeepListOrderInBothDirections) {
  for (const auto &[name, value] : {std::pair{"A", 5}, {"B", 5}, {"C", 7}, {"D", 5}}) {
    TStaffRecord &person = World.Person(name);
    person.Value = value;
    List.Add(&person);
  }
  // Descending reverses the comparison, not the list: A, B, D stay in order.
  EXPECT_EQ(Sorted("Value", TSortDirection::Ascending),
            (std::vector<std::string>{"C, John", "A, John", "B, John", "D, John"}));
  // For numbers, Ascending puts the largest first: C with 7 leads above and comes last here.
  EXPECT_EQ(Sorted("Value", TSortDirection::Descending),
            (std::vector<std::string>{"A, John", "B, John", "D, John", "C, John"}));
}

TEST_F(SortingTest, NamesSortCaseInsensitivelyByUpperCaseBytes) {
  // The underscore (0x5F) lies after "Z" (0x5A) but before "a" (0x61), so its place after SMITH
  // shows that letters are folded to upper case, not lower. The byte 0xC9 comes after them all
  // only if bytes compare as unsigned.
  for (const char *name : {"smith", "Adams", "SMITH", "_under", "baker", "\xC9toile"})
    List.Add(&World.Person(name, ""));
  EXPECT_EQ(Sorted("Name", TSortDirection::Ascending),
            (std::vector<std::string>{"Adams, ", "baker, ", "smith, ", "SMITH, ", "_under, ",
                                      "\xC9toile, "}));
  // "smith" and "SMITH" have equal keys, so "smith", added first, stays in front here too.
  EXPECT_EQ(Sorted("Name", TSortDirection::Descending),
            (std::vector<std::string>{"\xC9toile, ", "_under, ", "smith, ", "SMITH, ", "baker, ",
                                      "Adams, "}));
}

TEST_F(SortingTest, PersonsWithoutPlayingDataComeLastByScoutRating) {
  // Goes round World.Person, which would link a player record and so make the coach a rated
  // person.
  auto addCoach = [&](const char *name) {
    TStaffRecord &coach = World.Access.AddStaff();
    coach.CommonName = &World.Access.AddCommonName(TDatabaseTestAccess::Name(name));
    List.Add(&coach);
  };
  addCoach("Coach1");
  List.Add(&World.Person("Unrated")); // plays nothing: 0.00
  TStaffRecord &rated = World.Person("Rated");
  World.PlayerOf(rated).Attacker = 15;
  List.Add(&rated);
  addCoach("Coach2");

  EXPECT_EQ(Sorted("Scout Rating", TSortDirection::Ascending),
            (std::vector<std::string>{"Rated, John", "Unrated, John", "Coach1", "Coach2"}));
  // Both coaches move to the front, yet Coach1 stays before Coach2, as their keys are equal.
  EXPECT_EQ(Sorted("Scout Rating", TSortDirection::Descending),
            (std::vector<std::string>{"Coach1", "Coach2", "Unrated, John", "Rated, John"}));
}

TEST_F(SortingTest, SortsOnlyTheGivenRows) {
  for (const int value : {40, 10, 30, 20, 50})
    World.Person("P").Value = value;
  for (auto &person : World.Db.Staffs())
    List.Add(&person);
  // Rows 3, 1 and 2 hold the values 20, 10 and 30. Descending gives 10, 20, 30, hence 1, 3, 2;
  // rows 0 and 4 must not turn up.
  std::vector<std::int32_t> rows = {3, 1, 2};
  SortRows(List, rows, *FindColumn("Value"), TSortDirection::Descending);
  EXPECT_EQ(rows, (std::vector<std::int32_t>{1, 3, 2}));
  EXPECT_TRUE(
      SortedRows(TListContents(World.Ratings), NameColumn, TSortDirection::Ascending).empty());
}

// Every column, both directions, on a varied list with many equal keys: the
// result is a permutation ordered by Compare, and rows whose keys compare
// equal stay in list order. The list is sorted once as it is and once
// listing everyone twelve times, long enough to be sorted in two halves on
// two threads and merged.
TEST_F(SortingTest, AgreesWithCompareOnEveryColumn) {
  // A fixed seed makes a failure repeatable with the same standard library; the distribution's
  // results may differ between libraries.
  std::mt19937 random(20240229);
  auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
  std::vector<const TClubRecord *> clubs = {nullptr, &World.Club("Rovers", 300),
                                            &World.Club("athletic", 300), &World.Club("", 9000)};
  std::vector<const TNationRecord *> nations = {nullptr, &World.Nation("England"),
                                                &World.Nation("wales")};
  std::vector<const TContractRecord *> contracts = {nullptr};
  for (int i = 0; i < 4; ++i) {
    TContractRecord &contract = World.Access.AddContract();
    contract.ContractType = static_cast<std::uint8_t>(pick(0, 255));
    contract.SquadStatus = static_cast<std::uint8_t>(pick(0, 255));
    contract.TransferStatus = static_cast<std::uint8_t>(pick(0, 15));
    contract.ReleaseFee = pick(-5, 5) * 1000;
    contract.MinimumFeeRelease = static_cast<std::uint8_t>(pick(0, 1));
    contract.RelegationRelease = static_cast<std::uint8_t>(pick(0, 2));
    contracts.push_back(&contract);
  }
  const char *names[] = {"Smith", "smith", "Jones", "O'Neil", "\xD6zil", "_Adams", "", "jones"};
  std::vector<const TStaffRecord *> people;
  for (int i = 0; i < 400; ++i) {
    // The 31 persons with i = 0, 13, ..., 390 skip World.Person and so get neither names nor a
    // player record from it.
    TStaffRecord &person =
        i % 13 == 0 ? World.Access.AddStaff() : World.Person(names[pick(0, 7)], names[pick(0, 7)]);
    person.Club = clubs[static_cast<std::size_t>(pick(0, 3))];
    person.Nation = nations[static_cast<std::size_t>(pick(0, 2))];
    person.SecondNation = nations[static_cast<std::size_t>(pick(0, 2))];
    person.Contract = contracts[static_cast<std::size_t>(pick(0, 4))];
    person.DateOfBirth = {static_cast<std::uint16_t>(pick(0, 3)),
                          static_cast<std::uint16_t>(pick(1975, 1978)), pick(0, 1)};
    person.ContractExpiry = {static_cast<std::uint16_t>(pick(0, 2)),
                             static_cast<std::uint16_t>(pick(2001, 2002)), 0};
    // Only five values for 400 persons, so equal keys are certain.
    person.Value = pick(-2, 2) * 250000;
    person.Ambition = static_cast<std::uint8_t>(pick(0, 255));
    if (person.Player) {
      TPlayerRecord &player = World.PlayerOf(person);
      for (std::int8_t *field : {&player.Acceleration, &player.Midfielder, &player.Defender,
                                 &player.RightSide, &player.Marking, &player.Passing})
        *field = static_cast<std::int8_t>(pick(-3, 3) * 5);
      player.CurrentAbility = static_cast<std::uint16_t>(pick(0, 3) * 50);
    }
    people.push_back(&person);
  }

  for (const int copies : {1, 12}) {
    SCOPED_TRACE(std::to_string(copies) + " times");
    TListContents list{World.Ratings};
    // Whole rounds are appended, so in the long list the same person returns every 400 rows and
    // gives equal keys in any column.
    for (int copy = 0; copy < copies; ++copy)
      for (const TStaffRecord *person : people)
        list.Add(person);
    std::vector<std::int32_t> listOrder(static_cast<std::size_t>(list.Count()));
    std::iota(listOrder.begin(), listOrder.end(), 0);
    for (const auto &column : Columns()) {
      for (const auto direction : {TSortDirection::Ascending, TSortDirection::Descending}) {
        const auto rows = SortedRows(list, column.Index, direction);
        // Fatal, and before the loop below, because the rows are used there as indexes into the
        // list.
        ASSERT_TRUE(
            std::is_permutation(rows.begin(), rows.end(), listOrder.begin(), listOrder.end()))
            << column.Caption;
        for (std::size_t i = 1; i < rows.size(); ++i) {
          // Comparing neighbours is enough for the whole order as long as Compare is transitive.
          int order = list.Compare(column.Index, *list.Items(rows[i - 1]), *list.Items(rows[i]));
          if (direction == TSortDirection::Descending)
            order = -order;
          ASSERT_LE(order, 0) << column.Caption << " at " << i;
          if (order == 0) {
            // Negating 0 changes nothing, so ties meet the same rule in both directions: the lower
            // row comes first.
            ASSERT_LT(rows[i - 1], rows[i]) << column.Caption << " at " << i;
          }
        }
      }
    }
  }
}

} // namespace
} // namespace talvoran
