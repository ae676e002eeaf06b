/*
 * Both directions go through char8_t, the type by which std::filesystem takes text as UTF-8
 * whatever the narrow encoding is.
 */
#include "utf8_path.h"

namespace talvoran {

std::filesystem::path PathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(
      std::u8string_view(reinterpret_cast<const char8_t *>(utf8.data()), utf8.size()));
}

std::string PathToUtf8(const std::filesystem::path &path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

} // namespace talvoran
