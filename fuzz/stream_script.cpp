/*
 * Converts stream scripts to and from their byte form and expands a script's pattern into the file
 * it describes. Parsing accepts any bytes, capping sizes and reducing opcodes and origins instead
 * of refusing them, so every fuzzer input gives a usable script. Writing applies the same caps and
 * picks the shortest opcode that can hold each read count. The two must change together: field
 * order, widths and opcode numbers are spelled out in both.
 */
#include "stream_script.h"

#include <algorithm>
#include <limits>

namespace talvoran::fuzz {

namespace {

// Reads little-endian values from the front; past the end it yields zeros.
class TInput {
public:
  explicit TInput(std::span<const std::uint8_t> bytes) : Bytes(bytes) {}

  bool AtEnd() const { return Pos >= Bytes.size(); }
  // The first byte is the lowest: 70 11 01 (hex) at width 3 gives 0x011170, or 70000. Width may be
  // at most 4, as a larger shift would exceed the 32-bit value.
  std::uint32_t Unsigned(int width) {
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i)
      value |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    return value;
  }
  // Returns a view into the input, shorter than asked when the input ends early. Pos never passes
  // the end, so the subtraction cannot wrap.
  std::span<const std::uint8_t> Take(std::size_t count) {
    const std::size_t n = std::min(count, Bytes.size() - Pos);
    const auto taken = Bytes.subspan(Pos, n);
    Pos += n;
    return taken;
  }

private:
  std::uint8_t Byte() { return Pos < Bytes.size() ? Bytes[Pos++] : 0; }

  std::span<const std::uint8_t> Bytes;
  std::size_t Pos = 0;
};

// Mirrors TInput::Unsigned. Bits above width bytes are dropped silently, so callers cap the value
// first.
void Put(std::vector<std::uint8_t> &out, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i)
    out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

} // namespace

std::vector<std::byte> TStreamScript::File() const {
  std::vector<std::byte> file;
  // Also keeps the modulo below from dividing by zero.
  if (Pattern.empty())
    return file;
  // Capped here as well, because FileSize can be set directly without going through the parser.
  file.resize(std::min(FileSize, MaxFileSize));
  for (std::size_t i = 0; i < file.size(); ++i)
    file[i] = static_cast<std::byte>(Pattern[i % Pattern.size()]);
  return file;
}

TStreamScript ParseStreamScript(std::span<const std::uint8_t> input, std::size_t maxOps) {
  TInput in(input);
  TStreamScript script;
  script.Compressed = (in.Unsigned(1) & 1) != 0;
  script.FileSize = std::min(in.Unsigned(3), TStreamScript::MaxFileSize);
  const auto pattern = in.Take(in.Unsigned(2));
  script.Pattern.assign(pattern.begin(), pattern.end());
  // Each pass consumes at least the opcode byte, so the loop ends even without maxOps.
  while (!in.AtEnd() && script.Ops.size() < maxOps) {
    TStreamOp op;
    switch (in.Unsigned(1) % 4) {
    case 0:
      op.Kind = TStreamOp::TKind::Seek;
      // The cast brings back negative offsets: F9 FF FF FF becomes -7.
      op.Value = static_cast<std::int32_t>(in.Unsigned(4));
      op.Origin = static_cast<int>(in.Unsigned(1) % 4);
      break;
    case 1:
      // Byte 0 means 1 and byte 255 means 256, so no code is spent on an empty read.
      op.Value = static_cast<std::int32_t>(in.Unsigned(1)) + 1;
      break;
    case 2:
      op.Value = static_cast<std::int32_t>(in.Unsigned(2));
      break;
    default:
      op.Value = static_cast<std::int32_t>(in.Unsigned(4));
      break;
    }
    script.Ops.push_back(op);
  }
  return script;
}

std::vector<std::uint8_t> WriteStreamScript(const TStreamScript &script) {
  std::vector<std::uint8_t> out;
  Put(out, script.Compressed ? 1 : 0, 1);
  Put(out, std::min(script.FileSize, TStreamScript::MaxFileSize), 3);
  // The length field has 16 bits; a longer pattern is cut to 65535 bytes so that the length and
  // the bytes written agree.
  const std::size_t patternSize =
      std::min<std::size_t>(script.Pattern.size(), std::numeric_limits<std::uint16_t>::max());
  Put(out, static_cast<std::uint32_t>(patternSize), 2);
  out.insert(out.end(), script.Pattern.begin(),
             script.Pattern.begin() + static_cast<std::ptrdiff_t>(patternSize));
  for (const TStreamOp &op : script.Ops) {
    const auto value = static_cast<std::uint32_t>(op.Value);
    if (op.Kind == TStreamOp::TKind::Seek) {
      Put(out, 0, 1);
      Put(out, value, 4);
      Put(out, static_cast<std::uint32_t>(op.Origin), 1);
    } else if (op.Value >= 1 && op.Value <= 256) {
      // A count of 110 becomes 01 6D, and 256 still fits as FF.
      Put(out, 1, 1);
      Put(out, value - 1, 1);
    } else if (op.Value >= 0 && op.Value <= std::numeric_limits<std::uint16_t>::max()) {
      // Left for 0 and 257 to 65535: 581 becomes 02 45 02.
      Put(out, 2, 1);
      Put(out, value, 2);
    } else {
      // Negative counts and those above 65535 need all four bytes: -1 becomes 03 FF FF FF FF.
      Put(out, 3, 1);
      Put(out, value, 4);
    }
  }
  return out;
}

} // namespace talvoran::fuzz
