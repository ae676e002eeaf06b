#include "app_data_folder.h"

#include <cstdlib>

#include "utf8_path.h"

namespace talvoran::platform {

namespace {

std::filesystem::path FromEnvironment(const char *name) {
  const char *value = std::getenv(name);
  return value ? std::filesystem::path(value) : std::filesystem::path();
}

} // namespace

std::filesystem::path ApplicationDataFolder(std::string_view organisation,
                                            std::string_view application) {
  // As Qt takes it: any value but an empty one, a relative path too.
  std::filesystem::path folder = FromEnvironment("XDG_DATA_HOME");
  if (folder.empty()) {
    std::filesystem::path home = FromEnvironment("HOME");
    folder = (home.empty() ? std::filesystem::path("/") : home) / ".local" / "share";
  }
  return folder / PathFromUtf8(organisation) / PathFromUtf8(application);
}

} // namespace talvoran::platform
