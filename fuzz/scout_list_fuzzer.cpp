// Fuzzes reading a scout list file back, as Open Scout List, search
// --scout-list and shortlist import do: any bytes are either read or refused
// with a one-line reason, never a crash or an allocation beyond the file. A
// list that was read must hold what the file says: as many persons as its
// count, each with the ID and date of birth at his record's place, and the
// file must be long enough for them all.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "export/scout_list_layout.h"
#include "export/scout_list_reader.h"

namespace {

using namespace talvoran;

void Expect(bool condition, const char *what) {
  if (!condition) {
    std::fprintf(stderr, "scout list fuzzer: %s\n", what);
    std::abort();
  }
}

std::uint32_t At(std::string_view bytes, std::size_t offset, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < width; ++i)
    value |= std::uint32_t{static_cast<unsigned char>(bytes[offset + i])} << (8 * i);
  return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char *>(data), size);
  const auto read = ParseScoutList(bytes, "fuzz.pls");
  if (!read.Ok()) {
    const std::string text = read.Error().Text();
    Expect(!read.Error().Reason.empty(), "a refusal without a reason");
    Expect(text.find('\n') == std::string::npos, "a reason of more than one line");
    return 0;
  }
  const TScoutListFile &list = read.Value();
  const std::size_t count = list.Persons.size();
  Expect(bytes.substr(0, scoutlist::Header.size()) == scoutlist::Header, "read without the header");
  Expect(count <= static_cast<std::size_t>(scoutlist::MaxPersons), "more persons than allowed");
  Expect(At(bytes, scoutlist::CountOffset, 4) == count, "persons other than the count");
  Expect(size >= scoutlist::RecordsOffset + count * scoutlist::RecordSize,
         "records beyond the file");
  Expect(list.Title.size() <= scoutlist::TitleField && list.Owner.size() <= scoutlist::OwnerField,
         "a text longer than its field");
  Expect(list.Title.find('\0') == std::string::npos && list.Owner.find('\0') == std::string::npos,
         "a text holding its end");
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = scoutlist::RecordsOffset + i * scoutlist::RecordSize;
    const TScoutListPerson &person = list.Persons[i];
    Expect(static_cast<std::uint32_t>(person.ID) == At(bytes, at + scoutlist::PersonIDAt, 4),
           "an ID from the wrong place");
    Expect(person.DateOfBirth.Day == At(bytes, at + scoutlist::DateOfBirthAt, 2) &&
               person.DateOfBirth.Year == At(bytes, at + scoutlist::DateOfBirthAt + 2, 2),
           "a date of birth from the wrong place");
  }
  const std::size_t closing = scoutlist::RecordsOffset + count * scoutlist::RecordSize;
  Expect(!list.Interested || size >= closing + scoutlist::ClosingBlock.size(),
         "interested without a closing block");
  return 0;
}
