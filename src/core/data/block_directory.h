// The saved game's header and block directory: reading the header, checking
// that the directory and each block lie within what the file can hold, and
// finding a block by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "containers.h"
#include "records.h"

namespace talvoran {

struct TFileHeader {
  bool Compressed = false;     // the format word is 4: blocks are run-length encoded
  std::int32_t EntryCount = 0; // directory entries directly after the header
};

// The header from the file's first bytes (all of them when the file is
// shorter). Throws TLoadError when they are fewer than the header's size.
TFileHeader ReadFileHeader(std::span<const std::byte> file);

// Throws TLoadError unless 0 <= count and all count entries lie in the file.
void CheckDirectoryFits(std::int32_t count, std::size_t fileSize);

// The first entry whose name equals name exactly (case distinguished).
// Throws TLoadError ("block \"club.dat\" not found") when there is none.
const TBlockRecord &FindBlock(const TBlocks &blocks, std::string_view name);

// Throws TLoadError when the block's offset or size is negative, its offset
// lies past the end of the file, or its size is more than the file can hold:
// the bytes from the offset to the end when stored plainly, 63.5 times that
// when encoded (a two-byte run yields at most 127 bytes).
void CheckBlockFits(const TBlockRecord &block, std::size_t fileSize, bool compressed);

// The most decoded bytes count encoded bytes can yield.
constexpr std::int64_t MaxDecodedSize(std::int64_t encoded) {
  return encoded * 127 / 2;
}

// The blocks of a file are separate stretches of it, so together they hold no
// more than the whole file can: its size when stored plainly, 63.5 times that
// when encoded. TBlockBudget charges each block a load reads against that
// total, so that a directory whose entries all claim the same stretch cannot
// make one small file decode (and allocate) many times over.
class TBlockBudget {
public:
  TBlockBudget(std::size_t fileSize, bool compressed);
  // Throws TLoadError when the block's Size is more than what is left; call
  // after CheckBlockFits.
  void Take(const TBlockRecord &block);

private:
  std::int64_t FileSize;
  std::int64_t Capacity;
  std::int64_t Taken = 0;
};

} // namespace talvoran
