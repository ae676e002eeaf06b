// The number format of the C library locale: the decimal and thousands
// separators that localeconv() reports for the environment's locale, in
// windows-1252 like every text of the core.
#pragma once

#include <string_view>

#include "text/number_format.h"

namespace talvoran::cli {

// Reads the current C locale. Call after platform::UseEnvironmentLocale().
TNumberFormat LocaleNumberFormat();

// The conversion behind it: separators as the locale encodes them (UTF-8
// when utf8 is set, else taken as single bytes), grouping as localeconv()
// gives it. A locale that does not group gets no thousands separator; a
// space separator windows-1252 cannot hold (such as U+202F) becomes the
// no-break space.
TNumberFormat NumberFormatFrom(std::string_view decimalPoint, std::string_view thousandsSep,
                               std::string_view grouping, bool utf8);

} // namespace talvoran::cli
