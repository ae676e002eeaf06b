// Reading a scout list file (".pls") back: the program's own and the game's
// (scout_list_layout.h). What identifies a person is kept, his ID and date of
// birth, in the file's order; the name IDs are left, as they mean nothing in
// another save. Any title and owner are accepted, and either closing block,
// which need not even be there.
//
// A file is refused, with the reason and nothing read, when it does not begin
// with the format's header bytes ("not a scout list"), ends before its
// person count ("truncated"), gives a count outside 0..100,000 ("not a scout
// list") or one that the file has no room for ("the count is beyond the
// file"). The error names the file and, for a count, its byte offset:
//   "a.pls: byte 367: the count, 40, is beyond the file, which holds 2 players"
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"
#include "userfiles/user_file_error.h"

namespace talvoran {

struct TScoutListPerson {
  std::int32_t ID = 0;
  TGameDate DateOfBirth;
  bool operator==(const TScoutListPerson &other) const {
    return ID == other.ID && CompareDates(DateOfBirth, other.DateOfBirth) == 0 &&
           DateOfBirth.LeapYear == other.DateOfBirth.LeapYear;
  }
};

struct TScoutListFile {
  std::string Title; // windows-1252, up to its first NUL
  std::string Owner; // windows-1252, up to its first NUL
  std::vector<TScoutListPerson> Persons;
  bool Interested = false; // the closing block is there, in its "interested" variant
};

// Files above this size are refused unread: the largest list read back takes
// 4.3 MiB.
inline constexpr std::size_t MaxScoutListFileBytes = 8 * 1024 * 1024;

// bytes is the whole file; source is the name the errors give it.
TUserFileResult<TScoutListFile> ParseScoutList(std::string_view bytes, std::string source);
// Also refuses a file that cannot be read or is too large.
TUserFileResult<TScoutListFile> ReadScoutList(const std::filesystem::path &path);

} // namespace talvoran
