// The program's own fixed texts that the core hands over (control names,
// column and field captions) are plain ASCII; this makes them QStrings.
// Texts from a saved game are windows-1252 and go through TAnsiCodec instead.
#pragma once

#include <QString>

#include <string_view>

namespace talvoran {

inline QString AsciiText(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace talvoran
