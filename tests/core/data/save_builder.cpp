/*
 * Builds save files in memory for tests. TRecordBytes writes numbers low byte first into a record
 * of fixed size, and functions such as ClubBytes use it to make whole records. TSaveBuilder keeps
 * named blocks in order, starting with a set of mostly empty ones that callers fill, replace,
 * rename or drop. Build then lays out header, directory and block data, run-length encoded if
 * asked. PatchI32 and ReadI32 work on the finished bytes.
 */
#include "save_builder.h"

#include <algorithm>
#include <stdexcept>

#include <unistd.h>

namespace talvoran::test {

std::vector<std::byte> AsBytes(std::span<const std::uint8_t> bytes) {
  std::vector<std::byte> out(bytes.size());
  std::transform(bytes.begin(), bytes.end(), out.begin(),
                 [](std::uint8_t b) { return std::byte{b}; });
  return out;
}

// A run becomes 128 plus its length, then the value; a lone byte up to 128 stands for itself. So 5
// 5 5 9 gives 131 5 9, while a lone 200 gives 129 200, as it would otherwise read as a run length.
// With singleRuns each byte is a run of one, which doubles the size.
TBytes Encode(std::span<const std::uint8_t> plain, bool singleRuns) {
  TBytes out;
  for (std::size_t i = 0; i < plain.size();) {
    std::size_t run = 1;
    // The cap of 127 keeps 128 + run within one byte; longer runs are split.
    while (!singleRuns && run < 127 && i + run < plain.size() && plain[i + run] == plain[i])
      ++run;
    if (run == 1 && plain[i] <= 128 && !singleRuns) {
      out.push_back(plain[i]);
    } else {
      out.push_back(static_cast<std::uint8_t>(128 + run));
      out.push_back(plain[i]);
    }
    i += run;
  }
  return out;
}

TRecordBytes &TRecordBytes::U8(std::size_t offset, std::uint8_t value) {
  // The wider writers all end up here, so at() makes each of them throw rather than write outside
  // the record.
  Bytes.at(offset) = value;
  return *this;
}

TRecordBytes &TRecordBytes::U16(std::size_t offset, std::uint16_t value) {
  U8(offset, static_cast<std::uint8_t>(value));
  return U8(offset + 1, static_cast<std::uint8_t>(value >> 8));
}

TRecordBytes &TRecordBytes::I32(std::size_t offset, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i)
    U8(offset + i, static_cast<std::uint8_t>(u >> (8 * i)));
  return *this;
}

TRecordBytes &TRecordBytes::Text(std::size_t offset, std::string_view text) {
  // No NUL is added: a text as long as its field stays unterminated, and bytes after a shorter one
  // keep what they had.
  for (std::size_t i = 0; i < text.size(); ++i)
    U8(offset + i, static_cast<std::uint8_t>(text[i]));
  return *this;
}

TRecordBytes &TRecordBytes::Date(std::size_t offset, TGameDate date) {
  U16(offset, date.Day);
  U16(offset + 2, date.Year);
  return I32(offset + 4, date.LeapYear);
}

TRecordBytes &TRecordBytes::NoLinks(std::size_t offset, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    I32(offset + 4 * i, -1);
  return *this;
}

TRecordBytes NationBytes(std::string_view shortName) {
  return std::move(TRecordBytes(290).Text(56, shortName).NoLinks(272, 3));
}

TRecordBytes DivisionBytes(std::string_view name) {
  return std::move(TRecordBytes(107).Text(4, name).NoLinks(93));
}

TRecordBytes ClubBytes(std::string_view shortName) {
  TRecordBytes r(581);
  r.Text(56, shortName).NoLinks(83, 3).NoLinks(96).NoLinks(155, 65).NoLinks(415, 15);
  return std::move(r.NoLinks(480, 20));
}

TRecordBytes NameBytes(std::string_view text, std::int32_t id) {
  return std::move(TRecordBytes(60).Text(0, text).I32(51, id).NoLinks(55));
}

TRecordBytes PlayerBytes(std::uint16_t currentAbility) {
  return std::move(TRecordBytes(70).U16(5, currentAbility));
}

TRecordBytes StaffBytes(std::int32_t id) {
  TRecordBytes r(110);
  r.I32(0, id).NoLinks(4, 3).NoLinks(26, 2).NoLinks(36).NoLinks(57);
  return std::move(r.NoLinks(97).NoLinks(105));
}

TRecordBytes ContractBytes(std::int32_t staff, std::int32_t club) {
  return std::move(TRecordBytes(80).I32(0, staff).I32(4, club).NoLinks(74));
}

// The last entry carries count at its byte 17, earlier ones 1000 + i. For 2 entries and count 7
// the header has 50 bytes, with 1000 at 25 and 7 at 46. Without entries count is not written, so
// Contracts passes its number as b.
TBytes ContractHeader(std::int32_t entries, std::int32_t b, std::int32_t count) {
  TRecordBytes header(8 + 21 * static_cast<std::size_t>(std::max(entries, 0)));
  header.I32(0, entries).I32(4, b);
  for (std::int32_t i = 0; i < entries; ++i)
    header.I32(8 + 21 * static_cast<std::size_t>(i) + 17, i + 1 == entries ? count : 1000 + i);
  return header.Bytes;
}

TSaveBuilder::TSaveBuilder() {
  Set("general.dat", TRecordBytes(3952).Date(3944, DefaultDate).Bytes);
  for (const char *name :
       {"nation.dat", "club_comp.dat", "club.dat", "first_names.dat", "second_names.dat",
        "common_names.dat", "player.dat", "nonplayer.dat", "staff.dat"})
    Set(name, {});
  Set("contract.dat", ContractHeader(0, 0));
}

TSaveBuilder &TSaveBuilder::Add(std::string_view block, const std::vector<TRecordBytes> &records) {
  TBytes &bytes = Blocks.at(IndexOf(block)).second;
  for (const TRecordBytes &r : records)
    bytes.insert(bytes.end(), r.Bytes.begin(), r.Bytes.end());
  return *this;
}

// Set replaces the whole block, so a second call drops the records of the first, unlike Add.
TSaveBuilder &TSaveBuilder::Contracts(const std::vector<TRecordBytes> &records) {
  Set("contract.dat", ContractHeader(0, static_cast<std::int32_t>(records.size())));
  return Add("contract.dat", records);
}

// A replaced block keeps its place in the order; an unknown name goes to the end.
TSaveBuilder &TSaveBuilder::Set(std::string_view block, TBytes bytes) {
  for (auto &[name, data] : Blocks)
    if (name == block) {
      data = std::move(bytes);
      return *this;
    }
  return Append(block, std::move(bytes));
}

// Accepts a name that is already there; lookups by name then reach only the first block so called.
TSaveBuilder &TSaveBuilder::Append(std::string_view block, TBytes bytes) {
  Blocks.emplace_back(std::string(block), std::move(bytes));
  return *this;
}

TSaveBuilder &TSaveBuilder::Remove(std::string_view block) {
  Blocks.erase(Blocks.begin() + static_cast<std::ptrdiff_t>(IndexOf(block)));
  return *this;
}

TSaveBuilder &TSaveBuilder::Rename(std::string_view from, std::string_view to) {
  Blocks.at(IndexOf(from)).first = std::string(to);
  return *this;
}

std::size_t TSaveBuilder::IndexOf(std::string_view block) const {
  for (std::size_t i = 0; i < Blocks.size(); ++i)
    if (Blocks[i].first == block)
      return i;
  throw std::invalid_argument("no block " + std::string(block));
}

std::vector<std::byte> TSaveBuilder::Build(bool compressed) const {
  TRecordBytes file(EntryPosition(Blocks.size()));
  file.I32(0, compressed ? 4 : 1).I32(8, static_cast<std::int32_t>(Blocks.size()));
  for (std::size_t i = 0; i < Blocks.size(); ++i) {
    const auto &[name, data] = Blocks[i];
    const TBytes stored = compressed ? Encode(data) : data;
    // Taken before the data is appended, so it is where this block starts. The size after it is
    // that of the plain data, even when the stored bytes are encoded.
    file.I32(EntryPosition(i), static_cast<std::int32_t>(file.Bytes.size()));
    file.I32(EntryPosition(i) + 4, static_cast<std::int32_t>(data.size()));
    file.Text(EntryPosition(i) + 8, name.substr(0, 260));
    file.Bytes.insert(file.Bytes.end(), stored.begin(), stored.end());
  }
  return AsBytes(file.Bytes);
}

std::filesystem::path TempPath(std::string_view name) {
  return std::filesystem::temp_directory_path() /
         ("talvoran_" + std::to_string(::getpid()) + "_" + std::string(name));
}

void PatchI32(std::vector<std::byte> &file, std::size_t position, std::int32_t value) {
  for (std::size_t i = 0; i < 4; ++i)
    file.at(position + i) = std::byte(static_cast<std::uint32_t>(value) >> (8 * i));
}

// Does no bounds check, unlike PatchI32, so position + 4 must not exceed the file's size.
std::int32_t ReadI32(std::span<const std::byte> file, std::size_t position) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value |= std::to_integer<std::uint32_t>(file[position + i]) << (8 * i);
  return static_cast<std::int32_t>(value);
}

} // namespace talvoran::test
