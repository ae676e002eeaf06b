/*
 * Opens the file, takes its size from the end position and fills one buffer of exactly that size;
 * failures leave the constructor as exceptions, and the unique_ptr handle closes the file on every
 * path.
 */
#include "whole_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace talvoran {

namespace {

struct TFileCloser {
  void operator()(std::FILE *file) const { std::fclose(file); }
};

// Call it straight after the failing C call, since a later library call may overwrite errno.
[[noreturn]] void Fail(const char *what) {
  throw std::system_error(errno, std::generic_category(), what);
}

} // namespace

TWholeFile::TWholeFile(const std::filesystem::path &path) {
  const std::unique_ptr<std::FILE, TFileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file)
    Fail("cannot open the file");
  if (std::fseek(file.get(), 0, SEEK_END) != 0)
    Fail("cannot seek in the file");
  const long size = std::ftell(file.get());
  if (size < 0)
    Fail("cannot tell the file's size");
  if (size > std::numeric_limits<std::int32_t>::max())
    throw std::length_error("the file is larger than 2 GiB");
  std::rewind(file.get());

  Size = static_cast<std::size_t>(size);
  Data = std::make_unique_for_overwrite<std::byte[]>(Size);
  // A short count without a stream error means the end came before the measured size.
  if (std::fread(Data.get(), 1, Size, file.get()) != Size) {
    if (std::ferror(file.get()))
      Fail("cannot read the file");
    throw std::runtime_error("the file became shorter while it was read");
  }
}

} // namespace talvoran
