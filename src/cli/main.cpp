// talvoran-cli: the saved game from a terminal. Numbers follow the C library
// locale of the environment.
#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "locale_format.h"
#include "run_cli.h"

int main(int argc, char **argv) {
  std::setlocale(LC_ALL, "");
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Texts go out as bytes; the C++ streams stay in the classic locale.
  std::ios::sync_with_stdio(false);
  return talvoran::cli::RunCli(args, std::cout, std::cerr, talvoran::cli::LocaleNumberFormat());
}
