/*
 * Translates rating inputs to and from text, drawing on InputTable: a name from a profile file is
 * resolved to its input, and an input gives its file key or its display words. Loyality is the one
 * input whose key differs from its field name, so the lookup compares both spellings and gives
 * nullopt when neither fits.
 */
#include "rating_inputs.h"

namespace talvoran {

std::optional<TRatingInput> FindInput(std::string_view name) {
  for (const TInputInfo &info : InputTable)
    if (info.Name == name || InputKey(info.Input) == name)
      return info.Input;
  return std::nullopt;
}

std::string_view InputKey(TRatingInput input) {
  return input == TRatingInput::Loyality ? std::string_view("Loyalty") : Info(input).Name;
}

std::string InputWords(TRatingInput input) {
  // The fields the details window calls otherwise.
  constexpr std::pair<std::string_view, std::string_view> Renamed[] = {
      {"CurrentAbility", "Ability"}, {"PlayerPace", "Pace"},      {"Loyality", "Loyalty"},
      {"Vision", "Creativity"},      {"Leadership", "Influence"}, {"Movement", "Off The Ball"},
      {"FreeKicks", "Set Pieces"},
  };
  const std::string_view name = Info(input).Name;
  for (const auto &[field, words] : Renamed)
    if (field == name)
      return std::string(words);
  // The others read as their field name in words: "ImportantMatches" is
  // "Important Matches".
  std::string words;
  // The i > 0 test keeps a space from going before the first capital.
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (i > 0 && name[i] >= 'A' && name[i] <= 'Z')
      words += ' ';
    words += name[i];
  }
  return words;
}

} // namespace talvoran
