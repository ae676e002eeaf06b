// How a run of talvoran-cli ends: the exit statuses and the two kinds of
// failure the commands raise. RunCli turns them into a message on stderr and
// the matching status.
#pragma once

#include <stdexcept>

namespace talvoran::cli {

enum TExitStatus : int {
  ExitSuccess = 0,
  ExitFailure = 1, // the saved game could not be loaded or the output not written
  ExitUsage = 2,   // the command line asks for something that does not exist
};

// A command line that cannot be run: an unknown flag, a value that is not a
// whole number or lies outside its range, an unknown nation, division, club
// or column, an index outside its container.
class TUsageError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The saved game could not be loaded, or standard output could not be
// written. (A file named by --out fails with the export writers' TExportError.)
class TRunFailure : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

} // namespace talvoran::cli
