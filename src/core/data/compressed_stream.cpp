#include "compressed_stream.h"

#include <cstring>

namespace talvoran {

namespace {

// Writes length copies of value. Most runs are short: while the request has
// room, a fixed 16-byte store (whose excess the following tokens overwrite)
// is much cheaper than a call to memset.
inline void FillRun(std::uint8_t *out, std::uint8_t value, std::int32_t length, std::int32_t room) {
  if (length <= 16 && room >= 16) {
    std::uint8_t pattern[16];
    std::memset(pattern, value, sizeof pattern);
    std::memcpy(out, pattern, sizeof pattern);
  } else {
    std::memset(out, value, static_cast<std::size_t>(length));
  }
}

// Decodes the token at window[pos], whose bytes are all loaded, into
// out[done..count). A run longer than the rest of the request delivers what
// is wanted and is rewritten in the window to the copies left for the next
// read, with pos left on it.
inline void DecodeToken(std::uint8_t *window, std::int32_t &pos, std::uint8_t *out,
                        std::int32_t &done, std::int32_t count) {
  const std::uint8_t b = window[pos];
  if (b <= 128) {
    out[done++] = b;
    ++pos;
    return;
  }
  const std::int32_t length = b - 128;
  const std::int32_t wanted = count - done;
  if (length <= wanted) {
    FillRun(out + done, window[pos + 1], length, wanted);
    done += length;
    pos += 2;
  } else {
    std::memset(out + done, window[pos + 1], static_cast<std::size_t>(wanted));
    done = count;
    window[pos] = static_cast<std::uint8_t>(128 + length - wanted);
  }
}

} // namespace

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
  for (;;) {
    // Locals, not members, in the loops: stores through out may alias
    // anything, which would force Pos back to memory after every byte.
    std::uint8_t *const window = Window.get();
    const std::int32_t loaded = Loaded();
    std::int32_t pos = Pos;
    // A token yields at least half as many bytes as it is long, so while the
    // loaded input is more than twice what is still wanted it cannot run out
    // (the usual case after the shift in Read). Otherwise every token is
    // complete while two loaded bytes remain.
    if (loaded - pos > 2 * (count - done)) {
      while (done < count)
        DecodeToken(window, pos, out, done, count);
    }
    while (done < count && pos + 1 < loaded)
      DecodeToken(window, pos, out, done, count);
    if (done < count && pos + 1 == loaded && window[pos] <= 128)
      out[done++] = window[pos++];
    Pos = pos;
    if (done == count)
      return done;
    // Large requests of dense input can use up the window: top it up from the
    // file, unless the encoded data ends here (a run without its value byte
    // ends it too).
    if (ShiftAndTopUp() == 0)
      return done;
  }
}

} // namespace talvoran
