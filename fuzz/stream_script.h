// The input of the decoding-stream fuzzer: a short byte string that describes
// a file and a sequence of seeks and reads on it. The file is a pattern
// repeated up to a given size, so that a few input bytes can describe a file
// several windows long (the window's shifts and refills need that).
//
// Layout: a flags byte (bit 0: the file is run-length encoded), the file size
// (uint24, little-endian, at most MaxFileSize), the pattern length (uint16)
// and the pattern, then operations until the input ends, each an opcode byte
// (taken modulo 4) and its operands:
//   0 seek        int32 offset, then an origin byte modulo 4 (3 is no origin)
//   1 small read  count = byte + 1 (record-sized requests)
//   2 read        count = uint16
//   3 any read    count = int32 (zero, negative and oversized requests)
// Anything cut off by the end of the input reads as zero bytes. The same
// functions build seeds, so seeds and fuzzer always agree on the layout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace talvoran::fuzz {

struct TStreamOp {
  enum class TKind { Seek, Read };
  TKind Kind = TKind::Read;
  std::int32_t Value = 0; // seek offset or read count
  int Origin = 0;         // seeks only: 0 start, 1 current, 2 end, 3 invalid
};

struct TStreamScript {
  static constexpr std::uint32_t MaxFileSize = 256 * 1024; // four windows

  bool Compressed = true;
  std::uint32_t FileSize = 0;
  std::vector<std::uint8_t> Pattern;
  std::vector<TStreamOp> Ops;

  // The file the script describes: Pattern repeated to FileSize bytes (empty
  // when the pattern is).
  std::vector<std::byte> File() const;
};

// Reads at most maxOps operations.
TStreamScript ParseStreamScript(std::span<const std::uint8_t> input, std::size_t maxOps);
std::vector<std::uint8_t> WriteStreamScript(const TStreamScript &script);

} // namespace talvoran::fuzz
