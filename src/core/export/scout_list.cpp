/*
 * Builds the file piece by piece in strings and hands them to the output in order: the head with
 * the person count, one record per person, the closing block. The Put functions append fields of a
 * fixed width, so the order of their calls is the file's layout, and a field added, dropped or
 * resized shifts everything behind it.
 */
#include "scout_list.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace talvoran {

namespace {

using namespace scoutlist;

constexpr std::string_view Title = "Talvoran Search";
constexpr std::string_view Owner = "Anonymous Owner";

constexpr std::int32_t MissingNameID = -1;

// Little-endian whatever the machine's byte order.
void PutLE(std::string &out, std::uint32_t value, int bytes) {
  // Lowest byte first: 0x0102 in two bytes becomes 02 01.
  for (int i = 0; i < bytes; ++i)
    out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
void PutInt32(std::string &out, std::int32_t value) {
  PutLE(out, static_cast<std::uint32_t>(value), 4);
}
void PutUInt16(std::string &out, std::uint16_t value) {
  PutLE(out, value, 2);
}

// The text must fit its field: with a longer one the unsigned difference would wrap to a huge
// fill.
void PutText(std::string &out, std::string_view text, std::size_t field) {
  out.append(text);
  out.append(field - text.size(), '\0');
}

std::int32_t NameID(const TNameRecord *name) {
  return name ? name->ID : MissingNameID;
}

std::string PersonRecord(const TStaffRecord &person) {
  std::string record;
  record.reserve(RecordSize);
  PutInt32(record, NameID(person.FirstName));
  PutInt32(record, NameID(person.SecondName));
  PutInt32(record, NameID(person.CommonName));
  PutInt32(record, person.ID);
  PutUInt16(record, person.DateOfBirth.Day);
  PutUInt16(record, person.DateOfBirth.Year);
  PutInt32(record, person.DateOfBirth.LeapYear);
  // The fields so far take 24 bytes; the padding and one last byte complete the record.
  record.append(RecordPadding, '\0');
  record.push_back('\xFF');
  return record;
}

} // namespace

void TScoutList::Write(TOutput &output, bool interested) const {
  std::string head;
  head.append(Header);
  PutText(head, Title, TitleField);
  PutText(head, Owner, OwnerField);
  head.append(BeforeCount);
  const std::vector<const TStaffRecord *> &persons = Contents->List();
  PutInt32(head, static_cast<std::int32_t>(persons.size()));
  output.Write(head);

  for (const TStaffRecord *person : persons)
    output.Write(PersonRecord(*person));

  // A copy is changed, so the constant block stays as it is for the next list.
  std::array<std::uint8_t, ClosingBlock.size()> closing = ClosingBlock;
  if (interested) {
    closing[InterestedOffset] = InterestedBytes[0];
    closing[InterestedOffset + 1] = InterestedBytes[1];
  }
  output.Write({reinterpret_cast<const char *>(closing.data()), closing.size()});
}

} // namespace talvoran
