// Writes a TWorld as a saved game: the 12-byte header (format word 4 when the
// blocks are run-length encoded, another value when they are plain), the
// directory of 268-byte entries (Offset = position in the file as stored,
// Size = the block's decoded size) and the blocks: "general.dat" with the
// current date, every block the loader reads, and the world's extra blocks.
//
// The bytes a reader never looks at are filled with deterministic filler (as a
// real file has data there), so a reader that takes a field from the wrong
// offset reads nonsense rather than a lucky zero. The same world and options
// always give the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "sample/world.h"

namespace talvoran::sample {

struct TSaveOptions {
  bool Encoded = true;
  std::int32_t PlainFormatWord = 3; // header word of a plain file; anything but 4
  // A of the contract block header. 0: the record count is in B. Above 0: A
  // entries of 21 bytes follow, the last holding the count in its bytes 17..20
  // (B and the earlier entries then hold other numbers, which must be ignored).
  // Below 0: written as given, no entries, count in B.
  std::int32_t ContractHeaderEntries = 0;
  bool FillUnusedBytes = true;         // false: zeros wherever no field is stored
  std::vector<std::string> OmitBlocks; // loader blocks to leave out (for failure tests)
};

// One block before encoding.
struct TSaveBlock {
  std::string Name;
  std::vector<std::byte> Data;
};

constexpr std::size_t GeneralBlockBytes = 4096;

// The blocks of the world in the order they are stored, decoded. Lets a test
// damage or drop one block before assembling the file.
std::vector<TSaveBlock> BuildBlocks(const TWorld &world, const TSaveOptions &options = {});

// Header, directory and the blocks (encoded or plain). Throws std::length_error
// when the file would not fit the format's 32-bit positions.
std::vector<std::byte> AssembleSave(std::span<const TSaveBlock> blocks, bool encoded,
                                    std::int32_t plainFormatWord = 3);

std::vector<std::byte> WriteSave(const TWorld &world, const TSaveOptions &options = {});

// Writes the save next to path and renames it into place once complete, so a
// failed write leaves no half file; throws std::runtime_error with the reason.
void WriteSaveFile(const std::filesystem::path &path, const TWorld &world,
                   const TSaveOptions &options = {});
void WriteBytesFile(const std::filesystem::path &path, std::span<const std::byte> bytes);

} // namespace talvoran::sample
