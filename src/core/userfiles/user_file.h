// Reading one of the user's own files whole, through the platform layer (a
// Windows name beyond the ANSI code page opens only by its wide form). A file
// larger than the kind of file can be is refused unread: a user's file takes
// a few KiB, and a wrong file chosen by mistake can be huge.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "user_file_error.h"

namespace talvoran {

// The file's bytes, or why not: "cannot be read: <system's reason>" or
// "larger than 256 KiB, not <kind>" (kind: "a search preset"). Errors name
// the file by its UTF-8 path.
TUserFileResult<std::string> ReadUserFile(const std::filesystem::path &path, std::size_t maxBytes,
                                          std::string_view kind);

// A file size as those errors give it: "1 MiB", "256 KiB", "300 bytes".
std::string SizeText(std::size_t bytes);

} // namespace talvoran
