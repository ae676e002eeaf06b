// Single-byte (windows-1252) text helpers: the file's texts stay bytes in the
// core; these convert at the edges (the CLI's UTF-8 terminal) and compare the
// way the result list does.
#pragma once

#include <string>
#include <string_view>

namespace talvoran {

std::string Windows1252ToUtf8(std::string_view text);
// Characters windows-1252 cannot hold become '?'; invalid UTF-8 bytes too.
std::string Utf8ToWindows1252(std::string_view text);

// Byte-wise comparison after mapping a-z to A-Z only; a prefix sorts first.
// Negative, zero or positive like strcmp.
int CompareTextAsciiCI(std::string_view a, std::string_view b);
// Maps A-Z to a-z and leaves every other byte unchanged.
std::string LowerAscii(std::string_view text);

} // namespace talvoran
