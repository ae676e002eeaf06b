#include "compressed_stream.h"

#include <cstring>

namespace talvoran {

TXelCompressedFileStream::TXelCompressedFileStream(const std::filesystem::path &path,
                                                   bool compressed)
    : Source(path), Window(std::make_unique_for_overwrite<std::uint8_t[]>(WindowCapacity)),
      IsCompressed(compressed) {}

TXelCompressedFileStream::TXelCompressedFileStream(std::span<const std::byte> bytes,
                                                   bool compressed)
    : Source(bytes), Window(std::make_unique_for_overwrite<std::uint8_t[]>(WindowCapacity)),
      IsCompressed(compressed) {}

std::int32_t TXelCompressedFileStream::Seek(std::int32_t offset, int origin) {
  End = Source.Seek(offset, origin);
  MustRefill = true;
  return End;
}

std::span<const std::uint8_t> TXelCompressedFileStream::UnreadWindow() const {
  if (MustRefill || Pos >= Loaded())
    return {};
  return {Window.get() + Pos, static_cast<std::size_t>(Loaded() - Pos)};
}

std::int32_t TXelCompressedFileStream::ShiftAndTopUp() {
  const std::int32_t unread = Loaded() - Pos;
  if (unread > 0 && Pos > 0)
    std::memmove(Window.get(), Window.get() + Pos, static_cast<std::size_t>(unread));
  Start += Pos;
  Pos = 0;
  const std::int32_t added = Source.Read(Window.get() + unread, WindowCapacity - unread);
  End = Start + unread + added;
  return added;
}

std::int32_t TXelCompressedFileStream::Read(void *buffer, std::int32_t count) {
  if (!IsCompressed)
    return Source.Read(buffer, count);
  if (count > WindowCapacity || count <= 0)
    return 0;

  if (MustRefill) {
    MustRefill = false;
    Pos = 0;
    Start = Source.Position();
    End = Start + Source.Read(Window.get(), WindowCapacity);
  }
  // No token yields fewer bytes than half its length, so twice the request
  // in the window covers it (up to half the window's size).
  if (WindowCapacity - Pos < 2 * count)
    ShiftAndTopUp();

  auto *const out = static_cast<std::uint8_t *>(buffer);
  const std::int32_t decoded = Decode(out, count);
  if (decoded < count)
    std::memset(out + decoded, 0, static_cast<std::size_t>(count - decoded));
  return decoded;
}

std::int32_t TXelCompressedFileStream::Decode(std::uint8_t *out, std::int32_t count) {
  std::int32_t done = 0;
  while (done < count) {
    // A literal needs one loaded byte, a run two; large requests of dense
    // input can use up the window, which is then topped up from the file.
    const std::uint8_t *window = Window.get();
    const std::int32_t available = Loaded() - Pos;
    if (available == 0 || (window[Pos] > 128 && available == 1)) {
      if (ShiftAndTopUp() == 0)
        break; // the encoded data ends here
      continue;
    }
    const std::uint8_t b = window[Pos];
    if (b <= 128) {
      out[done++] = b;
      ++Pos;
      continue;
    }
    const std::int32_t length = b - 128;
    const std::int32_t wanted = count - done;
    if (length <= wanted) {
      std::memset(out + done, window[Pos + 1], static_cast<std::size_t>(length));
      done += length;
      Pos += 2;
    } else {
      // The run goes on past this request: keep the rest for the next read.
      std::memset(out + done, window[Pos + 1], static_cast<std::size_t>(wanted));
      done = count;
      Window[static_cast<std::size_t>(Pos)] = static_cast<std::uint8_t>(128 + length - wanted);
    }
  }
  return done;
}

} // namespace talvoran
