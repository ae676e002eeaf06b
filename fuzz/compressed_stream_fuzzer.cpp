// Fuzzes the decoding stream with seek/read sequences (stream_script.h) on
// plain and encoded files, and checks every answer against a reference that
// decodes the same bytes the simplest way: token by token from the position
// of the last seek. Besides memory errors this catches wrong bytes, wrong
// counts, a short read that is not zero-filled, and an oversized request that
// changes anything.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "data/compressed_stream.h"
#include "stream_script.h"

namespace {

using talvoran::TXelCompressedFileStream;
using talvoran::fuzz::TStreamOp;

// Bounds per input that keep a run at a few hundred inputs a second: a long
// script of window-sized reads teaches the fuzzer nothing a short one does not.
constexpr std::size_t MaxOps = 256;
constexpr std::int64_t MaxDecodedBytes = 256 * 1024;
constexpr std::int32_t Window = TXelCompressedFileStream::WindowCapacity;

[[noreturn]] void Fail(const char *what, long long expected, long long actual) {
  std::fprintf(stderr, "decoding stream: %s (expected %lld, got %lld)\n", what, expected, actual);
  std::abort();
}

void Expect(bool condition, const char *what, long long expected = 0, long long actual = 0) {
  if (!condition)
    Fail(what, expected, actual);
}

// The decoded bytes from a file position on, one token at a time.
class TReference {
public:
  TReference(std::span<const std::byte> file, bool compressed)
      : File(file), Compressed(compressed) {}

  void Seek(std::int32_t position) {
    Pos = static_cast<std::size_t>(position);
    RunLeft = 0;
  }
  std::size_t Position() const { return Pos; }

  // The next byte, or nothing once the data has ended (a run token without
  // its value byte ends it too).
  std::optional<std::uint8_t> Next() {
    if (RunLeft > 0) {
      --RunLeft;
      return RunValue;
    }
    if (Pos >= File.size())
      return std::nullopt;
    const auto b = static_cast<std::uint8_t>(File[Pos]);
    if (!Compressed || b <= 128) {
      ++Pos;
      return b;
    }
    if (Pos + 1 >= File.size())
      return std::nullopt;
    RunValue = static_cast<std::uint8_t>(File[Pos + 1]);
    RunLeft = b - 128 - 1;
    Pos += 2;
    return RunValue;
  }

private:
  std::span<const std::byte> File;
  bool Compressed;
  std::size_t Pos = 0;
  std::uint8_t RunValue = 0;
  int RunLeft = 0;
};

void CheckWindow(const TXelCompressedFileStream &stream) {
  if (!stream.Compressed() || stream.NeedRefill())
    return;
  const std::int32_t loaded = stream.WindowEnd() - stream.WindowStart();
  Expect(loaded >= 0 && loaded <= Window, "loaded window bytes", Window, loaded);
  Expect(stream.Index() >= 0 && stream.Index() <= loaded, "window index", loaded, stream.Index());
}

void Read(TXelCompressedFileStream &stream, TReference &reference, std::int32_t count,
          std::size_t fileSize) {
  if (!stream.Compressed()) {
    // A plain read is as large as the caller likes; more than the file holds
    // shows the short read just as well.
    if (count > 0 && static_cast<std::size_t>(count) > fileSize + 16)
      count = static_cast<std::int32_t>(fileSize + 16);
  }
  const bool served = count > 0 && (!stream.Compressed() || count <= Window);
  // An oversized encoded request must not write at all: give it one byte.
  std::vector<std::uint8_t> buffer(served ? static_cast<std::size_t>(count) : 1, 0xA5);
  const std::int32_t got = stream.Read(buffer.data(), count);
  if (!served) {
    Expect(got == 0, "an unserved request returns 0", 0, got);
    Expect(buffer[0] == 0xA5, "an unserved request writes nothing");
    return;
  }
  std::int32_t expected = 0;
  for (; expected < count; ++expected) {
    const auto next = reference.Next();
    if (!next)
      break;
    Expect(buffer[static_cast<std::size_t>(expected)] == *next, "decoded byte", *next,
           buffer[static_cast<std::size_t>(expected)]);
  }
  Expect(got == expected, "bytes delivered", expected, got);
  if (stream.Compressed())
    for (std::int32_t i = got; i < count; ++i)
      Expect(buffer[static_cast<std::size_t>(i)] == 0, "the rest of a short read is zero", 0,
             buffer[static_cast<std::size_t>(i)]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const auto script = talvoran::fuzz::ParseStreamScript({data, size}, MaxOps);
  const std::vector<std::byte> file = script.File();
  TXelCompressedFileStream stream(file, script.Compressed);
  TReference reference(file, script.Compressed);

  std::int64_t budget = MaxDecodedBytes;
  for (const TStreamOp &op : script.Ops) {
    if (op.Kind == TStreamOp::TKind::Seek) {
      std::int32_t position = 0;
      try {
        position = stream.Seek(op.Value, op.Origin);
      } catch (const std::invalid_argument &) {
        // A seek before the start or with an unknown origin is refused; what
        // the stream holds afterwards is not promised, so the script ends.
        return 0;
      }
      Expect(position >= 0, "a seek lands inside 0..INT32_MAX", 0, position);
      const auto fileSize = static_cast<long long>(file.size());
      if (op.Origin == 0)
        Expect(position == op.Value, "seek from the start", op.Value, position);
      else if (op.Origin == 2)
        Expect(position == fileSize + op.Value, "seek from the end", fileSize + op.Value, position);
      else if (!script.Compressed) // an encoded stream reads ahead of what it decoded
        Expect(static_cast<long long>(position) ==
                   static_cast<long long>(reference.Position()) + op.Value,
               "seek from the current position",
               static_cast<long long>(reference.Position()) + op.Value, position);
      Expect(stream.NeedRefill(), "a seek invalidates the window");
      reference.Seek(position);
    } else {
      // An oversized request costs little; what follows it matters.
      if (op.Value > 0 && (budget -= std::min(op.Value, Window)) < 0)
        return 0;
      Read(stream, reference, op.Value, file.size());
    }
    CheckWindow(stream);
  }
  return 0;
}
