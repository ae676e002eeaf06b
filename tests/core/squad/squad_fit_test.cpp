// Squad depth and squad fit on a hand-made world rated by a small profile
// whose ratings are easy to work out: "Wing" (W, Midfielder 15+) weighs
// Passing alone and "Defender" (D, Defender 15+) Marking alone, so a rating
// is the value x 5. Every person gets his staff index as ID.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/database.h"
#include "database_test_access.h"
#include "hand_made_profile.h"
#include "hand_made_world.h"
#include "rating/rating_store.h"
#include "squad/my_club.h"
#include "squad/squad_depth.h"
#include "squad/squad_fit.h"

namespace talvoran {
namespace {

constexpr int Wing = 0;
constexpr int Defender = 1;

TRatingProfile TestProfile() {
  return {
      .Name = "Test",
      .Classes = {
          OnePositionClass("Wing", "W", TPosition::Midfielder, {{TRatingInput::Passing, 1}}),
          OnePositionClass("Defender", "D", TPosition::Defender, {{TRatingInput::Marking, 1}})}};
}

class Squad : public ::testing::Test, protected THandMadeWorld {
protected:
  Squad()
      : THandMadeWorld(TestProfile(),
                       {.Passing = 10, .Marking = 10, .Midfielder = 20, .Defender = 1}) {}
};

TEST_F(Squad, DepthRanksTheSquadPerClassBestFirst) {
  TClubRecord &club = Access.AddClub();
  const TStaffRecord &a = Add({.Passing = 12});                                  // 0: W 60
  const TStaffRecord &b = Add({.Passing = 16, .Marking = 18, .Defender = 17});   // 1: W 80, D 90
  const TStaffRecord &c = Add({.Passing = 12});                                  // 2: W 60
  const TStaffRecord &d = Add({.Marking = 14, .Midfielder = 1, .Defender = 20}); // 3: D 70
  const TStaffRecord &none = Add({.Midfielder = 1});                             // 4: no class
  const TStaffRecord &staff = AddNonPlayer();                                    // 5
  Add({.Passing = 20});                                                          // 6: elsewhere
  club.Squad = {&c, nullptr, &a, &staff, &b, &d, &none, &a};

  const std::vector<TClassDepth> depth = SquadDepth(Ratings, club);
  ASSERT_EQ(depth.size(), 2u);
  EXPECT_EQ(depth[Wing].Class, Wing);
  // Equal ratings (c and a, 60) keep slot order; a, in two slots, once.
  EXPECT_EQ(Ids(depth[Wing].Players), (std::vector<std::int32_t>{1, 2, 0}));
  EXPECT_EQ(Ids(depth[Defender].Players), (std::vector<std::int32_t>{1, 3}));
  EXPECT_DOUBLE_EQ(depth[Wing].Players[0].Rating, 80);
  EXPECT_DOUBLE_EQ(depth[Defender].Players[1].Rating, 70);
}

TEST_F(Squad, FitIsTheBestClassRatingMinusTheClubsBestThere) {
  TClubRecord &club = Access.AddClub();
  const TStaffRecord &best = Add({.Passing = 16});   // 0: W 80, the club's best wing
  const TStaffRecord &second = Add({.Passing = 12}); // 1: W 60
  club.Squad = {&best, &second};
  const TStaffRecord &equal = Add({.Passing = 16});                                    // 2
  const TStaffRecord &better = Add({.Passing = 19});                                   // 3
  const TStaffRecord &stopper = Add({.Marking = 13, .Midfielder = 1, .Defender = 20}); // 4
  const TStaffRecord &noClass = Add({.Midfielder = 1});                                // 5
  const TStaffRecord &staff = AddNonPlayer();                                          // 6

  const TSquadFit fit(Ratings, club);
  struct TCase {
    const TStaffRecord *Person;
    std::optional<double> Fit;
    std::string Text;
  };
  const TCase cases[] = {
      {&best, 0, "0.00 (W)"},  // the club's best is his own measure
      {&equal, 0, "0.00 (W)"}, // as good as the club's best
      {&second, -20, "-20.00 (W)"}, {&better, 15, "+15.00 (W)"},
      {&stopper, 65, "+65.00 (D)"}, // the club has no defender: 0 to beat
      {&noClass, std::nullopt, ""}, {&staff, std::nullopt, ""},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Person->ID);
    const std::optional<TFit> got = fit.Of(*c.Person);
    ASSERT_EQ(got.has_value(), c.Fit.has_value());
    if (got) {
      EXPECT_DOUBLE_EQ(got->Value, *c.Fit);
    }
    EXPECT_EQ(fit.Text(*c.Person, {}), c.Text);
  }
  EXPECT_DOUBLE_EQ(fit.ClubBest(Defender), 0);
}

TEST_F(Squad, FitTextSignAndDecimals) {
  const TRatingScheme &scheme = Ratings.Scheme();
  const TNumberFormat comma{.DecimalSeparator = ",", .ThousandsSeparator = "."};
  struct TCase {
    double Value;
    int Class;
    TNumberFormat Format;
    std::string Text;
  };
  const TCase cases[] = {
      {4.214, Wing, {}, "+4.21 (W)"},         {-12.8, Defender, {}, "-12.80 (D)"},
      {-12.8, Defender, comma, "-12,80 (D)"}, {0.006, Wing, {}, "+0.01 (W)"},
      {-0.004, Wing, {}, "0.00 (W)"}, // shows as zero: no sign
      {100, Defender, {}, "+100.00 (D)"},
  };
  for (const TCase &c : cases)
    EXPECT_EQ(SquadFitText(scheme, {c.Value, c.Class}, c.Format), c.Text) << c.Value;
}

TEST_F(Squad, SortOrdersByFitWithPlayersWithoutOneLast) {
  TClubRecord &club = Access.AddClub();
  club.Squad[0] = &Add({.Passing = 10}); // 0: W 50, fit 0
  AddNonPlayer();                        // 1: none
  Add({.Passing = 14});                  // 2: +20
  Add({.Midfielder = 1});                // 3: none
  Add({.Passing = 6});                   // 4: -20
  Add({.Passing = 14});                  // 5: +20, after 2 in both directions
  TListContents list(Ratings);
  for (const TStaffRecord &person : Db.Staffs())
    list.Add(&person);
  const TSquadFit fit(Ratings, club);
  const auto sorted = [&](TSortDirection direction) {
    std::vector<std::int32_t> rows{0, 1, 2, 3, 4, 5};
    fit.Sort(list, rows, direction);
    return rows;
  };
  EXPECT_EQ(sorted(TSortDirection::Ascending), (std::vector<std::int32_t>{4, 0, 2, 5, 1, 3}));
  EXPECT_EQ(sorted(TSortDirection::Descending), (std::vector<std::int32_t>{2, 5, 0, 4, 1, 3}));
}

TEST(MyClub, FoundByPlaceAndShortName) {
  TXelDatabase db;
  TDatabaseTestAccess access(db);
  for (const char *name : {"Rovers", "United", "City", "United"}) {
    TClubRecord club;
    club.ShortName.Assign(name);
    access.AddClub(club);
  }
  const TClubs &clubs = db.Clubs();
  struct TCase {
    std::int32_t Place;
    const char *Name;
    int Expected; // place of the club found; -1 none
  };
  const TCase cases[] = {
      {3, "United", 3},                    // the second of two of that name, where it stood
      {1, "United", 1},    {0, "City", 2}, // moved: the only one of that name
      {9, "City", 2},                      // a place beyond the list
      {0, "United", -1},                   // moved, and two are called so: no guess
      {0, "Athletic", -1},
  };
  for (const TCase &c : cases) {
    const TClubRecord *found = FindMyClub(clubs, c.Place, c.Name);
    EXPECT_EQ(found, c.Expected < 0 ? nullptr : &clubs.Items(c.Expected)) << c.Place << c.Name;
  }
  EXPECT_EQ(FindClubByShortName(clubs, "United"), &clubs.Items(1));
  EXPECT_EQ(FindClubByShortName(clubs, "united"), nullptr);
}

} // namespace
} // namespace talvoran
