#include "common/ansi_codec.h"

#include <QLocale>

#include <algorithm>

#include "text/ansi.h"

namespace talvoran {

QString TAnsiCodec::ToQString(std::string_view bytes) const {
  // Most texts are plain ASCII, which needs no table; the result list
  // converts a text for every cell it paints.
  if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; }))
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  return QString::fromStdString(Windows1252ToUtf8(bytes));
}

std::string TAnsiCodec::FromQString(const QString &text) const {
  return Utf8ToWindows1252(text.toStdString());
}

TNumberFormat NumberFormatFromLocale(const QLocale &locale) {
  const TAnsiCodec codec;
  TNumberFormat format;
  const auto convert = [&codec](QString separator, const std::string &fallback) {
    // Narrow and thin no-break spaces (used for grouping by several locales)
    // have no windows-1252 byte; the ordinary no-break space is the nearest.
    separator.replace(QChar(0x202F), QChar(0x00A0)).replace(QChar(0x2009), QChar(0x00A0));
    const std::string bytes = codec.FromQString(separator);
    return bytes.empty() || bytes.find('?') != std::string::npos ? fallback : bytes;
  };
  format.DecimalSeparator = convert(locale.decimalPoint(), format.DecimalSeparator);
  format.ThousandsSeparator = convert(locale.groupSeparator(), format.ThousandsSeparator);
  return format;
}

} // namespace talvoran
