/*
 * Finds the saved game, loads it and replays record-sized reads over its raw bytes to count what
 * they decode. The loaded database supplies the block directory, whose offsets are then sought in
 * those bytes, so both must come from the same file. A failed read or load ends in an exception,
 * so no caller gets a partial sample.
 */
#include "sample_file.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/block_directory.h"
#include "data/compressed_stream.h"
#include "data/format.h"

namespace talvoran::bench {

namespace {

// Little-endian: starting at the highest byte, 15 00 00 00 in hex gives 21. The shifts are done
// unsigned so that a set top bit cannot overflow.
std::int32_t Int32At(const std::byte *bytes) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = (value << 8) | static_cast<std::uint32_t>(bytes[i]);
  return static_cast<std::int32_t>(value);
}

// Reads count records of size bytes each into one record buffer.
std::size_t ReadRecords(TXelCompressedFileStream &stream, std::int32_t size, std::int32_t count,
                        std::byte *buffer) {
  // Each record overwrites the one before, so buffer needs room for just one and ends up holding
  // the last. A negative result from Read adds nothing.
  std::size_t total = 0;
  for (std::int32_t i = 0; i < count; ++i)
    total += static_cast<std::size_t>(std::max(stream.Read(buffer, size), 0));
  return total;
}

struct TRecordBlock {
  std::string_view Name;
  std::int32_t RecordSize;
};

// Blocks that are plain runs of equal records; the general and contract blocks have their own
// layout and are read separately.
constexpr std::array<TRecordBlock, 9> RecordBlocks{{
    {format::NationBlock, format::NationSize},
    {format::DivisionBlock, format::DivisionSize},
    {format::ClubBlock, format::ClubSize},
    {format::FirstNameBlock, format::NameSize},
    {format::SecondNameBlock, format::NameSize},
    {format::CommonNameBlock, format::NameSize},
    {format::PlayerBlock, format::PlayerSize},
    {format::NonPlayerBlock, format::NonPlayerSize},
    {format::StaffBlock, format::StaffSize},
}};

} // namespace

std::filesystem::path SamplePath() {
  if (const char *path = std::getenv("TALVORAN_SAMPLE"); path && *path)
    return path;
  return TALVORAN_DEFAULT_SAMPLE;
}

std::size_t DecodeLoaderBlocks(std::span<const std::byte> file, const TBlocks &blocks) {
  TXelCompressedFileStream stream(file, ReadFileHeader(file).Compressed);
  std::array<std::byte, format::GeneralDateOffset> buffer;
  std::size_t total = 0;

  stream.Seek(FindBlock(blocks, format::GeneralBlock).Offset, 0);
  total += ReadRecords(stream, format::GeneralDateOffset, 1, buffer.data());
  // No seek in between: the date is read from where the previous read stopped.
  total += ReadRecords(stream, format::GameDateSize, 1, buffer.data());

  for (const TRecordBlock &block : RecordBlocks) {
    const TBlockRecord &entry = FindBlock(blocks, block.Name);
    stream.Seek(entry.Offset, 0);
    // The division drops an incomplete record at the end of a block.
    total += ReadRecords(stream, block.RecordSize, entry.Size / block.RecordSize, buffer.data());
  }

  // Contracts: a header of A entries of 21 bytes before the records.
  stream.Seek(FindBlock(blocks, format::ContractBlock).Offset, 0);
  total += ReadRecords(stream, 8, 1, buffer.data());
  const std::int32_t entries = Int32At(buffer.data());
  // Taken before the loop, which overwrites the buffer.
  std::int32_t count = Int32At(buffer.data() + 4);
  for (std::int32_t i = 0; i < entries; ++i)
    total += ReadRecords(stream, format::ContractHeaderEntrySize, 1, buffer.data());
  // The buffer now holds the last header entry, and its bytes 17 to 20 replace the count read
  // above.
  if (entries > 0)
    count = Int32At(buffer.data() + 17);
  total += ReadRecords(stream, format::ContractSize, count, buffer.data());
  return total;
}

void ResetScoutRatings(TRatingStore &store) {
  store.SetProfile(store.Profile());
}

namespace {

std::vector<std::byte> ReadBytes(const std::filesystem::path &path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<std::byte> bytes(file ? static_cast<std::size_t>(std::filesystem::file_size(path))
                                    : 0);
  // A file that did not open fails here too, while an empty one passes and gives no bytes.
  if (!file.read(reinterpret_cast<char *>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size())))
    throw std::runtime_error("cannot read " + path.string());
  return bytes;
}

void Load(TXelDatabase &database, const std::filesystem::path &path) {
  if (!database.Load(path))
    throw std::runtime_error("cannot load " + path.string() + ": " + database.ErrorReason());
}

} // namespace

std::size_t DecodedBytesOf(const std::filesystem::path &path) {
  const std::vector<std::byte> bytes = ReadBytes(path);
  TXelDatabase database;
  Load(database, path);
  return DecodeLoaderBlocks(bytes, database.Blocks());
}

// Members initialise in declaration order, so Path is set before Bytes reads from it.
TBenchSample::TBenchSample() : Path(SamplePath()), Bytes(ReadBytes(Path)) {
  Load(Database, Path);
  DecodedBytes = DecodeLoaderBlocks(Bytes, Database.Blocks());
}

} // namespace talvoran::bench
