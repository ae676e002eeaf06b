# Cross-builds for 64-bit Windows with Debian's MinGW-w64:
#   cmake -B build-windows -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#     -DTALVORAN_GTEST_SOURCE_DIR=/usr/src/googletest \
#     [-DCMAKE_PREFIX_PATH=QT -DQT_HOST_PATH=/usr \
#      -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake]
# QT is a Qt built for the target (packaging/windows/qt-mingw); without it
# the desktop program is left out. Qt's own build uses this file too.
# The "posix" compiler variant gives libstdc++ its full thread support, which
# GoogleTest uses. The programs link the C++ runtime statically, so the
# Qt-free ones need no MinGW DLLs next to them on Windows or under Wine (Qt's
# DLLs do).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TALVORAN_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TALVORAN_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TALVORAN_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TALVORAN_MINGW_TRIPLE}-windres)

# Packages are looked up only below the roots, so a Qt named in
# CMAKE_PREFIX_PATH is a root as well.
set(CMAKE_FIND_ROOT_PATH /usr/${TALVORAN_MINGW_TRIPLE} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Lets ctest (and GoogleTest's test discovery) run the .exe files under Wine.
find_program(TALVORAN_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(TALVORAN_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${TALVORAN_WINE})
endif()

# Header-only libraries are the same for every target, so Debian's
# nlohmann/json serves the cross build too. Only its own folder goes on the
# include path, through a folder that holds nothing else: all of /usr/include
# would put glibc's headers before MinGW's. find_package(nlohmann_json) finds
# a stand-in package whose target adds nothing more.
if(EXISTS /usr/include/nlohmann/json.hpp)
  set(TALVORAN_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
  file(MAKE_DIRECTORY ${TALVORAN_HOST_HEADERS})
  if(NOT EXISTS ${TALVORAN_HOST_HEADERS}/nlohmann)
    file(CREATE_LINK /usr/include/nlohmann ${TALVORAN_HOST_HEADERS}/nlohmann SYMBOLIC)
  endif()
  set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${TALVORAN_HOST_HEADERS})
  set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/mingw-w64-packages CACHE PATH
      "nlohmann/json for the MinGW-w64 cross build")
endif()
