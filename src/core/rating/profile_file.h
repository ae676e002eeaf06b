// Rating profiles as JSON files, to share and to edit by hand:
//
//   { "name": "Default",
//     "classes": [
//       { "name": "Wing", "code": "W",
//         "plays": { "positions": ["Midfielder", "AttackingMidfielder", "WingBack"],
//                    "sides": ["LeftSide", "RightSide"], "threshold": 15 },
//         "weights": { "Crossing": 15, "Dribbling": 20 } } ] }
//
// "sides" and "threshold" (default 15) may be left out, and so may every
// weight of 0. Weight keys are the input names of rating_inputs.h (InputKey:
// written "Loyalty", read as that or "Loyality"), positions and sides those
// of rating_profile.h.
//
// Reading is strict: a file that is not JSON, has a key it should not have,
// a key twice, a value of the wrong kind, or a profile ValidateProfile
// refuses, is refused with an error (userfiles/user_file_error.h) that names
// the file, the place and the fault:
//   p.json: /classes/1/weights (class "Wing"): unknown attribute "Speed"
//   p.json: line 3, column 5: a value was expected
// Reading never touches a profile already loaded: it returns a new one or the
// reason why not.
//
// Writing gives the same layout every time: two-space indents, keys in the
// order above, weights in input order, defaults left out.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "rating_profile.h"
#include "userfiles/user_file_error.h"

namespace talvoran {

// A profile read from a file, or why it was refused.
using TProfileReadResult = TUserFileResult<TRatingProfile>;

// Larger files are refused without being parsed; a profile takes a few KiB.
inline constexpr std::size_t MaxProfileFileBytes = 1024 * 1024;

// Parses text; fileLabel is the file the errors name (as the user gave it).
TProfileReadResult ParseProfile(std::string_view text, std::string_view fileLabel);
// Reads and parses the file; a file that cannot be read is refused the same way.
TProfileReadResult ReadProfileFile(const std::filesystem::path &path);

// The file's content for profile, ending in a newline. Callers write it with
// the project's safe file replacement.
std::string ProfileToJson(const TRatingProfile &profile);

} // namespace talvoran
