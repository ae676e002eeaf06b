// --profile FILE, the option every command that rates players takes: rate
// with the rating profile in FILE instead of the built-in ratings. The file is
// read as soon as the option is met, so a bad profile stops the command before
// the saved game is loaded: a TRunFailure (exit status 1) carrying the
// reader's one line, "p.json: /classes/1/code (class "Wing"): ...".
//
// Without --profile the commands rate exactly as they always have (the
// built-in ratings, through their per-record cache); with it every rating of
// the command comes from one TRatingStore per loaded database, which the list,
// its sort, the search's scout-rating bounds and the explanation all share.
#pragma once

#include <memory>
#include <optional>

#include "command_line.h"
#include "data/database.h"
#include "rating/rating_scheme.h"
#include "rating/rating_store.h"

namespace talvoran::cli {

class TProfileOption {
public:
  // Registers --profile FILE on line; this object must outlive line's Parse.
  void AddFlag(TCommandLine &line);

  bool Given() const { return Chosen.has_value(); }
  // The profile read from the file; the built-in default without --profile.
  TRatingProfile Profile() const;
  // The profile made ready to rate (the default without --profile), for
  // rating single persons: class ratings, explanations.
  TRatingScheme Scheme() const { return TRatingScheme(Profile()); }
  // The ratings of database's players under the profile; null without
  // --profile, which a list reads as "the built-in ratings".
  std::unique_ptr<TRatingStore> Store(const TXelDatabase &database) const;

private:
  std::optional<TRatingProfile> Chosen;
};

} // namespace talvoran::cli
