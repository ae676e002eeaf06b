// A new, empty folder under the system's temporary folder, made with
// std::filesystem alone so that the tests need no mkdtemp (Windows has none).
#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

namespace talvoran::testing {

// prefix + 8 random hex digits; create_directory tells whether the name was
// free, so two tests never share a folder.
inline std::filesystem::path MakeTempFolder(const std::string &prefix) {
  static constexpr char Hex[] = "0123456789abcdef";
  std::random_device device;
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::uint32_t value = device();
    std::string name = prefix;
    for (int digit = 0; digit < 8; ++digit, value >>= 4)
      name += Hex[value & 0xF];
    const std::filesystem::path folder = base / name;
    if (std::filesystem::create_directory(folder))
      return folder;
  }
  throw std::runtime_error("cannot create a temporary folder in " + base.string());
}

} // namespace talvoran::testing
