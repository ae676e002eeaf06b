#include "program.h"

#include <cctype>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

namespace talvoran::platform {

namespace {

std::string ToUtf8(const wchar_t *wide) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1)
    return {};
  std::string text(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
  text.pop_back(); // the terminating NUL
  return text;
}

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

struct TLocalFree {
  void operator()(wchar_t **memory) const { LocalFree(memory); }
};

} // namespace

std::vector<std::string> Utf8Arguments(int argc, char **argv) {
  int count = 0;
  const std::unique_ptr<wchar_t *, TLocalFree> wide(CommandLineToArgvW(GetCommandLineW(), &count));
  if (!wide) // cannot happen short of memory; the ANSI arguments still serve ASCII
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i)
    args.push_back(ToUtf8(wide.get()[i]));
  return args;
}

TStandardStreams::TStandardStreams() {
  std::fflush(stdout);
  std::fflush(stderr);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  if (IsConsole(GetStdHandle(STD_OUTPUT_HANDLE)) || IsConsole(GetStdHandle(STD_ERROR_HANDLE))) {
    FormerConsoleCodePage = GetConsoleOutputCP();
    SetConsoleOutputCP(CP_UTF8);
  }
}

TStandardStreams::~TStandardStreams() {
  std::fflush(stdout);
  std::fflush(stderr);
  if (FormerConsoleCodePage != 0)
    SetConsoleOutputCP(FormerConsoleCodePage);
}

void UseEnvironmentLocale() {
  std::setlocale(LC_ALL, "");
  for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char *name = std::getenv(variable);
    if (name != nullptr && *name != '\0') {
      // A name the runtime does not know leaves the user's settings.
      std::setlocale(LC_NUMERIC, name);
      return;
    }
  }
}

bool LocaleTextIsUtf8() {
  // The numbers' locale may differ from the one of LC_CTYPE; its name ends in
  // its code page ("German_Germany.1252", "de-DE.UTF-8").
  const char *name = std::setlocale(LC_NUMERIC, nullptr);
  if (name == nullptr)
    return false;
  std::string codePage = name;
  codePage.erase(0, codePage.rfind('.') + 1);
  for (char &c : codePage)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return codePage == "65001" || codePage == "utf8" || codePage == "utf-8";
}

} // namespace talvoran::platform
