/*
 * Checks the fixed table of list columns: its order, default layout, sort kinds, alignment and
 * look-up. The tests read the whole table through Columns() and single entries through Column()
 * and FindColumn(). The expected numbers are written out here by hand, so adding, renaming or
 * moving a column means updating them too.
 */
#include "results/columns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace talvoran {
namespace {

// Strictly ascending captions also rule out duplicates, so a caption names one column at most.
TEST(Columns, IndexesFollowTheAlphabeticalCaptions) {
  const auto &columns = Columns();
  for (int i = 0; i < ColumnCount; ++i) {
    EXPECT_EQ(columns[i].Index, i);
    if (i > 0) {
      EXPECT_LT(columns[i - 1].Caption, columns[i].Caption) << i;
    }
  }
}

// As many distinct positions as columns, running from 0 to ColumnCount - 1, leave no gap and no
// position used twice.
TEST(Columns, DefaultLayoutIsAPermutationWithTheNineDefaultsFirst) {
  std::set<int> positions;
  int visible = 0;
  for (const auto &column : Columns()) {
    positions.insert(column.DefaultPosition);
    visible += column.DefaultVisible;
  }
  EXPECT_EQ(positions.size(), std::size_t{ColumnCount});
  EXPECT_EQ(*positions.begin(), 0);
  EXPECT_EQ(*positions.rbegin(), ColumnCount - 1);
  EXPECT_EQ(visible, 9);
  // The order of DefaultColumns is itself the layout: its entry i must stand at position i.
  for (std::size_t i = 0; i < DefaultColumns.size(); ++i) {
    EXPECT_EQ(Column(DefaultColumns[i]).DefaultPosition, static_cast<int>(i));
    EXPECT_TRUE(Column(DefaultColumns[i]).DefaultVisible);
  }
}

// Collects the indexes of each special sort kind; columns of kind Number are left to the other
// tests.
TEST(Columns, SortKindsAndAlignment) {
  std::set<int> text, date, rating;
  for (const auto &column : Columns()) {
    if (column.SortKind == TSortKind::Text)
      text.insert(column.Index);
    if (column.SortKind == TSortKind::Date)
      date.insert(column.Index);
    if (column.SortKind == TSortKind::ScoutRating)
      rating.insert(column.Index);
    // Text columns are the left-aligned ones.
    EXPECT_EQ(column.Alignment == TAlignment::Left, column.SortKind == TSortKind::Text)
        << column.Caption;
  }
  EXPECT_EQ(text, (std::set<int>{11, 15, 41, 43, 51, 62, 70}));
  EXPECT_EQ(date, (std::set<int>{14, 20}));
  EXPECT_EQ(rating, (std::set<int>{59}));
}

// Each row gives index, caption, default position, width, alignment, sort kind and default
// visibility, in that order.
TEST(Columns, SampleRows) {
  const TColumnInfo expected[] = {
      {0, "Ability", 4, 50, TAlignment::Right, TSortKind::Number, true},
      {2, "Adaptability", 10, 69, TAlignment::Right, TSortKind::Number, false},
      {14, "Contract Exp", 20, 77, TAlignment::Right, TSortKind::Date, false},
      {37, "Loyality", 43, 50, TAlignment::Right, TSortKind::Number, false},
      {41, "Name", 0, 120, TAlignment::Left, TSortKind::Text, true},
      {45, "Non Promotion Rel", 49, 105, TAlignment::Right, TSortKind::Number, false},
      {59, "Scout Rating", 8, 80, TAlignment::Right, TSortKind::ScoutRating, true},
      {71, "Value", 7, 65, TAlignment::Right, TSortKind::Number, true},
      {75, "World Rep", 75, 70, TAlignment::Right, TSortKind::Number, false},
  };
  for (const auto &e : expected) {
    const TColumnInfo &c = Column(e.Index);
    EXPECT_EQ(c.Caption, e.Caption);
    EXPECT_EQ(c.DefaultPosition, e.DefaultPosition) << e.Caption;
    EXPECT_EQ(c.DefaultWidth, e.DefaultWidth) << e.Caption;
    EXPECT_EQ(c.Alignment, e.Alignment) << e.Caption;
    EXPECT_EQ(c.SortKind, e.SortKind) << e.Caption;
    EXPECT_EQ(c.DefaultVisible, e.DefaultVisible) << e.Caption;
  }
}

// FindColumn matches the exact caption, case included, and answers nullopt for an unknown one,
// while Column throws for an index outside the table.
TEST(Columns, LookUpByIndexAndCaption) {
  EXPECT_EQ(FindColumn("Name"), NameColumn);
  EXPECT_EQ(FindColumn("Set Pieces"), 60);
  EXPECT_EQ(FindColumn("name"), std::nullopt);
  EXPECT_EQ(FindColumn(""), std::nullopt);
  EXPECT_THROW(Column(-1), std::out_of_range);
  EXPECT_THROW(Column(ColumnCount), std::out_of_range);
}

} // namespace
} // namespace talvoran
