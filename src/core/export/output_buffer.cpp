#include "output_buffer.h"

#include <algorithm>

namespace talvoran {

TOutputBuffer::TOutputBuffer(TOutput &output)
    : Output(output), Block(std::make_unique_for_overwrite<char[]>(BlockSize)) {}

void TOutputBuffer::WriteManySpaces(std::size_t count) {
  while (count > 0) {
    if (Used == BlockSize)
      PassOn();
    const std::size_t now = std::min(count, BlockSize - Used);
    std::memset(Block.get() + Used, ' ', now);
    Used += now;
    count -= now;
  }
}

void TOutputBuffer::WriteLarge(std::string_view bytes) {
  PassOn();
  // A piece as large as a block gains nothing from a copy.
  if (bytes.size() >= BlockSize) {
    Output.Write(bytes);
    return;
  }
  std::memcpy(Block.get(), bytes.data(), bytes.size());
  Used = bytes.size();
}

void TOutputBuffer::PassOn() {
  if (Used == 0)
    return;
  // Emptied first: after a failed write the bytes are not offered again.
  const std::size_t used = Used;
  Used = 0;
  Output.Write({Block.get(), used});
}

} // namespace talvoran
