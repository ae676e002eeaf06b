// The attribute grid as data: the fields the cells show and the placement of
// every cell must follow one scheme, so a typo in the table shows here.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "details/details_grid.h"

namespace talvoran {
namespace {

// Checks the table from DetailsGrid() in three ways: captions against field names, places and
// fields for duplicates and range, and a few cells against exact coordinates. The first two walk
// over every cell, so a new cell must follow the naming scheme and also be added to the totals.
std::string WithoutBlanksAndColon(std::string_view caption) {
  std::string name;
  for (char c : caption)
    if (c != ' ' && c != ':')
      name += c;
  return name;
}

TEST(DetailsGrid, FieldNamesFollowTheCaptions) {
  for (const TDetailsGridCell &cell : DetailsGrid()) {
    // Must stop the test on an empty caption, because back() on an empty text is undefined.
    ASSERT_FALSE(cell.Caption.empty());
    EXPECT_EQ(cell.Caption.back(), ':') << cell.Caption;
    const std::string words = WithoutBlanksAndColon(cell.Caption);
    switch (cell.Kind) {
    case TDetailsCellKind::Attribute:
      // An assertion, not an expectation, since the next line dereferences the optional field.
      ASSERT_TRUE(cell.Field) << words;
      EXPECT_EQ(DetailsFieldName(*cell.Field), words);
      break;
    case TDetailsCellKind::ScoutRating:
      ASSERT_TRUE(cell.Field) << words;
      // Rating captions leave out the prefix their fields carry: "Wing:" belongs to
      // ScoutRatingWing.
      EXPECT_EQ(DetailsFieldName(*cell.Field), "ScoutRating" + words);
      break;
    case TDetailsCellKind::Heading:
      EXPECT_FALSE(cell.Field);
      break;
    }
  }
}

TEST(DetailsGrid, CellsFillTheGridsWithoutOverlap) {
  std::set<std::tuple<TDetailsPage, int, int>> places;
  std::set<TDetailsField> fields;
  int profile = 0, hidden = 0, ratings = 0;
  for (const TDetailsGridCell &cell : DetailsGrid()) {
    // insert() reports false for a place already taken. The page is part of the key, so both pages
    // may use the same column and row.
    EXPECT_TRUE(places.insert({cell.Page, cell.Column, cell.Row}).second) << cell.Caption;
    if (cell.Field) {
      EXPECT_TRUE(fields.insert(*cell.Field).second) << DetailsFieldName(*cell.Field);
    }
    EXPECT_GE(cell.Column, 1);
    EXPECT_LE(cell.Column, 3);
    EXPECT_GE(cell.Row, 1);
    EXPECT_LE(cell.Row, 12);
    (cell.Page == TDetailsPage::Profile ? profile : hidden)++;
    ratings += cell.Kind == TDetailsCellKind::ScoutRating;
  }
  // Three columns of twelve rows give 36 places a page, so two stay free on the profile page and
  // six on the other.
  EXPECT_EQ(profile, 34);
  EXPECT_EQ(hidden, 30);
  EXPECT_EQ(ratings, 7);
}

TEST(DetailsGrid, PlacesOfSomeCells) {
  struct TExpected {
    TDetailsField Field;
    TDetailsPage Page;
    int Column, Row, Left, Width;
  };
  // In column 2 the wider value boxes start further left but keep their centre: 280 + 15 / 2, 277
  // + 21 / 2 and 270 + 35 / 2 all give 287.5.
  const TExpected expected[] = {
      {TDetailsField::Acceleration, TDetailsPage::Profile, 1, 1, 128, 15},
      {TDetailsField::LongShots, TDetailsPage::Profile, 2, 6, 280, 15},
      {TDetailsField::Morale, TDetailsPage::Profile, 3, 12, 432, 15},
      {TDetailsField::LeftFoot, TDetailsPage::Profile, 3, 9, 432, 15},
      {TDetailsField::Pressure, TDetailsPage::HiddenAttributes, 1, 12, 128, 15},
      {TDetailsField::Ability, TDetailsPage::HiddenAttributes, 2, 7, 277, 21},
      {TDetailsField::HomeReputation, TDetailsPage::HiddenAttributes, 2, 10, 270, 35},
      {TDetailsField::ScoutRatingGoalkeeper, TDetailsPage::HiddenAttributes, 3, 2, 407, 48},
      {TDetailsField::ScoutRatingAttacker, TDetailsPage::HiddenAttributes, 3, 8, 407, 48},
  };
  for (const TExpected &e : expected) {
    // Without this flag a field missing from the grid would pass, as none of the checks in the
    // loop would run.
    bool found = false;
    for (const TDetailsGridCell &cell : DetailsGrid()) {
      if (cell.Field != e.Field)
        continue;
      found = true;
      EXPECT_EQ(cell.Page, e.Page) << DetailsFieldName(e.Field);
      EXPECT_EQ(cell.Column, e.Column) << DetailsFieldName(e.Field);
      EXPECT_EQ(cell.Row, e.Row) << DetailsFieldName(e.Field);
      EXPECT_EQ(cell.ValueLeft, e.Left) << DetailsFieldName(e.Field);
      EXPECT_EQ(cell.ValueWidth, e.Width) << DetailsFieldName(e.Field);
    }
    EXPECT_TRUE(found) << DetailsFieldName(e.Field);
  }
  EXPECT_EQ(DetailsRowTop(1), 8);
  // Rows are 16 apart: 8 + 11 * 16 = 184.
  EXPECT_EQ(DetailsRowTop(12), 184);
  EXPECT_EQ(DetailsCaptionLeft(3), 312);
}

} // namespace
} // namespace talvoran
