// Paths as UTF-8 text. Every path the program takes from or shows to a user
// (arguments, messages) is UTF-8, and std::filesystem::path holds it in the
// system's own form: bytes on POSIX, UTF-16 on Windows. A narrow string must
// not become a path directly, since on Windows that conversion goes through
// the ANSI code page, which has no "Ž" and reads the two bytes of a UTF-8 "ä"
// as two other letters.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace talvoran {

// Throws std::system_error when utf8 is not UTF-8 on a system that must
// convert it (Windows); elsewhere the bytes pass through.
std::filesystem::path PathFromUtf8(std::string_view utf8);

std::string PathToUtf8(const std::filesystem::path &path);

} // namespace talvoran
