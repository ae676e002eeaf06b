// The 76 columns of the result list as data: index (stable, alphabetical by
// caption), caption, default display position, default width, alignment,
// sort kind and default visibility.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace talvoran {

enum class TSortKind { Number = 0, Text = 1, Date = 2, ScoutRating = 3 };
enum class TAlignment { Left, Right };

struct TColumnInfo {
  int Index;
  std::string_view Caption;
  int DefaultPosition;
  int DefaultWidth;
  TAlignment Alignment;
  TSortKind SortKind;
  bool DefaultVisible;
};

constexpr int ColumnCount = 76;
constexpr int NameColumn = 41; // the header's main column (incremental search)
// The nine default columns in the display order they receive.
constexpr std::array<int, 9> DefaultColumns = {41, 43, 11, 51, 0, 53, 3, 71, 59};

const std::array<TColumnInfo, ColumnCount> &Columns();
const TColumnInfo &Column(int index); // index 0..75
// The column whose caption is exactly caption, if any.
std::optional<int> FindColumn(std::string_view caption);

} // namespace talvoran
