/*
 * Turns the flag table into command line handlers that fill the search criteria. Parsing runs the
 * handlers: plain values go straight into criteria, while nation and division texts are kept in
 * names. ResolveCriteriaNames matches those texts later and needs a loaded database. A preset file
 * takes the same two routes, setting by setting.
 */
#include "search_flags.h"

#include <filesystem>

#include "cli_errors.h"
#include "search/criteria_preset.h"
#include "text/ansi.h"

namespace talvoran::cli {

namespace {

// Returns the position of value among the flag's words, so the second word gives 1. The comparison
// is exact; a value that matches none ends in an error listing the words as a|b|c.
std::int32_t ParseChoice(const TCriteriaFlag &flag, std::string_view value) {
  for (std::size_t i = 0; i < flag.Words.size(); ++i)
    if (value == flag.Words[i])
      return static_cast<std::int32_t>(i);
  std::string known;
  for (const std::string_view word : flag.Words) {
    if (!known.empty())
      known += '|';
    known += word;
  }
  throw TUsageError("--" + flag.Name + ": '" + std::string(value) + "' is not one of " + known);
}

// A preset's values at its place on the command line: flags after it win,
// flags before it keep what it does not set. Its nation and division texts
// wait for the saved game like those of the flags.
void ApplyPresetFile(const std::filesystem::path &path, TSearchCriteria &criteria,
                     TCriteriaNames &names) {
  const TUserFileResult<TCriteriaPreset> read = ReadPreset(path);
  // Checked before the first setting is applied, so a preset that cannot be read changes neither
  // criteria nor names.
  if (!read.Ok())
    throw TUsageError("--preset " + read.Error().Text());
  for (const TPresetSetting &setting : read.Value().Settings) {
    if (setting.Flag->Kind == TCriteriaFlagKind::Nation ||
        setting.Flag->Kind == TCriteriaFlagKind::Division)
      names.Texts[setting.Flag->Name] = setting.Text;
    else
      ApplySetting(setting, criteria);
  }
}

} // namespace

void AddCriteriaFlags(TCommandLine &line, TSearchCriteria &criteria, TCriteriaNames &names) {
  line.AddPath("preset", [&criteria, &names](const std::filesystem::path &path) {
    ApplyPresetFile(path, criteria, names);
  });
  // The handlers keep references to the table's entries, so the table has to live until parsing is
  // done.
  for (const TCriteriaFlag &flag : CriteriaFlags()) {
    switch (flag.Kind) {
    case TCriteriaFlagKind::Switch:
      // Switch is a pointer to a member of TSearchCriteria, so one handler serves every switch. It
      // can only turn the field on.
      line.AddFlag(flag.Name, [&criteria, &flag] { criteria.*flag.Switch = true; });
      break;
    case TCriteriaFlagKind::Number:
      line.AddValue(flag.Name, [&criteria, &flag](std::string_view value) {
        flag.Number(criteria) = ParseWholeNumber("--" + flag.Name, value, flag.Range);
      });
      break;
    case TCriteriaFlagKind::Choice:
      line.AddValue(flag.Name, [&criteria, &flag](std::string_view value) {
        flag.Number(criteria) = ParseChoice(flag, value);
      });
      break;
    case TCriteriaFlagKind::Text:
      line.AddValue(flag.Name, [&criteria](std::string_view value) {
        criteria.Name = Utf8ToWindows1252(value);
      });
      break;
    case TCriteriaFlagKind::Nation:
    case TCriteriaFlagKind::Division:
      line.AddValue(flag.Name, [&names, &flag](std::string_view value) {
        names.Texts[flag.Name] = Utf8ToWindows1252(value);
      });
      break;
    }
  }
}

void ResolveCriteriaNames(const TXelDatabase &database, const TCriteriaNames &names,
                          TSearchCriteria &criteria) {
  // In the table's order (nation, based, division), whatever the order given.
  for (const TCriteriaFlag &flag : CriteriaFlags()) {
    const auto text = names.Texts.find(flag.Name);
    // A flag that was not given leaves its criterion as it is.
    if (text == names.Texts.end())
      continue;
    // A false result means that no record matched. The text is turned back into UTF-8 for the
    // message.
    if (!SetRecordCriterion(flag, database, text->second, criteria))
      throw TUsageError(
          "unknown " +
          std::string(flag.Kind == TCriteriaFlagKind::Division ? "division" : "nation") + " '" +
          Windows1252ToUtf8(text->second) + "'");
  }
}

} // namespace talvoran::cli
