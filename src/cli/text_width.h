// Padding UTF-8 texts for aligned terminal output: widths count characters
// (code points), not bytes, so a name with accents lines up.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace talvoran::cli {

std::size_t DisplayWidth(std::string_view utf8);
std::string PadRight(std::string_view utf8, std::size_t width);
std::string PadLeft(std::string_view utf8, std::size_t width);

} // namespace talvoran::cli
