// The quick filter: which texts match which of the four cells (letter case
// of a-z only, accents exact, never across two cells or in another column),
// the order of the rows kept, and the rows shown as a list of their own.
#include "results/quick_filter.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "results_world.h"

namespace talvoran {
namespace {

using testing_world::ResultsWorld;

// In list order:
//   0 "Müller, Hans"  club "Köln",     nation "Norland",        GK, value 250000
//   1 "Muller, Jan"   club "Varnholm", nation "Estria/Norland", M C
//   2 "Pelé" (common name), no club, no nation,                 D RL
//   3 "Dane, Ivo"     club "Varnholm", no playing data (empty "Position")
class QuickFilterTest : public testing::Test {
protected:
  QuickFilterTest() {
    const TNationRecord &norland = World.Nation("Norland");
    const TNationRecord &estria = World.Nation("Estria");
    const TClubRecord &koln = World.Club("K\xF6ln", 100);
    const TClubRecord &varnholm = World.Club("Varnholm", 100);

    TStaffRecord &hans = World.Person("M\xFCller", "Hans");
    hans.Club = &koln;
    hans.Nation = &norland;
    hans.Value = 250000;
    World.PlayerOf(hans).Goalkeeper = 20;

    TStaffRecord &jan = World.Person("Muller", "Jan");
    jan.Club = &varnholm;
    jan.Nation = &estria;
    jan.SecondNation = &norland;
    World.PlayerOf(jan).Midfielder = 20;
    World.PlayerOf(jan).Central = 20;

    TStaffRecord &pele = World.Person("Nascimento", "Edson");
    pele.CommonName = &World.Access.AddCommonName(TDatabaseTestAccess::Name("Pel\xE9"));
    World.PlayerOf(pele).Defender = 20;
    World.PlayerOf(pele).LeftSide = 20;
    World.PlayerOf(pele).RightSide = 20;

    TStaffRecord &ivo = World.Person("Dane", "Ivo");
    ivo.Player = nullptr;
    ivo.Club = &varnholm;

    for (const TStaffRecord *person : {&hans, &jan, &pele, &ivo})
      List.Add(person);
  }

  std::vector<std::int32_t> AllRows() const {
    std::vector<std::int32_t> rows(static_cast<std::size_t>(List.Count()));
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
  }

  ResultsWorld World;
  TListContents List{World.Ratings};
};

TEST_F(QuickFilterTest, MatchesTheFourCellsOnly) {
  const struct {
    std::string Text;
    std::vector<std::int32_t> Matching;
  } cases[] = {
      {"", {0, 1, 2, 3}},
      {"muller", {1}},             // the name, a-z and A-Z alike
      {"MULLER, J", {1}},          // the whole "second, first"
      {"m\xFCller", {0}},          // an accent only as it stands
      {"M\xDCLLER", {}},           // "Ü" is not "ü": no case beyond ASCII
      {"mu", {1}},                 // nor "u" "ü"
      {"k\xF6ln", {0}},            // the club
      {"varnholm", {1, 3}},        // the club, also without playing data
      {"norland", {0, 1}},         // the nation, and the second one
      {"a/n", {1}},                // across the "/" of two nations
      {"pel\xC9", {}},             // the common name, accent exact
      {"pel", {2}},                //
      {"nascimento", {}},          // a second name the cell does not show
      {"gk", {0}},                 // the position
      {"d rl", {2}},               //
      {"m c", {1}},                //
      {"250000", {}},              // "Value" is not searched
      {"lnnor", {}},               // never across two cells ("Köln", "Norland")
      {", ", {0, 1, 3}},           // every "second, first"
      {std::string("a\0b", 3), {}} // no cell holds a NUL byte
  };
  const TQuickFilter filter(List);
  for (const auto &c : cases)
    EXPECT_EQ(filter.Filter(AllRows(), c.Text), c.Matching) << "text: " << c.Text;
}

TEST_F(QuickFilterTest, KeepsTheRowsInTheOrderGiven) {
  const TQuickFilter filter(List);
  EXPECT_EQ(filter.Filter(std::vector<std::int32_t>{3, 1, 0, 2}, "varnholm"),
            (std::vector<std::int32_t>{3, 1}));
  EXPECT_EQ(filter.Matches("varnholm"), (std::vector<std::uint8_t>{0, 1, 0, 1}));
  EXPECT_THROW(filter.Filter(std::vector<std::int32_t>{0, 4}, "a"), std::out_of_range);
  EXPECT_THROW(filter.Filter(std::vector<std::int32_t>{-1}, ""), std::out_of_range);
}

TEST_F(QuickFilterTest, FilteredListKeepsListOrderAndFormat) {
  List.SetNumberFormat({",", "."});
  const TListContents narrowed = QuickFiltered(List, "varnholm");
  EXPECT_EQ(narrowed.List(), (std::vector<const TStaffRecord *>{List.Items(1), List.Items(3)}));
  EXPECT_EQ(&narrowed.Database(), &List.Database());
  EXPECT_EQ(narrowed.NumberFormat().DecimalSeparator, ",");
  // The list's own ratings, whatever profile they rate with, and so do the
  // rows shown of it.
  EXPECT_EQ(&narrowed.RatingStore(), &World.Ratings);
  EXPECT_EQ(&ShownRows(List, std::vector<std::int32_t>{1}).Contents.RatingStore(), &World.Ratings);
  EXPECT_EQ(QuickFiltered(List, "").List(), List.List());
  EXPECT_EQ(QuickFiltered(List, "nobody").Count(), 0);
}

TEST_F(QuickFilterTest, ShownRowsBecomeAListInListOrder) {
  // Shown in display order 3, 0, 2 (1 filtered out): the list holds 0, 2, 3
  // and the rows point into it in the order shown.
  const TShownRows shown = ShownRows(List, std::vector<std::int32_t>{3, 0, 2});
  EXPECT_EQ(shown.Contents.List(),
            (std::vector<const TStaffRecord *>{List.Items(0), List.Items(2), List.Items(3)}));
  EXPECT_EQ(shown.Rows, (std::vector<std::int32_t>{2, 0, 1}));

  // Every row: the list itself, the rows unchanged.
  const std::vector<std::int32_t> all{2, 0, 3, 1};
  const TShownRows whole = ShownRows(List, all);
  EXPECT_EQ(whole.Contents.List(), List.List());
  EXPECT_EQ(whole.Rows, all);

  EXPECT_EQ(ShownRows(List, {}).Contents.Count(), 0);
  EXPECT_THROW(ShownRows(List, std::vector<std::int32_t>{4}), std::out_of_range);
}

} // namespace
} // namespace talvoran
