// Hand-made saved-game bytes for the data layer's tests: stored records filled
// field by field, a run-length encoder, and a builder that lays out the
// header, the directory and the blocks, plainly or encoded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/records.h"

namespace talvoran::test {

using TBytes = std::vector<std::uint8_t>;

std::vector<std::byte> AsBytes(std::span<const std::uint8_t> bytes);

// Run-length encodes plain bytes: runs of equal bytes and every byte above
// 128 become run tokens, the rest literals. With singleRuns every byte becomes
// a run of one (the densest input: two encoded bytes per decoded byte).
TBytes Encode(std::span<const std::uint8_t> plain, bool singleRuns = false);

// One stored record (or any byte area), written at explicit offsets.
class TRecordBytes {
public:
  explicit TRecordBytes(std::size_t size) : Bytes(size) {}

  TRecordBytes &U8(std::size_t offset, std::uint8_t value);
  TRecordBytes &U16(std::size_t offset, std::uint16_t value);
  TRecordBytes &I32(std::size_t offset, std::int32_t value);
  TRecordBytes &Text(std::size_t offset, std::string_view text);
  TRecordBytes &Date(std::size_t offset, TGameDate date);
  // Sets count int32 link indices from offset on to -1 (no target).
  TRecordBytes &NoLinks(std::size_t offset, std::size_t count = 1);

  TBytes Bytes;
};

// Stored records with every link field set to "no target" (-1), so that a
// test sets only the links it is about.
TRecordBytes NationBytes(std::string_view shortName);
TRecordBytes DivisionBytes(std::string_view name);
TRecordBytes ClubBytes(std::string_view shortName);
TRecordBytes NameBytes(std::string_view text, std::int32_t id = 0);
TRecordBytes PlayerBytes(std::uint16_t currentAbility);
TRecordBytes StaffBytes(std::int32_t id);
TRecordBytes ContractBytes(std::int32_t staff, std::int32_t club);

// "contract.dat" header: A = entries, B = b; the last entry holds count.
TBytes ContractHeader(std::int32_t entries, std::int32_t b, std::int32_t count = 0);

class TSaveBuilder {
public:
  static constexpr TGameDate DefaultDate{200, 2003, 0};

  // Every block the loader reads, empty except "general.dat" (which holds
  // DefaultDate) and "contract.dat" (a header saying no contracts).
  TSaveBuilder();

  // Appends the records to the named block's bytes.
  TSaveBuilder &Add(std::string_view block, const std::vector<TRecordBytes> &records);
  // "contract.dat" with a plain header (A = 0, B = the record count).
  TSaveBuilder &Contracts(const std::vector<TRecordBytes> &records);
  // Replaces the first block of that name, or appends one if there is none.
  TSaveBuilder &Set(std::string_view block, TBytes bytes);
  // Appends another block even when the name is taken.
  TSaveBuilder &Append(std::string_view block, TBytes bytes);
  TSaveBuilder &Remove(std::string_view block);
  TSaveBuilder &Rename(std::string_view from, std::string_view to);

  // Header, directory and blocks; the format word is 4 when encoded.
  std::vector<std::byte> Build(bool compressed) const;

  // Index of the first block of that name in the directory.
  std::size_t IndexOf(std::string_view block) const;
  // File position of a directory entry's Offset field (Size follows it).
  static std::size_t EntryPosition(std::size_t index) { return 12 + 268 * index; }

private:
  std::vector<std::pair<std::string, TBytes>> Blocks;
};

// A path in the temporary folder that no other test process uses at the
// same time (several builds may run their tests at once).
std::filesystem::path TempPath(std::string_view name);

// Overwrites an int32 in built file bytes.
void PatchI32(std::vector<std::byte> &file, std::size_t position, std::int32_t value);
std::int32_t ReadI32(std::span<const std::byte> file, std::size_t position);

} // namespace talvoran::test
