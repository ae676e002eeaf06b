// TAnsiCodec: converts the saved game's single-byte texts (windows-1252) to
// QString for showing and typed QString text back to bytes for comparing with
// them, through the core's code page table (text/ansi.h), so the windows and
// the command-line tool read every byte alike.
#pragma once

#include <QString>

#include <string>
#include <string_view>

#include "text/number_format.h"

class QLocale;

namespace talvoran {

class TAnsiCodec {
public:
  QString ToQString(std::string_view bytes) const;
  // Characters windows-1252 cannot hold become '?'.
  std::string FromQString(const QString &text) const;
};

// The locale's decimal and thousands separators as windows-1252 texts; a
// separator the code page cannot hold falls back to the default one.
TNumberFormat NumberFormatFromLocale(const QLocale &locale);

} // namespace talvoran
