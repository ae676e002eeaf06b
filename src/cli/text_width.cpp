#include "text_width.h"

namespace talvoran::cli {

std::size_t DisplayWidth(std::string_view utf8) {
  std::size_t width = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) // not a continuation byte
      ++width;
  return width;
}

} // namespace talvoran::cli
