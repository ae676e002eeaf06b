// TXelCompressedFileStream: reads the data blocks of a saved game, stored
// plainly or run-length encoded. Seek works on positions in the file as stored;
// Read hands out decoded bytes. There is no decoded position: after a Seek to a
// block's offset, reads continue one after the other through the block.
//
// Encoded tokens: a byte b of 0..128 is the literal b; b of 129..255 is
// followed by a value byte that is repeated b - 128 times. A run that the end
// of a request cuts in two is finished by the next read.
//
// Encoded input goes through a 65,536-byte window so that many small reads do
// not each become a read of the file, and the file is never held in memory
// whole. A request of more than 65,536 bytes reads
// nothing and returns 0. Decoding never looks past the bytes loaded into the
// window; when the encoded data ends before a request is met, the rest of the
// request is zero-filled and the number of bytes decoded is returned.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "byte_source.h"

namespace talvoran {

class TXelCompressedFileStream {
public:
  static constexpr std::int32_t WindowCapacity = 65536;

  // Opens the file read-only; throws std::system_error when it cannot.
  TXelCompressedFileStream(const std::filesystem::path &path, bool compressed);
  // Reads bytes the caller keeps alive for the stream's whole life.
  TXelCompressedFileStream(std::span<const std::byte> bytes, bool compressed);
  // Reads on from a source that is already open (the loader's, after the
  // directory); the position is where the source stands.
  TXelCompressedFileStream(TByteSource &&source, bool compressed);

  // Moves to a file position (origin 0: from the start, 1: from the current
  // file position, 2: from the end) and returns it. The next read decodes
  // from exactly there.
  std::int32_t Seek(std::int32_t offset, int origin);

  // Delivers the next count decoded bytes. Plain: whatever the file delivers.
  // Encoded: count, or fewer when the encoded data ends (rest zero-filled).
  std::int32_t Read(void *buffer, std::int32_t count);
  // The same, into a buffer with ReadSlack bytes of room after count, which
  // this may overwrite with anything: decoding then never has to slow down
  // for the end of the request.
  std::int32_t ReadPadded(void *buffer, std::int32_t count);
  static constexpr std::int32_t ReadSlack = 16;

  bool Compressed() const { return IsCompressed; }
  bool NeedRefill() const { return MustRefill; }
  std::int32_t WindowStart() const { return Start; }
  std::int32_t WindowEnd() const { return End; }
  std::int32_t Index() const { return Pos; }
  // The loaded, not yet decoded bytes of the window, starting at Index.
  std::span<const std::uint8_t> UnreadWindow() const;

private:
  std::int32_t Loaded() const { return End - Start; }
  // Moves the unread tail to the front and fills the space behind it from
  // the file; returns how many bytes came from the file.
  std::int32_t ShiftAndTopUp();
  std::int32_t Read(void *buffer, std::int32_t count, bool padded);
  // Decodes count bytes; tokens that start before out + limit may store up
  // to ReadSlack bytes past what they produce.
  std::int32_t Decode(std::uint8_t *out, std::int32_t count, std::int32_t limit);

  TByteSource Source;
  std::unique_ptr<std::uint8_t[]> Window;
  bool IsCompressed;
  bool MustRefill = true;
  std::int32_t End = 0;
  std::int32_t Start = 0;
  std::int32_t Pos = 0;
};

} // namespace talvoran
