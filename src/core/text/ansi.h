// Single-byte (windows-1252) text helpers: the file's texts stay bytes in the
// core; these convert at the edges (the CLI's UTF-8 terminal) and compare the
// way the result list does.
#pragma once

#include <string>
#include <string_view>

namespace talvoran {

// Every byte is one character (the five bytes windows-1252 leaves undefined
// keep their own code point), so the UTF-8 text has as many characters as
// the text has bytes.
std::string Windows1252ToUtf8(std::string_view text);
// The same appended to out.
void AppendWindows1252AsUtf8(std::string_view text, std::string &out);
// Characters windows-1252 cannot hold become '?'; invalid UTF-8 bytes too.
std::string Utf8ToWindows1252(std::string_view text);

// ASCII case, the program's only kind: A-Z and a-z change, every other byte
// (accented letters included) stays as it is.
constexpr char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
std::string LowerAscii(std::string_view text);
std::string UpperAscii(std::string_view text);
// Byte-wise comparison after mapping a-z to A-Z only; a prefix sorts first.
// Negative, zero or positive like strcmp.
int CompareTextAsciiCI(std::string_view a, std::string_view b);

} // namespace talvoran
