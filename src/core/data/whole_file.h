// Reads a whole file into memory with one read, after checking its size: the
// loader decodes the saved game from memory instead of reading it piecewise.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>

namespace talvoran {

class TWholeFile {
public:
  // Throws std::system_error when the file cannot be opened or read, and
  // std::length_error when it is larger than the format's 2 GiB positions.
  explicit TWholeFile(const std::filesystem::path &path);

  std::span<const std::byte> Bytes() const { return {Data.get(), Size}; }

private:
  std::unique_ptr<std::byte[]> Data;
  std::size_t Size = 0;
};

} // namespace talvoran
