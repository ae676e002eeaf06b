#include "json_stream.h"

#include <algorithm>

#include "json_output.h"
#include "text/ansi.h"

namespace talvoran::cli {

namespace {

// What a byte below 0x20, a quote or a backslash is written as; every other
// byte is written as it is.
std::string_view Escaped(unsigned char byte, char (&hex)[7]) {
  switch (byte) {
  case '\b':
    return "\\b";
  case '\t':
    return "\\t";
  case '\n':
    return "\\n";
  case '\f':
    return "\\f";
  case '\r':
    return "\\r";
  case '"':
    return "\\\"";
  case '\\':
    return "\\\\";
  default:
    break;
  }
  static constexpr char Digits[] = "0123456789abcdef";
  hex[0] = '\\';
  hex[1] = 'u';
  hex[2] = '0';
  hex[3] = '0';
  hex[4] = Digits[byte >> 4];
  hex[5] = Digits[byte & 0xF];
  hex[6] = '\0';
  return {hex, 6};
}

bool NeedsEscape(unsigned char byte) {
  return byte < 0x20 || byte == '"' || byte == '\\';
}

} // namespace

void WriteJsonString(TOutputBuffer &out, std::string_view utf8) {
  out.Write('"');
  std::size_t plain = 0; // start of the bytes not yet written
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (!NeedsEscape(byte))
      continue;
    out.Write(utf8.substr(plain, i - plain));
    char hex[7];
    out.Write(Escaped(byte, hex));
    plain = i + 1;
  }
  out.Write(utf8.substr(plain));
  out.Write('"');
}

void WriteJsonString1252(TOutputBuffer &out, std::string_view text, std::string &scratch) {
  // Most cells are plain ASCII with nothing to escape: the same bytes in
  // both encodings.
  if (std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x80 && !NeedsEscape(byte);
      })) {
    out.Write('"');
    out.Write(text);
    out.Write('"');
    return;
  }
  scratch.clear();
  AppendWindows1252AsUtf8(text, scratch);
  WriteJsonString(out, scratch);
}

void WriteJsonKey(TOutputBuffer &out, std::string_view utf8) {
  WriteJsonString(out, utf8);
  out.Write(':');
}

void WriteJsonNumber(TOutputBuffer &out, double value) {
  // nlohmann's own layout of a double (its digits, ".0", exponents) rather
  // than a copy of its rules.
  out.Write(TJson(value).dump());
}

TJsonRows::TJsonRows(TOutputBuffer &out) : Out(out) {
  Out.Write('[');
}

void TJsonRows::NextRow() {
  Out.Write(Empty ? "\n" : ",\n");
  Empty = false;
}

void TJsonRows::Close() {
  Out.Write(Empty ? "]" : "\n]");
}

} // namespace talvoran::cli
