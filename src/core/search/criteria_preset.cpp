/*
 * Turns search criteria into JSON text and back, with the flag table deciding which keys exist and
 * what each accepts. Reading goes in two stages: ParsePreset checks the text and produces settings
 * that need no saved game, then ApplyPreset puts them into criteria and looks up nations and
 * divisions in a database. Faults found while walking the keys are thrown as TPresetFault and
 * become a failed result in ParsePreset. Texts are UTF-8 in the JSON and windows-1252 in the
 * settings and criteria, except the title, which stays UTF-8.
 */
#include "criteria_preset.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/utf8_path.h"
#include "text/ansi.h"
#include "userfiles/json_whole_number.h"
#include "userfiles/user_file.h"

namespace talvoran {

namespace {

using TJson = nlohmann::ordered_json;

// ReadSettings tests for this key before it asks the flag table, so a flag of the same name could
// not be read from a preset.
constexpr std::string_view TitleKey = "title";

// The match is exact, including case. The pointer leads into the static flag table, so settings
// can keep it; null means that no flag has the name.
const TCriteriaFlag *FlagNamed(std::string_view name) {
  for (const TCriteriaFlag &flag : CriteriaFlags())
    if (flag.Name == name)
      return &flag;
  return nullptr;
}

// The kinds whose text must be found in a database: ApplyPreset sends them to SetRecordCriterion,
// because ApplySetting throws for them.
bool NamesRecord(const TCriteriaFlag &flag) {
  return flag.Kind == TCriteriaFlagKind::Nation || flag.Kind == TCriteriaFlagKind::Division;
}

// The first fault of a file, thrown out of the walk over its keys.
struct TPresetFault {
  TUserFileError Error;
};

// Keeps a reference to the source name, so the string must outlive this object; ParsePreset
// therefore fills preset.Source first and passes that.
class TFaults {
public:
  explicit TFaults(const std::string &source) : Source(source) {}
  [[noreturn]] void File(std::string_view fault) const {
    throw TPresetFault{{Source, 0, 0, {}, std::string(fault)}};
  }
  [[noreturn]] void Key(std::string_view key, std::string_view fault) const {
    // The key as the file spells it, escaped as JSON would, so that the line
    // stays one line whatever the key holds.
    throw TPresetFault{
        {Source, 0, 0, TJson(std::string(key)).dump(-1, ' ', true), std::string(fault)}};
  }

private:
  const std::string &Source;
};

TPresetSetting ParseSetting(const TCriteriaFlag &flag, const TJson &value, const TFaults &faults) {
  TPresetSetting setting;
  setting.Flag = &flag;
  switch (flag.Kind) {
  case TCriteriaFlagKind::Switch:
    // The type is tested before each get because the JSON library throws its own type error on a
    // mismatch, and ParsePreset does not catch that one.
    if (!value.is_boolean())
      faults.Key(flag.Name, "expected true or false");
    setting.Number = value.get<bool>() ? 1 : 0;
    break;
  case TCriteriaFlagKind::Number: {
    // A number written with a fraction or exponent is a floating-point value to the JSON library,
    // so 17.0 is refused although 17 is accepted.
    if (!value.is_number_integer())
      faults.Key(flag.Name, "expected a whole number");
    // The range is checked on the 64-bit value, before narrowing: 4294967313 would become 17 as a
    // 32-bit number and could pass for a valid age.
    const std::int64_t number = WideWholeNumber(value);
    if (number < flag.Range.Lowest || number > flag.Range.Highest)
      faults.Key(flag.Name, value.dump() + " is not within " + std::to_string(flag.Range.Lowest) +
                                ".." + std::to_string(flag.Range.Highest));
    setting.Number = static_cast<std::int32_t>(number);
    break;
  }
  case TCriteriaFlagKind::Choice: {
    std::string known;
    for (const std::string_view word : flag.Words)
      known += (known.empty() ? "" : "|") + std::string(word);
    if (!value.is_string())
      faults.Key(flag.Name, "expected one of " + known);
    const std::string &word = value.get_ref<const std::string &>();
    // Stays -1 when no word matches, which the test after the loop turns into an error. For
    // "contract", "expiring" gives 2, its index in ContractWords.
    setting.Number = -1;
    for (std::size_t i = 0; i < flag.Words.size(); ++i)
      if (word == flag.Words[i])
        setting.Number = static_cast<std::int32_t>(i);
    if (setting.Number < 0)
      faults.Key(flag.Name, value.dump(-1, ' ', true) + " is not one of " + known);
    break;
  }
  case TCriteriaFlagKind::Text:
  case TCriteriaFlagKind::Nation:
  case TCriteriaFlagKind::Division:
    if (!value.is_string())
      faults.Key(flag.Name, "expected a text");
    // Converted here so that SetRecordCriterion can compare it directly with the records' texts.
    // Whether a nation or division exists is not checked until then.
    setting.Text = Utf8ToWindows1252(value.get_ref<const std::string &>());
    break;
  }
  return setting;
}

// Settings are collected in the order of the document's keys, and the first fault ends the walk.
void ReadSettings(const TJson &document, const TFaults &faults, TCriteriaPreset &preset) {
  if (!document.is_object())
    faults.File("expected one JSON object of search flags");
  for (const auto &[key, value] : document.items()) {
    if (key == TitleKey) {
      if (!value.is_string())
        faults.Key(key, "expected a text");
      preset.Title = value.get<std::string>();
      continue;
    }
    const TCriteriaFlag *flag = FlagNamed(key);
    if (!flag)
      faults.Key(key, "unknown key (not a search flag)");
    preset.Settings.push_back(ParseSetting(*flag, value, faults));
  }
}

} // namespace

TUserFileResult<TCriteriaPreset> ParsePreset(std::string_view json, std::string source) {
  TCriteriaPreset preset;
  preset.Source = std::move(source);
  const TFaults faults(preset.Source);
  TJson document;
  try {
    document = TJson::parse(json);
  } catch (const TJson::parse_error &error) {
    return TUserFileResult<TCriteriaPreset>::Failure(
        JsonSyntaxError(preset.Source, json, error.byte, error.what()));
  }
  try {
    ReadSettings(document, faults, preset);
  } catch (const TPresetFault &fault) {
    // The settings read before the fault are dropped with the local preset; the caller gets only
    // the error.
    return TUserFileResult<TCriteriaPreset>::Failure(fault.Error);
  }
  return TUserFileResult<TCriteriaPreset>::Success(std::move(preset));
}

TUserFileResult<TCriteriaPreset> ReadPreset(const std::filesystem::path &path) {
  TUserFileResult<std::string> read = ReadUserFile(path, MaxPresetFileBytes, "a search preset");
  if (!read.Ok())
    return TUserFileResult<TCriteriaPreset>::Failure(read.Error());
  return ParsePreset(read.Value(), PathToUtf8(path));
}

std::string PresetJson(const TSearchCriteria &criteria, std::string_view title) {
  TJson document = TJson::object();
  if (!title.empty())
    document[std::string(TitleKey)] = std::string(title);
  // The table's Number accessors hand out references: read through copies.
  TSearchCriteria values = criteria;
  // Not const, because the Number accessors take a non-const criteria object even for reading.
  TSearchCriteria defaults;
  for (const TCriteriaFlag &flag : CriteriaFlags()) {
    switch (flag.Kind) {
    case TCriteriaFlagKind::Switch:
      if (criteria.*flag.Switch)
        document[flag.Name] = true;
      break;
    case TCriteriaFlagKind::Number:
      if (flag.Number(values) != flag.Number(defaults))
        document[flag.Name] = flag.Number(values);
      break;
    case TCriteriaFlagKind::Choice: {
      // No comparison with the defaults here: an index that has a word is written, and one outside
      // the list, such as -1, leaves the key out.
      const std::int32_t index = flag.Number(values);
      if (index >= 0 && static_cast<std::size_t>(index) < flag.Words.size())
        document[flag.Name] = std::string(flag.Words[static_cast<std::size_t>(index)]);
      break;
    }
    case TCriteriaFlagKind::Text:
      if (!criteria.Name.empty())
        document[flag.Name] = Windows1252ToUtf8(criteria.Name);
      break;
    case TCriteriaFlagKind::Nation:
      if (const TNationRecord *nation = criteria.*flag.NationField)
        document[flag.Name] = Windows1252ToUtf8(nation->ShortName.View());
      break;
    case TCriteriaFlagKind::Division:
      if (criteria.Division)
        document[flag.Name] = Windows1252ToUtf8(criteria.Division->Name.View());
      break;
    }
  }
  // The JSON library's dump throws on a string that is not valid UTF-8. The criteria's texts are
  // converted above, but title goes in as given, so the caller must pass UTF-8.
  return document.dump(2) + "\n";
}

// setting.Flag must not be null. Reaching the Nation or Division case is a caller's mistake and
// not a bad file, hence an exception instead of a failed result.
void ApplySetting(const TPresetSetting &setting, TSearchCriteria &criteria) {
  const TCriteriaFlag &flag = *setting.Flag;
  switch (flag.Kind) {
  case TCriteriaFlagKind::Switch:
    criteria.*flag.Switch = setting.Number != 0;
    break;
  case TCriteriaFlagKind::Number:
  case TCriteriaFlagKind::Choice:
    flag.Number(criteria) = setting.Number;
    break;
  case TCriteriaFlagKind::Text:
    criteria.Name = setting.Text;
    break;
  case TCriteriaFlagKind::Nation:
  case TCriteriaFlagKind::Division:
    throw std::logic_error("ApplySetting: --" + flag.Name + " needs a saved game");
  }
}

// Stores the address of a record inside database, so the criteria must not be used after the
// database is gone. The text must match exactly, and a flag of another kind gives false.
bool SetRecordCriterion(const TCriteriaFlag &flag, const TXelDatabase &database,
                        std::string_view text, TSearchCriteria &criteria) {
  if (flag.Kind == TCriteriaFlagKind::Nation) {
    for (const TNationRecord &nation : database.Nations())
      if (nation.ShortName.View() == text) {
        criteria.*flag.NationField = &nation;
        return true;
      }
  } else if (flag.Kind == TCriteriaFlagKind::Division) {
    for (const TDivisionRecord &division : database.Divisions())
      if (division.Name.View() == text) {
        criteria.Division = &division;
        return true;
      }
  }
  return false;
}

// Works on its own copy of criteria, so when a lookup fails halfway, the settings already applied
// vanish with that copy. Values the preset does not mention keep what the caller passed in; they
// are not reset to defaults.
TUserFileResult<TSearchCriteria>
ApplyPreset(const TCriteriaPreset &preset, const TXelDatabase &database, TSearchCriteria criteria) {
  for (const TPresetSetting &setting : preset.Settings) {
    if (!NamesRecord(*setting.Flag)) {
      ApplySetting(setting, criteria);
      continue;
    }
    if (!SetRecordCriterion(*setting.Flag, database, setting.Text, criteria)) {
      // "nation" and "based" both look up a nation, so they share the wording; the key in the
      // error tells them apart.
      const std::string what =
          setting.Flag->Kind == TCriteriaFlagKind::Division ? "division" : "nation";
      return TUserFileResult<TSearchCriteria>::Failure(
          {preset.Source, 0, 0, TJson(setting.Flag->Name).dump(-1, ' ', true),
           "this saved game has no " + what + " '" + Windows1252ToUtf8(setting.Text) + "'"});
    }
  }
  return TUserFileResult<TSearchCriteria>::Success(std::move(criteria));
}

} // namespace talvoran
