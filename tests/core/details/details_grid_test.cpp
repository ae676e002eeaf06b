// The attribute grid as data: the names the window's labels get and the
// placement of every cell must follow one scheme, so a typo in the table
// shows here.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "details/details_grid.h"

namespace talvoran {
namespace {

std::string WithoutBlanksAndColon(std::string_view caption) {
  std::string name;
  for (char c : caption)
    if (c != ' ' && c != ':')
      name += c;
  return name;
}

TEST(DetailsGrid, LabelNamesFollowTheCaptions) {
  for (const TDetailsGridCell &cell : DetailsGrid()) {
    ASSERT_FALSE(cell.Caption.empty());
    EXPECT_EQ(cell.Caption.back(), ':') << cell.Caption;
    const std::string words = WithoutBlanksAndColon(cell.Caption);
    switch (cell.Kind) {
    case TDetailsCellKind::Attribute:
      EXPECT_EQ(cell.ValueLabel, "Flbl" + words);
      EXPECT_EQ(cell.CaptionLabel, "Flbl" + words + "Label");
      break;
    case TDetailsCellKind::ScoutRating:
      EXPECT_EQ(cell.ValueLabel, "FlblScoutRating" + words);
      EXPECT_EQ(cell.CaptionLabel, "Flbl" + words + "ScoutRatingLabel");
      break;
    case TDetailsCellKind::Heading:
      EXPECT_EQ(cell.CaptionLabel, "FlblScoutRatingsLabel");
      EXPECT_TRUE(cell.ValueLabel.empty());
      break;
    }
  }
}

TEST(DetailsGrid, CellsFillTheGridsWithoutOverlap) {
  std::set<std::tuple<TDetailsPage, int, int>> places;
  std::set<std::string_view> names;
  int profile = 0, hidden = 0, ratings = 0;
  for (const TDetailsGridCell &cell : DetailsGrid()) {
    EXPECT_TRUE(places.insert({cell.Page, cell.Column, cell.Row}).second) << cell.Caption;
    EXPECT_TRUE(names.insert(cell.CaptionLabel).second) << cell.CaptionLabel;
    if (!cell.ValueLabel.empty()) {
      EXPECT_TRUE(names.insert(cell.ValueLabel).second) << cell.ValueLabel;
    }
    EXPECT_GE(cell.Column, 1);
    EXPECT_LE(cell.Column, 3);
    EXPECT_GE(cell.Row, 1);
    EXPECT_LE(cell.Row, 12);
    (cell.Page == TDetailsPage::Profile ? profile : hidden)++;
    ratings += cell.Kind == TDetailsCellKind::ScoutRating;
  }
  EXPECT_EQ(profile, 34);
  EXPECT_EQ(hidden, 30);
  EXPECT_EQ(ratings, 7);
}

TEST(DetailsGrid, PlacesOfSomeCells) {
  struct TExpected {
    std::string_view ValueLabel;
    TDetailsPage Page;
    int Column, Row, Left, Width;
  };
  const TExpected expected[] = {
      {"FlblAcceleration", TDetailsPage::Profile, 1, 1, 128, 15},
      {"FlblLongShots", TDetailsPage::Profile, 2, 6, 280, 15},
      {"FlblMorale", TDetailsPage::Profile, 3, 12, 432, 15},
      {"FlblLeftFoot", TDetailsPage::Profile, 3, 9, 432, 15},
      {"FlblPressure", TDetailsPage::Hidden, 1, 12, 128, 15},
      {"FlblAbility", TDetailsPage::Hidden, 2, 7, 277, 21},
      {"FlblHomeReputation", TDetailsPage::Hidden, 2, 10, 270, 35},
      {"FlblScoutRatingGoalkeeper", TDetailsPage::Hidden, 3, 2, 407, 48},
      {"FlblScoutRatingAttacker", TDetailsPage::Hidden, 3, 8, 407, 48},
  };
  for (const TExpected &e : expected) {
    bool found = false;
    for (const TDetailsGridCell &cell : DetailsGrid()) {
      if (cell.ValueLabel != e.ValueLabel)
        continue;
      found = true;
      EXPECT_EQ(cell.Page, e.Page) << e.ValueLabel;
      EXPECT_EQ(cell.Column, e.Column) << e.ValueLabel;
      EXPECT_EQ(cell.Row, e.Row) << e.ValueLabel;
      EXPECT_EQ(cell.ValueLeft, e.Left) << e.ValueLabel;
      EXPECT_EQ(cell.ValueWidth, e.Width) << e.ValueLabel;
    }
    EXPECT_TRUE(found) << e.ValueLabel;
  }
  EXPECT_EQ(DetailsRowTop(1), 8);
  EXPECT_EQ(DetailsRowTop(12), 184);
  EXPECT_EQ(DetailsCaptionLeft(3), 312);
}

} // namespace
} // namespace talvoran
