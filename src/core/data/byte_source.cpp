/*
 * Serves reads and seeks from a C stdio file or, when no file handle is held, from a span in
 * memory. Both share one 32-bit position, which Read advances by the bytes delivered and Seek
 * replaces only after the move has succeeded. Failures are thrown as exceptions, while reaching
 * the end just gives a short count.
 */
#include "byte_source.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/native_file.h"

namespace talvoran {

namespace {

[[noreturn]] void Fail(const char *what) {
  throw std::system_error(errno, std::generic_category(), what);
}

} // namespace

TByteSource::TByteSource(const std::filesystem::path &path) : File(platform::OpenForReading(path)) {
  if (!File)
    Fail("cannot open the file");
  std::uintmax_t size = 0;
  if (const std::error_code error = platform::SizeOfOpenFile(File.get(), size))
    throw std::system_error(error, "cannot tell the file's size");
  // The largest size accepted is 2,147,483,647 bytes, so the end of the file is still a position
  // Pos can hold.
  if (size > static_cast<std::uintmax_t>(std::numeric_limits<std::int32_t>::max()))
    throw std::length_error("the file is larger than 2 GiB");
  Bytes = static_cast<std::size_t>(size);
}

TByteSource::TByteSource(std::span<const std::byte> bytes) : Memory(bytes), Bytes(bytes.size()) {}

std::int32_t TByteSource::Read(void *buffer, std::int32_t count) {
  if (count <= 0)
    return 0;
  std::size_t delivered = 0;
  if (File) {
    delivered = std::fread(buffer, 1, static_cast<std::size_t>(count), File.get());
    // A short count alone is the normal end of the file; only ferror marks a failure.
    if (delivered < static_cast<std::size_t>(count) && std::ferror(File.get()))
      Fail("cannot read the file");
  } else {
    const auto pos = static_cast<std::size_t>(Pos);
    // A seek may have left Pos past the end, where the subtraction below would wrap around:
    // position 12 of 10 bytes delivers 0.
    if (pos < Memory.size()) {
      delivered = std::min(static_cast<std::size_t>(count), Memory.size() - pos);
      std::memcpy(buffer, Memory.data() + pos, delivered);
    }
  }
  Pos += static_cast<std::int32_t>(delivered);
  return static_cast<std::int32_t>(delivered);
}

std::int32_t TByteSource::Seek(std::int32_t offset, int origin) {
  std::int64_t base = 0;
  switch (origin) {
  case 0:
    break;
  case 1:
    base = Pos;
    break;
  case 2:
    if (File) {
      std::uintmax_t size = 0;
      if (const std::error_code error = platform::SizeOfOpenFile(File.get(), size))
        throw std::system_error(error, "cannot seek in the file");
      base = static_cast<std::int64_t>(size);
    } else {
      base = static_cast<std::int64_t>(Memory.size());
    }
    break;
  default:
    throw std::invalid_argument("seek origin " + std::to_string(origin));
  }
  // Added in 64 bits, so the sum cannot overflow before the range check.
  const std::int64_t target = base + offset;
  if (target < 0 || target > std::numeric_limits<std::int32_t>::max())
    throw std::invalid_argument("seek to position " + std::to_string(target));
  if (File && std::fseek(File.get(), static_cast<long>(target), SEEK_SET) != 0)
    Fail("cannot seek in the file");
  Pos = static_cast<std::int32_t>(target);
  return Pos;
}

} // namespace talvoran
