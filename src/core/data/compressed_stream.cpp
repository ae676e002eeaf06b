#include "compressed_stream.h"

#include <cstring>
#include <utility>

namespace talvoran {

namespace {

// Decodes the run token at window[pos] (its value byte loaded) into
// out[done..count). A run longer than the rest of the request delivers what
// is wanted and is rewritten in the window to the copies left for the next
// read, with pos left on it.
inline void DecodeRun(std::uint8_t *window, std::int32_t &pos, std::uint8_t *out,
                      std::int32_t &done, std::int32_t count) {
  const std::int32_t length = window[pos] - 128;
  const std::int32_t wanted = count - done;
  if (length <= wanted) {
    std::memset(out + done, window[pos + 1], static_cast<std::size_t>(length));
    done += length;
    pos += 2;
  } else {
    std::memset(out + done, window[pos + 1], static_cast<std::size_t>(wanted));
    done = count;
    window[pos] = static_cast<std::uint8_t>(128 + length - wanted);
  }
}

// Decodes the token at window[pos], whose bytes are all loaded.
inline void DecodeToken(std::uint8_t *window, std::int32_t &pos, std::uint8_t *out,
                        std::int32_t &done, std::int32_t count) {
  if (window[pos] <= 128)
    out[done++] = window[pos++];
  else
    DecodeRun(window, pos, out, done, count);
}

// A saved game is mostly short tokens in no predictable order (literals
// between runs of one to four bytes), so the common case is decoded without
// a branch on the token's kind: a literal is taken as a run of one copy of
// itself, and every token stores sixteen copies of its value, of which the
// following tokens overwrite the excess. That needs sixteen bytes of room at
// out[done], which out[0..limit + 15] provides, and both bytes of the token
// loaded. A run longer than sixteen or than what is still wanted is left to
// DecodeRun.
inline void DecodeShortTokens(const std::uint8_t *window, std::int32_t loaded, std::int32_t &pos,
                              std::uint8_t *out, std::int32_t &done, std::int32_t count,
                              std::int32_t limit) {
  if (done >= limit)
    return;
  const std::uint8_t *in = window + pos;
  const std::uint8_t *const lastLoaded = window + loaded - 1;
  std::uint8_t *to = out + done;
  std::uint8_t *const toLimit = out + limit;
  std::uint8_t *const toEnd = out + count;
  while (to < toLimit && in < lastLoaded) {
    // In arithmetic rather than conditions, which the compiler would turn
    // back into a branch that fails half the time.
    const std::uint32_t first = in[0];
    const std::uint32_t run = (first + 127) >> 8; // 1 for 129..255, else 0
    const std::uint32_t length = 1 + run * (first - 129);
    if (length > 16 || length > static_cast<std::uint32_t>(toEnd - to)) [[unlikely]]
      break;
    const std::uint32_t value = first ^ ((first ^ in[1]) & (0u - run));
    const std::uint64_t copies = value * std::uint64_t{0x0101010101010101};
    std::memcpy(to, &copies, sizeof copies);
    std::memcpy(to + 8, &copies, sizeof copies);
    to += length;
    in += 1 + run;
  }
  pos = static_cast<std::int32_t>(in - window);
  done = static_cast<std::int32_t>(to - out);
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

TXelCompressedFileStream::TXelCompressedFileStream(TByteSource &&source, bool compressed)
    : Source(std::move(source)),
      Window(std::make_unique_for_overwrite<std::uint8_t[]>(WindowCapacity)),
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
  return Read(buffer, count, false);
}

std::int32_t TXelCompressedFileStream::ReadPadded(void *buffer, std::int32_t count) {
  return Read(buffer, count, true);
}

std::int32_t TXelCompressedFileStream::Read(void *buffer, std::int32_t count, bool padded) {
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
  const std::int32_t decoded = Decode(out, count, padded ? count : count - ReadSlack);
  if (decoded < count)
    std::memset(out + decoded, 0, static_cast<std::size_t>(count - decoded));
  return decoded;
}

std::int32_t TXelCompressedFileStream::Decode(std::uint8_t *out, std::int32_t count,
                                              std::int32_t limit) {
  std::int32_t done = 0;
  for (;;) {
    // Locals, not members, in the loops: stores through out may alias
    // anything, which would force Pos back to memory after every byte.
    std::uint8_t *const window = Window.get();
    const std::int32_t loaded = Loaded();
    std::int32_t pos = Pos;
    for (;;) {
      DecodeShortTokens(window, loaded, pos, out, done, count, limit);
      // What stopped it: a long run, the end of the room, or of the input.
      if (done < limit && pos + 1 < loaded)
        DecodeRun(window, pos, out, done, count);
      else
        break;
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
