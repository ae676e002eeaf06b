// A saved search ("preset"): a JSON object whose keys are the criteria flags
// of criteria_flags.h (the command-line tool's search flags without "--")
// and whose values are what those flags take:
//   {"title": "Young left backs", "defender": true, "left-side": true,
//    "max-age": 21, "min-potential-ability": 160, "nation": "Saania",
//    "contract": "expiring"}
// Switches take true (false: not set), numbers a whole number within the
// flag's range, choices one of the flag's words, and name, nation, based and
// division a UTF-8 text. "title" is the preset's own optional label: "name"
// is the player-name criterion, as it is on the command line.
//
// PresetJson writes only the values that differ from a default
// TSearchCriteria, in the table's order. ParsePreset and ReadPreset refuse a
// bad file with an error naming the file, the key and the fault
// ("young.json: \"max-age\": expected a whole number"; "young.json: line 2,
// column 3: a colon was expected"). Nation and division texts need a saved
// game: ApplyPreset looks every one of them up before it changes anything, so
// an unknown name leaves the criteria as they were.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "criteria_flags.h"
#include "data/database.h"
#include "search_criteria.h"
#include "userfiles/user_file_error.h"

namespace talvoran {

// One key of a preset, checked against its flag.
struct TPresetSetting {
  const TCriteriaFlag *Flag = nullptr;
  std::int32_t Number = 0; // Switch: 1 or 0; Number; Choice: the word's index
  std::string Text;        // Text, Nation, Division: windows-1252
};

struct TCriteriaPreset {
  std::string Source; // the file name the messages name
  std::string Title;  // UTF-8; empty when the file has none
  std::vector<TPresetSetting> Settings;
};

// Files above this size are refused unread.
inline constexpr std::size_t MaxPresetFileBytes = 256 * 1024;

// source is the file the errors name.
TUserFileResult<TCriteriaPreset> ParsePreset(std::string_view json, std::string source);
// Also refuses a file that cannot be read or is too large.
TUserFileResult<TCriteriaPreset> ReadPreset(const std::filesystem::path &path);

// The criteria that differ from the defaults as a preset, UTF-8 JSON text
// ending with a newline; title is left out when empty.
std::string PresetJson(const TSearchCriteria &criteria, std::string_view title = {});

// Sets one value that needs no saved game (not a Nation or Division flag).
void ApplySetting(const TPresetSetting &setting, TSearchCriteria &criteria);
// Sets a Nation or Division flag's record: the first in container order
// whose text is text (windows-1252). False, and nothing set, when the game
// has none.
bool SetRecordCriterion(const TCriteriaFlag &flag, const TXelDatabase &database,
                        std::string_view text, TSearchCriteria &criteria);
// criteria with every setting of preset, or, when a nation or division is
// not in database, the error naming it.
TUserFileResult<TSearchCriteria>
ApplyPreset(const TCriteriaPreset &preset, const TXelDatabase &database, TSearchCriteria criteria);

} // namespace talvoran
