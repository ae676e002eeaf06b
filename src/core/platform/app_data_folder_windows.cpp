#include "app_data_folder.h"

#include <cstdlib>

#include <windows.h>

#include <shlobj.h>

#include "utf8_path.h"

namespace talvoran::platform {

std::filesystem::path ApplicationDataFolder(std::string_view organisation,
                                            std::string_view application) {
  // The roaming folder, as Qt takes it; %APPDATA% names the same folder but
  // can be changed by whoever starts the program.
  wchar_t roaming[MAX_PATH] = {};
  std::filesystem::path folder;
  if (SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, roaming)))
    folder = roaming;
  else if (const wchar_t *variable = _wgetenv(L"APPDATA"))
    folder = variable;
  return folder / PathFromUtf8(organisation) / PathFromUtf8(application);
}

} // namespace talvoran::platform
