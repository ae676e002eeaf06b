// Run-length encoding of a saved game's blocks, the form the loader decodes:
// a byte 0..128 stands for itself; a byte 129..255 is followed by a value that
// it repeats (byte - 128) times, 1 to 127 copies. A decoded byte of 129 or more
// can therefore only be written as a run, even a run of one.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace talvoran::sample {

// Encodes one block. Repeated bytes become runs (longer repeats are split into
// runs of at most 127), bytes 129..255 always become runs, and the other bytes
// are written as literals. The output decodes to exactly the input.
std::vector<std::byte> EncodeRunLength(std::span<const std::byte> block);

// Appends the encoding of block to out (used to build a whole file at once).
void AppendRunLength(std::span<const std::byte> block, std::vector<std::byte> &out);

} // namespace talvoran::sample
