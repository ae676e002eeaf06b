#include "profile_option.h"

#include "cli_errors.h"
#include "rating/profile_file.h"

namespace talvoran::cli {

void TProfileOption::AddFlag(TCommandLine &line) {
  line.AddValue("profile", [this](std::string_view value) {
    if (value.empty())
      throw TUsageError("--profile needs a path");
    TProfileReadResult read = ReadProfileFile(std::filesystem::path(value));
    if (!read.Ok())
      throw TRunFailure(read.Error());
    Chosen = std::move(read).Profile();
  });
}

TRatingProfile TProfileOption::Profile() const {
  return Chosen ? *Chosen : DefaultProfile();
}

std::unique_ptr<TRatingStore> TProfileOption::Store(const TXelDatabase &database) const {
  if (!Chosen)
    return nullptr;
  return std::make_unique<TRatingStore>(database, *Chosen);
}

} // namespace talvoran::cli
