/*
 * Checks the sizes and offsets a saved game states about itself against the real file size, and
 * throws TLoadError with the figures when they cannot be true. CheckBlockFits judges one block
 * alone, while TBlockBudget adds up the blocks taken, since blocks that each fit may together
 * claim more than the file can hold.
 */
#include "block_directory.h"

#include <string>

#include "byte_reader.h"
#include "format.h"
#include "load_error.h"

namespace talvoran {

namespace {

std::string Quoted(std::string_view name) {
  return "\"" + std::string(name) + "\"";
}

} // namespace

TFileHeader ReadFileHeader(std::span<const std::byte> file) {
  if (file.size() < format::HeaderSize)
    throw TLoadError("the file is shorter than its header (" + std::to_string(file.size()) +
                     " bytes)");
  // The reader gets only the header bytes, which the check above has shown to be there.
  const TByteReader r(file.first(format::HeaderSize));
  return {r.I32(0) == format::CompressedFormatWord, r.I32(8)};
}

void CheckDirectoryFits(std::int32_t count, std::size_t fileSize) {
  if (count < 0)
    throw TLoadError("negative directory entry count " + std::to_string(count));
  // The count is widened before the multiplication, so a huge count cannot wrap round to a small
  // size.
  const std::int64_t needed = format::HeaderSize + std::int64_t{count} * format::DirectoryEntrySize;
  if (needed > static_cast<std::int64_t>(fileSize))
    throw TLoadError("the file is shorter than its directory of " + std::to_string(count) +
                     " entries (" + std::to_string(fileSize) + " bytes)");
}

// The first block of that name wins, and the result refers into blocks.
const TBlockRecord &FindBlock(const TBlocks &blocks, std::string_view name) {
  for (const TBlockRecord &block : blocks)
    if (block.Name.View() == name)
      return block;
  throw TLoadError("block " + Quoted(name) + " not found");
}

void CheckBlockFits(const TBlockRecord &block, std::size_t fileSize, bool compressed) {
  const std::string name = Quoted(block.Name.View());
  const auto size = static_cast<std::int64_t>(fileSize);
  // An offset equal to the file size passes, which leaves room only for an empty block at the end.
  if (block.Offset < 0 || block.Offset > size)
    throw TLoadError("block " + name + " starts at " + std::to_string(block.Offset) +
                     ", outside the file (" + std::to_string(fileSize) + " bytes)");
  if (block.Size < 0)
    throw TLoadError("block " + name + " has a negative size " + std::to_string(block.Size));
  const std::int64_t rest = size - block.Offset;
  // In an uncompressed file of 1000 bytes, a block at 900 may hold 100 bytes but not 101. In a
  // compressed one the limit is what the remaining bytes could decode to at most.
  const std::int64_t capacity = compressed ? MaxDecodedSize(rest) : rest;
  if (block.Size > capacity)
    throw TLoadError("block " + name + " of " + std::to_string(block.Size) +
                     " bytes does not fit in the " + std::to_string(rest) +
                     " bytes after its offset " + std::to_string(block.Offset));
}

TBlockBudget::TBlockBudget(std::size_t fileSize, bool compressed)
    : FileSize(static_cast<std::int64_t>(fileSize)),
      Capacity(compressed ? MaxDecodedSize(FileSize) : FileSize) {}

// Expects a size that CheckBlockFits has passed, as a negative one would give budget back. With a
// capacity of 1000 and 700 taken, 300 fits and 301 throws, leaving Taken unchanged.
void TBlockBudget::Take(const TBlockRecord &block) {
  if (block.Size > Capacity - Taken)
    throw TLoadError("block " + Quoted(block.Name.View()) + " of " + std::to_string(block.Size) +
                     " bytes and the blocks read before it, " + std::to_string(Taken) +
                     " bytes, hold more than the " + std::to_string(FileSize) + "-byte file can (" +
                     std::to_string(Capacity) + " bytes)");
  Taken += block.Size;
}

} // namespace talvoran
