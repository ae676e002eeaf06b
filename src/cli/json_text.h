// JSON string literals for the --json outputs. The input is UTF-8 (texts of
// the file are converted with Windows1252ToUtf8 first); quotes, backslashes
// and control characters are escaped, so "\r\n" inside a text comes out as
// the six characters \r\n.
#pragma once

#include <string>
#include <string_view>

namespace talvoran::cli {

std::string JsonString(std::string_view utf8);

} // namespace talvoran::cli
