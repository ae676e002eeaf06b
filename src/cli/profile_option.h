// --profile FILE, the option every command that rates players takes: rate
// with the rating profile in FILE instead of the built-in one. The file is
// read as soon as the option is met, so a bad profile stops the command before
// the saved game is loaded: a TRunFailure (exit status 1) carrying the
// reader's one line, "p.json: /classes/1/code (class "Wing"): ...".
//
// Every rating of a command comes from one TRatingStore per loaded database
// with Profile(), the built-in profile without --profile: the list, its sort,
// the search's scout-rating bounds, the details texts and the explanation.
#pragma once

#include <optional>

#include "command_line.h"
#include "rating/rating_profile.h"

namespace talvoran::cli {

class TProfileOption {
public:
  // Registers --profile FILE on line; this object must outlive line's Parse.
  void AddFlag(TCommandLine &line);

  // Whether --profile was given: the outputs then say whose ratings they show.
  bool Given() const { return Chosen.has_value(); }
  // The profile read from the file; the built-in one without --profile.
  TRatingProfile Profile() const;

private:
  std::optional<TRatingProfile> Chosen;
};

} // namespace talvoran::cli
