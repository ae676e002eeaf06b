// TAnsiCodec: converts the saved game's single-byte texts (windows-1252) to
// QString for showing and typed QString text back to bytes for comparing with
// them. The converters are set up once per codec, because the result list
// converts a cell text for every cell it paints.
#pragma once

#include <QStringDecoder>
#include <QStringEncoder>

#include <string>
#include <string_view>

#include "text/number_format.h"

class QLocale;

namespace talvoran {

class TAnsiCodec {
public:
  TAnsiCodec();

  QString ToQString(std::string_view bytes) const;
  // Characters windows-1252 cannot hold become '?'.
  std::string FromQString(const QString &text) const;

private:
  mutable QStringDecoder Decoder;
  mutable QStringEncoder Encoder;
};

// The locale's decimal and thousands separators as windows-1252 texts; a
// separator the code page cannot hold falls back to the default one.
TNumberFormat NumberFormatFromLocale(const QLocale &locale);

} // namespace talvoran
