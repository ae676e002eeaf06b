#include "ansi.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace talvoran {

namespace {

// Code points of the bytes 0x80..0x9F. The five bytes windows-1252 leaves
// undefined keep their own value (as the C1 controls), so every byte has a
// code point and a round trip through UTF-8 loses nothing.
constexpr std::array<char32_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

char32_t CodePointOf(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? HighControls[byte - 0x80] : char32_t{byte};
}

void AppendUtf8(std::string &out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    // Every code point of the table lies below U+10000.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The windows-1252 byte for a code point, or '?' when it has none.
char ByteOf(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
    return static_cast<char>(cp);
  const auto *it = std::find(HighControls.begin(), HighControls.end(), cp);
  if (it != HighControls.end())
    return static_cast<char>(0x80 + (it - HighControls.begin()));
  return '?';
}

// Decodes one UTF-8 sequence at text[pos]. Returns the code point and the
// number of bytes it takes, or a length of 0 when the bytes there are not
// well-formed UTF-8 (overlong forms, surrogates and values past U+10FFFF
// included).
struct TDecoded {
  char32_t CodePoint;
  std::size_t Length;
};

TDecoded DecodeUtf8(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  std::size_t length = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  if (lead < 0x80)
    return {lead, 1};
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
    minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
    minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
    minimum = 0x10000;
  } else {
    return {0, 0};
  }
  if (text.size() - pos < length)
    return {0, 0};
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80)
      return {0, 0};
    cp = (cp << 6) | (next & 0x3F);
  }
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    return {0, 0};
  return {cp, length};
}

} // namespace

std::string Windows1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendWindows1252AsUtf8(text, out);
  return out;
}

void AppendWindows1252AsUtf8(std::string_view text, std::string &out) {
  for (const char c : text)
    AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
}

std::string Utf8ToWindows1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const auto [cp, length] = DecodeUtf8(text, pos);
    if (length == 0) {
      out += '?';
      ++pos;
    } else {
      out += ByteOf(cp);
      pos += length;
    }
  }
  return out;
}

int CompareTextAsciiCI(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const int ca = static_cast<unsigned char>(UpperAscii(a[i]));
    const int cb = static_cast<unsigned char>(UpperAscii(b[i]));
    if (ca != cb)
      return ca - cb;
  }
  if (a.size() == b.size())
    return 0;
  return a.size() < b.size() ? -1 : 1;
}

std::string LowerAscii(std::string_view text) {
  std::string out(text);
  for (char &c : out)
    c = LowerAscii(c);
  return out;
}

std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (char &c : out)
    c = UpperAscii(c);
  return out;
}

} // namespace talvoran
