/*
 * Keeps the profile that the --profile handler reads, or throws the reader's error; Profile()
 * returns a copy of it, or the built-in one.
 */
#include "profile_option.h"

#include "cli_errors.h"
#include "rating/profile_file.h"

namespace talvoran::cli {

void TProfileOption::AddFlag(TCommandLine &line) {
  line.AddPath("profile", [this](const std::filesystem::path &path) {
    TProfileReadResult read = ReadProfileFile(path);
    if (!read.Ok())
      throw TRunFailure(read.Error().Text());
    Chosen = std::move(read).Value();
  });
}

TRatingProfile TProfileOption::Profile() const {
  return Chosen ? *Chosen : DefaultProfile();
}

} // namespace talvoran::cli
