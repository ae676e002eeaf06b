#include "ansi_codec.h"

#include <QLocale>

namespace talvoran {

namespace {
constexpr auto CodePage = "windows-1252";
constexpr auto Flags = QStringConverter::Flag::Stateless;
} // namespace

TAnsiCodec::TAnsiCodec() : Decoder(CodePage, Flags), Encoder(CodePage, Flags) {}

QString TAnsiCodec::ToQString(std::string_view bytes) const {
  if (!Decoder.isValid())
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  return Decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string TAnsiCodec::FromQString(const QString &text) const {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  // One character at a time, so that a character the code page lacks turns
  // into exactly one '?' whatever the converter's own substitute is.
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      bytes.push_back(static_cast<char>(c.unicode()));
      continue;
    }
    const QByteArray one =
        Encoder.isValid() ? QByteArray(Encoder.encode(QStringView(&c, 1))) : QByteArray();
    const bool mapped = Encoder.isValid() && !Encoder.hasError() && one.size() == 1 &&
                        one[0] != '?' && one[0] != '\x1a';
    Encoder.resetState();
    bytes.push_back(mapped ? one[0] : '?');
  }
  return bytes;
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
