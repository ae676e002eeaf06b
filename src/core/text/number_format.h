// Number formatting with caller-supplied separators: the GUI passes the
// user's locale, the CLI the C library locale. Separators are single-byte
// (windows-1252) texts like every other text of the core.
#pragma once

#include <cstdint>
#include <string>

namespace talvoran {

struct TNumberFormat {
  std::string DecimalSeparator = ".";
  std::string ThousandsSeparator = ",";
};

// Fixed point, two decimals, no grouping: 87.45 / 87,45.
std::string FormatRating(double value, const TNumberFormat &format);
// Whole amount grouped in thousands, no decimals: 12,500 / -1,000.
std::string FormatGrouped(std::int64_t amount, const TNumberFormat &format);
// "£" (the single byte 0xA3) followed by FormatGrouped.
std::string FormatMoney(std::int64_t amount, const TNumberFormat &format);

} // namespace talvoran
