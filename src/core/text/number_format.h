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
  // The result list's Value and Wage cells as FormatShortMoney instead of
  // the plain number.
  bool ShortMoney = false;
};

// Fixed point, two decimals, no grouping: 87.45 / 87,45.
std::string FormatRating(double value, const TNumberFormat &format);
// Whole amount grouped in thousands, no decimals: 12,500 / -1,000.
std::string FormatGrouped(std::int64_t amount, const TNumberFormat &format);
// "£" (the single byte 0xA3) followed by FormatGrouped.
std::string FormatMoney(std::int64_t amount, const TNumberFormat &format);
// "£" and the amount in millions with up to two decimals ("£1.65M"), in
// thousands with up to one ("£12.5K", "£850K"), or whole below a thousand
// ("£500"); rounded half away from zero, trailing zeros dropped, a minus
// sign in front ("-£1.2M").
std::string FormatShortMoney(std::int64_t amount, const TNumberFormat &format);

} // namespace talvoran
