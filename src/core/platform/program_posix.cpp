/*
 * Arguments and output bytes need no conversion here; LocaleTextIsUtf8 answers for the
 * environment's locale only once UseEnvironmentLocale has run.
 */
#include "program.h"

#include <clocale>
#include <langinfo.h>
#include <string_view>

namespace talvoran::platform {

std::vector<std::string> Utf8Arguments(int argc, char **argv) {
  // With an argc of 0 there is no program name to skip, and the range stays empty.
  return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

TStandardStreams::TStandardStreams() = default;

TStandardStreams::~TStandardStreams() = default;

void UseEnvironmentLocale() {
  std::setlocale(LC_ALL, "");
}

bool LocaleTextIsUtf8() {
  return std::string_view(nl_langinfo(CODESET)) == "UTF-8";
}

} // namespace talvoran::platform
