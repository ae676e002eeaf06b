# nlohmann/json in the MinGW-w64 cross build: Debian's header-only copy, which
# mingw-w64-x86_64.cmake already puts on every compiler's include path.
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
endif()
