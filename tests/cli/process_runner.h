// Runs a program with arguments (no shell) and collects its exit status,
// standard output and standard error as bytes.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace talvoran::clitest {

struct TProcessResult {
  int Status = -1; // the exit status; -1 when the program did not exit normally
  std::string Out;
  std::string Err;
};

// environment: variables to set or override for the child; the rest of this
// process's environment is passed on. With stdoutPath the child's standard
// output goes to that existing file (e.g. /dev/full) and Out stays empty.
// argv[0] is the program's path; there is no search of PATH.
TProcessResult RunProcess(const std::vector<std::string> &argv,
                          const std::map<std::string, std::string> &environment = {},
                          const std::string &stdoutPath = "");

} // namespace talvoran::clitest
