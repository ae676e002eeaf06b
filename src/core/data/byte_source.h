// TByteSource: the "file" under the decoding stream. It reads either a real
// file (opened read-only) or a span of bytes already in memory, and offers only
// what the loader needs: read, seek, the current position and the size the
// file had when it was opened. Positions are 32-bit like the file format's
// offsets.
//
// Reading at or past the end delivers what is there (possibly nothing); a seek
// past the end is allowed, a seek before the start throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>

namespace talvoran {

class TByteSource {
public:
  // Opens the file read-only and takes its size. Throws std::system_error
  // ("cannot open the file: ...") when it cannot, and std::length_error when
  // the file is larger than the format's 2 GiB positions.
  explicit TByteSource(const std::filesystem::path &path);
  // Reads from memory the caller keeps alive for the source's whole life.
  explicit TByteSource(std::span<const std::byte> bytes);

  // Copies up to count bytes to buffer; returns how many were delivered.
  // Throws std::system_error when the file cannot be read.
  std::int32_t Read(void *buffer, std::int32_t count);
  // Origin 0: from the start, 1: from the current position, 2: from the end.
  // Returns the new position; throws std::invalid_argument for another origin
  // or a position outside 0..INT32_MAX.
  std::int32_t Seek(std::int32_t offset, int origin);
  std::int32_t Position() const { return Pos; }
  // The file's size when it was opened, or the size of the bytes in memory
  // (more than INT32_MAX only for such bytes).
  std::size_t Size() const { return Bytes; }

private:
  struct TFileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
  };

  std::unique_ptr<std::FILE, TFileCloser> File; // null when reading memory
  std::span<const std::byte> Memory;
  std::size_t Bytes = 0;
  std::int32_t Pos = 0;
};

} // namespace talvoran
