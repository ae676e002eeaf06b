/*
 * Turns the separators localeconv() reports into a TNumberFormat: LocaleNumberFormat reads the
 * locale, and NumberFormatFrom converts each separator to windows-1252 and decides whether
 * thousands are grouped.
 */
#include "locale_format.h"

#include <climits>
#include <clocale>
#include <string>

#include "platform/program.h"
#include "text/ansi.h"

namespace talvoran::cli {

namespace {

// Unicode's fixed-width and narrow spaces, which some locales group with.
bool IsUnicodeSpace(std::string_view utf8) {
  for (const char *space : {"\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
                            "\u2007", "\u2008", "\u2009", "\u200A", "\u202F", "\u205F"})
    if (utf8 == space)
      return true;
  return false;
}

std::string ToWindows1252(std::string_view text, bool utf8) {
  if (!utf8)
    return std::string(text);
  // Checked before the general conversion, since windows-1252 has none of these spaces: U+202F
  // comes out as the single byte A0.
  if (IsUnicodeSpace(text))
    return "\xA0";
  return Utf8ToWindows1252(text);
}

} // namespace

TNumberFormat NumberFormatFrom(std::string_view decimalPoint, std::string_view thousandsSep,
                               std::string_view grouping, bool utf8) {
  TNumberFormat format;
  format.DecimalSeparator = decimalPoint.empty() ? "." : ToWindows1252(decimalPoint, utf8);
  // localeconv() gives group sizes as char values: 3 groups by thousands, while an empty string, a
  // leading 0 or CHAR_MAX means no grouping, whatever separator is reported.
  const bool groups = !grouping.empty() && grouping.front() > 0 && grouping.front() != CHAR_MAX;
  format.ThousandsSeparator = groups ? ToWindows1252(thousandsSep, utf8) : std::string();
  return format;
}

TNumberFormat LocaleNumberFormat() {
  const std::lconv *conv = std::localeconv();
  return NumberFormatFrom(conv->decimal_point, conv->thousands_sep, conv->grouping,
                          platform::LocaleTextIsUtf8());
}

} // namespace talvoran::cli
