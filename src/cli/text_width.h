// The width of a UTF-8 text on the terminal: widths count characters (code
// points), not bytes, so a name with accents lines up.
#pragma once

#include <cstddef>
#include <string_view>

namespace talvoran::cli {

std::size_t DisplayWidth(std::string_view utf8);

} // namespace talvoran::cli
