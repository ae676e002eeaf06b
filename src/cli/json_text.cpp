/*
 * Builds a quoted JSON literal in one pass over the bytes of a UTF-8 text, copying multi-byte
 * characters unchanged.
 */
#include "json_text.h"

#include <array>

namespace talvoran::cli {

std::string JsonString(std::string_view utf8) {
  std::string json = "\"";
  for (const char c : utf8) {
    switch (c) {
    case '"':
      json += "\\\"";
      break;
    case '\\':
      json += "\\\\";
      break;
    case '\r':
      json += "\\r";
      break;
    case '\n':
      json += "\\n";
      break;
    case '\t':
      json += "\\t";
      break;
    default:
      if (static_cast<unsigned char>(c) < 0x20) {
        constexpr std::array<char, 16> hex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                              '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
        json += "\\u00";
        json += hex[static_cast<unsigned char>(c) >> 4];
        json += hex[static_cast<unsigned char>(c) & 0xF];
      } else {
        json += c;
      }
    }
  }
  return json + "\"";
}

} // namespace talvoran::cli
