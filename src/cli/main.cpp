// talvoran-cli: the saved game from a terminal. Numbers follow the C library
// locale of the environment; arguments, paths and output are UTF-8.
#include <iostream>
#include <string>
#include <vector>

#include "locale_format.h"
#include "platform/program.h"
#include "run_cli.h"

int main(int argc, char **argv) {
  talvoran::platform::UseEnvironmentLocale();
  const talvoran::platform::TStandardStreams streams;
  const std::vector<std::string> args = talvoran::platform::Utf8Arguments(argc, argv);
  // Texts go out as bytes; the C++ streams stay in the classic locale.
  std::ios::sync_with_stdio(false);
  const int status =
      talvoran::cli::RunCli(args, std::cout, std::cerr, talvoran::cli::LocaleNumberFormat());
  std::cout.flush();
  return status;
}
