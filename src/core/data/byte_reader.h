// TByteReader: typed little-endian values at fixed offsets of one stored
// record (or header). Every access is checked against the bytes it was given,
// so a wrong offset throws instead of reading beyond them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "load_error.h"
#include "records.h"

namespace talvoran {

class TByteReader {
public:
  explicit TByteReader(std::span<const std::byte> bytes) : Bytes(bytes) {}

  std::size_t Size() const { return Bytes.size(); }

  std::uint8_t U8(std::size_t offset) const { return Unsigned<std::uint8_t>(offset); }
  std::int8_t I8(std::size_t offset) const { return static_cast<std::int8_t>(U8(offset)); }
  std::uint16_t U16(std::size_t offset) const { return Unsigned<std::uint16_t>(offset); }
  std::int32_t I32(std::size_t offset) const {
    return static_cast<std::int32_t>(Unsigned<std::uint32_t>(offset));
  }

  TGameDate Date(std::size_t offset) const {
    TGameDate date;
    date.Day = U16(offset);
    date.Year = U16(offset + 2);
    date.LeapYear = I32(offset + 4);
    return date;
  }

  // The text of a fixed array: up to its first NUL, at most N bytes.
  template <std::size_t N> void Text(std::size_t offset, TFixedText<N> &text) const {
    Check(offset, N);
    text.Assign(reinterpret_cast<const char *>(Bytes.data() + offset), N);
  }

  // width bytes from offset on, checked once (for loops over many fields).
  std::span<const std::byte> Slice(std::size_t offset, std::size_t width) const {
    Check(offset, width);
    return Bytes.subspan(offset, width);
  }

  // Several int32 values in a row (the arrays of link indices).
  void I32s(std::size_t offset, std::span<std::int32_t> values) const {
    Check(offset, 4 * values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
      values[i] = I32(offset + 4 * i);
  }

private:
  void Check(std::size_t offset, std::size_t width) const {
    if (offset > Bytes.size() || width > Bytes.size() - offset) [[unlikely]]
      Fail(offset, width);
  }
  [[noreturn]] [[gnu::cold]] void Fail(std::size_t offset, std::size_t width) const {
    throw TLoadError("read of " + std::to_string(width) + " bytes at offset " +
                     std::to_string(offset) + " of a " + std::to_string(Bytes.size()) +
                     "-byte record");
  }

  template <typename T> T Unsigned(std::size_t offset) const {
    Check(offset, sizeof(T));
    T value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
      value |= static_cast<T>(static_cast<T>(Bytes[offset + i]) << (8 * i));
    return value;
  }

  std::span<const std::byte> Bytes;
};

} // namespace talvoran
