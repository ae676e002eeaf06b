/*
 * Turns the bytes of a scout list into its title, owner, persons and filter flag, or into a
 * failure that names the source and the reason. ParseScoutList checks the beginning, the size of
 * the fixed part, the count and the room for the records in that order, since each later read
 * relies on the checks before it. ReadScoutList loads the file up to a size limit and has its
 * bytes parsed.
 */
#include "scout_list_reader.h"

#include <algorithm>
#include <span>

#include "data/byte_reader.h"
#include "platform/utf8_path.h"
#include "scout_list_layout.h"
#include "userfiles/user_file.h"

namespace talvoran {

namespace {

using namespace scoutlist;

// The text ends at the first zero byte; without one, find gives npos and the whole field is taken.
std::string FieldText(std::string_view field) {
  return std::string(field.substr(0, field.find('\0')));
}

} // namespace

TUserFileResult<TScoutListFile> ParseScoutList(std::string_view bytes, std::string source) {
  // Moves source out, so it can serve one failure only; every call is returned at once.
  const auto failure = [&source](std::string where, std::string reason) {
    return TUserFileResult<TScoutListFile>::Failure(
        {std::move(source), 0, 0, std::move(where), std::move(reason)});
  };
  const std::string_view start = bytes.substr(0, Header.size());
  if (bytes.empty())
    return failure({}, "the file is empty, not a scout list");
  // Only the bytes present are compared, so a file cut off within the header is reported as
  // truncated, not as something else.
  if (start != Header.substr(0, start.size()))
    return failure({}, "not a scout list (it does not begin as one)");
  if (bytes.size() < RecordsOffset)
    return failure({}, "truncated: " + std::to_string(bytes.size()) + " bytes, fewer than the " +
                           std::to_string(RecordsOffset) + " before the first player");

  // The count lies within the size checked above and the records within the
  // room checked below: the reader's own checks never fail here.
  const TByteReader reader(std::as_bytes(std::span(bytes.data(), bytes.size())));
  const std::int32_t count = reader.I32(CountOffset);
  const std::string countPlace = "byte " + std::to_string(CountOffset);
  if (count < 0 || count > MaxPersons)
    return failure(countPlace, "the count, " + std::to_string(count) + ", is not within 0.." +
                                   std::to_string(MaxPersons) + ": not a scout list");
  // Whole records only: 100 bytes behind the offset hold two of 45. The size check above keeps the
  // subtraction from wrapping.
  const std::size_t room = (bytes.size() - RecordsOffset) / RecordSize;
  if (static_cast<std::size_t>(count) > room)
    return failure(countPlace, "the count, " + std::to_string(count) +
                                   ", is beyond the file, which holds " + std::to_string(room) +
                                   (room == 1 ? " player" : " players"));

  TScoutListFile list;
  list.Title = FieldText(bytes.substr(Header.size(), TitleField));
  list.Owner = FieldText(bytes.substr(Header.size() + TitleField, OwnerField));
  list.Persons.reserve(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
    const std::size_t at = RecordsOffset + i * RecordSize;
    // Of each record only the person's ID and date of birth are read; the name IDs are passed
    // over.
    list.Persons.push_back({reader.I32(at + PersonIDAt), reader.Date(at + DateOfBirthAt)});
  }
  const std::size_t closing = RecordsOffset + static_cast<std::size_t>(count) * RecordSize;
  // A file that ends before a full closing block is still accepted, and Interested then keeps its
  // initial value.
  if (bytes.size() >= closing + ClosingBlock.size()) {
    const std::string_view flag = bytes.substr(closing + InterestedOffset, InterestedBytes.size());
    // Compared as unsigned: where char is signed, a byte of 0x80 or more would be negative and
    // never match.
    list.Interested =
        std::equal(flag.begin(), flag.end(), InterestedBytes.begin(),
                   [](char a, std::uint8_t b) { return static_cast<unsigned char>(a) == b; });
  }
  return TUserFileResult<TScoutListFile>::Success(std::move(list));
}

TUserFileResult<TScoutListFile> ReadScoutList(const std::filesystem::path &path) {
  TUserFileResult<std::string> read = ReadUserFile(path, MaxScoutListFileBytes, "a scout list");
  if (!read.Ok())
    return TUserFileResult<TScoutListFile>::Failure(read.Error());
  return ParseScoutList(read.Value(), PathToUtf8(path));
}

} // namespace talvoran
