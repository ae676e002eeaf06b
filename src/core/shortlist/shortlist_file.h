// A shortlist as a JSON file, one list per file, hand-editable:
//   {
//     "name": "Summer targets",
//     "entries": [
//       {"id": 40213, "born": {"year": 1985, "day": 40, "leap-year": 0},
//        "name": "Berg, Ole", "note": "quick, left foot",
//        "added": {"year": 2004, "day": 250, "leap-year": 1}}
//     ]
//   }
// A date is the save's own: the day of the year from 0 (0..365), the year
// and the leap-year flag (optional, 0 when left out). In an entry "id" and
// "born" are needed; "name", "note" (UTF-8) and "added" may be left out.
// ShortlistJson writes every key, one entry per line.
//
// ParseShortlist and ReadShortlist refuse a bad file with one line naming
// the file, the place and the fault ("a.json: /entries/2/born/day: expected
// a whole number within 0..365"; "a.json: line 4, column 7: a colon was
// expected"): a key the format does not know, a person listed twice.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "shortlist.h"
#include "userfiles/user_file_error.h"

namespace talvoran {

// Files above this size are refused unread, and a list is not written
// beyond it (a few thousand players take a few hundred KiB).
inline constexpr std::size_t MaxShortlistFileBytes = 32 * 1024 * 1024;

// source is the file the errors name.
TUserFileResult<TShortlist> ParseShortlist(std::string_view json, std::string source);
// Also refuses a file that cannot be read or is too large.
TUserFileResult<TShortlist> ReadShortlist(const std::filesystem::path &path);

// The list as UTF-8 JSON text ending with a newline.
std::string ShortlistJson(const TShortlist &list);

} // namespace talvoran
