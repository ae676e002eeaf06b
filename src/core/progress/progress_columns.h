// The four development columns the result list adds while an earlier save
// is loaded: "Ability +/-", "Pot Ability +/-", "Value +/-", "Scout Rating
// +/-". Each shows a person's gain since the earlier save, signed; a person with no
// match there shows nothing and sorts below everyone. As with the list's
// number columns, the first click ("ascending") lists the largest gain
// first.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "progress.h"
#include "results/list_contents.h"
#include "results/sorting.h"

namespace talvoran {

inline constexpr int ProgressColumnCount = 4;
inline constexpr std::array<std::string_view, ProgressColumnCount> ProgressColumnCaptions = {
    "Ability +/-", "Pot Ability +/-", "Value +/-", "Scout Rating +/-"};

// column: 0..ProgressColumnCount-1: "+21", "-3", "+440000" (a value, like
// the list's "Value", without currency or grouping), "+7.17". Empty for a
// null row.
std::string ProgressCellText(const TProgressRow *row, int column, const TNumberFormat &format);

// Orders rows (indices of contents' persons, all of the newer save) by a
// progress column, stably.
void SortByProgress(const TProgress &progress, const TListContents &contents,
                    std::span<std::int32_t> rows, int column, TSortDirection direction);

} // namespace talvoran
