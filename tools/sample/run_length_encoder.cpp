#include "sample/run_length_encoder.h"

#include <algorithm>
#include <cstdint>

namespace talvoran::sample {

namespace {

constexpr std::size_t MaxRun = 127;
constexpr unsigned LastLiteral = 128;

} // namespace

void AppendRunLength(std::span<const std::byte> block, std::vector<std::byte> &out) {
  std::size_t i = 0;
  while (i < block.size()) {
    const std::byte value = block[i];
    const std::size_t limit = std::min(block.size(), i + MaxRun);
    std::size_t end = i + 1;
    while (end < limit && block[end] == value)
      ++end;
    const std::size_t length = end - i;
    // A pair of equal literals costs as much as a run of two, so runs start
    // at two bytes; a high byte needs a run token even when it stands alone.
    if (length >= 2 || std::to_integer<unsigned>(value) > LastLiteral) {
      out.push_back(static_cast<std::byte>(128 + length));
      out.push_back(value);
    } else {
      out.push_back(value);
    }
    i = end;
  }
}

std::vector<std::byte> EncodeRunLength(std::span<const std::byte> block) {
  std::vector<std::byte> out;
  out.reserve(block.size() / 2 + 16);
  AppendRunLength(block, out);
  return out;
}

} // namespace talvoran::sample
