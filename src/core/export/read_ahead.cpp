#include "read_ahead.h"

namespace talvoran {

namespace {

// Plain loads rather than prefetch hints, which gained less when measured.
// A record need not start a cache line: its last byte may lie on the next
// one.
template <typename TRecord> void Read(const TRecord *record) {
  if (!record)
    return;
  constexpr std::size_t Size = sizeof(TRecord) < 128 ? sizeof(TRecord) : 128;
  const volatile char *bytes = reinterpret_cast<const volatile char *>(record);
  for (std::size_t offset = 0; offset < Size; offset += 64)
    static_cast<void>(bytes[offset]);
  static_cast<void>(bytes[Size - 1]);
}

} // namespace

void ReadRecord(const TStaffRecord &person) {
  Read(&person);
}

void ReadLinks(const TStaffRecord &person) {
  Read(person.Player);
  Read(person.Contract);
  Read(person.Club);
  Read(person.FirstName);
  Read(person.SecondName);
  Read(person.CommonName);
}

} // namespace talvoran
