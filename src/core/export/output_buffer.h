// TOutputBuffer: the one path by which the list writers hand their bytes to
// a TOutput. A list is millions of small pieces (cells, separators, line
// ends); handing each to the output would cost a virtual call and a copy
// into the output's own buffer per piece, so they are gathered here in one
// block and passed on a block at a time. Numbers are formatted in place with
// std::to_chars.
//
// The output sees the bytes when a block is full and at Flush, which the
// writer calls once after its last byte: bytes not flushed when the writing
// ends by an exception are simply dropped. Errors are the output's, thrown
// from the call that passes the block on.
#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "output.h"

namespace talvoran {

class TOutputBuffer {
public:
  static constexpr std::size_t BlockSize = 64 * 1024;

  explicit TOutputBuffer(TOutput &output);
  TOutputBuffer(const TOutputBuffer &) = delete;
  TOutputBuffer &operator=(const TOutputBuffer &) = delete;

  void Write(std::string_view bytes) {
    if (bytes.size() > BlockSize - Used)
      return WriteLarge(bytes);
    // An empty cell's text may have no bytes at all, and memcpy must not be
    // handed a null source even for nothing.
    if (bytes.empty())
      return;
    std::memcpy(Block.get() + Used, bytes.data(), bytes.size());
    Used += bytes.size();
  }
  void Write(char byte) {
    if (Used == BlockSize)
      PassOn();
    Block[Used++] = byte;
  }
  // The number in decimal, "-" before a negative one; returns the number of
  // characters written.
  template <std::integral TInteger> std::size_t WriteNumber(TInteger value) {
    if (BlockSize - Used < MaxDigits)
      PassOn();
    char *start = Block.get() + Used;
    const std::size_t length =
        static_cast<std::size_t>(std::to_chars(start, start + MaxDigits, value).ptr - start);
    Used += length;
    return length;
  }
  // count spaces: a text table pads every cell.
  void WriteSpaces(std::size_t count) {
    // A whole run of spaces is copied, then the buffer moves on by count:
    // one copy of a fixed size, whatever count is.
    if (count <= SpaceRun && BlockSize - Used >= SpaceRun) {
      std::memset(Block.get() + Used, ' ', SpaceRun);
      Used += count;
      return;
    }
    WriteManySpaces(count);
  }
  // Passes every byte written so far on to the output.
  void Flush() { PassOn(); }

private:
  static constexpr std::size_t MaxDigits = 20; // "-9223372036854775808"
  static constexpr std::size_t SpaceRun = 32;

  void WriteLarge(std::string_view bytes);
  void WriteManySpaces(std::size_t count);
  void PassOn();

  TOutput &Output;
  std::unique_ptr<char[]> Block;
  std::size_t Used = 0;
};

} // namespace talvoran
