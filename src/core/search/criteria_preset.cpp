#include "criteria_preset.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

#include "text/ansi.h"

namespace talvoran {

namespace {

using TJson = nlohmann::ordered_json;

constexpr std::string_view TitleKey = "title";

const TCriteriaFlag *FlagNamed(std::string_view name) {
  for (const TCriteriaFlag &flag : CriteriaFlags())
    if (flag.Name == name)
      return &flag;
  return nullptr;
}

bool NamesRecord(const TCriteriaFlag &flag) {
  return flag.Kind == TCriteriaFlagKind::Nation || flag.Kind == TCriteriaFlagKind::Division;
}

// The faults of one file, each one line.
class TFaults {
public:
  explicit TFaults(const std::string &source) : Source(source) {}
  [[noreturn]] void File(std::string_view fault) const {
    throw TPresetError(Source + ": " + std::string(fault));
  }
  [[noreturn]] void Key(std::string_view key, std::string_view fault) const {
    // The key as the file spells it, escaped as JSON would, so that the line
    // stays one line whatever the key holds.
    File(TJson(std::string(key)).dump(-1, ' ', true) + ": " + std::string(fault));
  }

private:
  const std::string &Source;
};

TPresetSetting ParseSetting(const TCriteriaFlag &flag, const TJson &value, const TFaults &faults) {
  TPresetSetting setting;
  setting.Flag = &flag;
  switch (flag.Kind) {
  case TCriteriaFlagKind::Switch:
    if (!value.is_boolean())
      faults.Key(flag.Name, "expected true or false");
    setting.Number = value.get<bool>() ? 1 : 0;
    break;
  case TCriteriaFlagKind::Number: {
    if (!value.is_number_integer())
      faults.Key(flag.Name, "expected a whole number");
    // Read wide, so that a number beyond 32 bits is out of range, not
    // wrapped into it (unsigned beyond 63 bits: the highest, out of range too).
    const std::int64_t number =
        value.is_number_unsigned()
            ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                  value.get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()))
            : value.get<std::int64_t>();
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
    setting.Text = Utf8ToWindows1252(value.get_ref<const std::string &>());
    break;
  }
  return setting;
}

} // namespace

TCriteriaPreset ParsePreset(std::string_view json, std::string source) {
  TCriteriaPreset preset;
  preset.Source = std::move(source);
  const TFaults faults(preset.Source);
  TJson document;
  try {
    document = TJson::parse(json);
  } catch (const TJson::parse_error &error) {
    // nlohmann's own text says where ("syntax error while parsing value -
    // invalid literal; last read: 'x'; ... at line 1, column 2").
    std::string what = error.what();
    if (const std::size_t colon = what.find(": "); what.starts_with("[json.exception"))
      what.erase(0, colon + 2);
    faults.File("not JSON: " + what);
  }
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
  return preset;
}

TCriteriaPreset ReadPreset(const std::filesystem::path &path) {
  const std::string source = path.string();
  const TFaults faults(source);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error)
    faults.File("cannot read the file: " + error.message());
  if (size > MaxPresetFileBytes)
    faults.File("too large for a preset (" + std::to_string(size) + " bytes)");
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof())
    faults.File("cannot read the file");
  return ParsePreset(text, source);
}

std::string PresetJson(const TSearchCriteria &criteria, std::string_view title) {
  TJson document = TJson::object();
  if (!title.empty())
    document[std::string(TitleKey)] = std::string(title);
  // The table's Number accessors hand out references: read through copies.
  TSearchCriteria values = criteria;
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
  return document.dump(2) + "\n";
}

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

void ApplyPreset(const TCriteriaPreset &preset, const TXelDatabase &database,
                 TSearchCriteria &criteria) {
  // Into a copy first: an unknown name must leave criteria untouched.
  TSearchCriteria result = criteria;
  for (const TPresetSetting &setting : preset.Settings) {
    if (!NamesRecord(*setting.Flag)) {
      ApplySetting(setting, result);
      continue;
    }
    if (!SetRecordCriterion(*setting.Flag, database, setting.Text, result)) {
      const std::string what =
          setting.Flag->Kind == TCriteriaFlagKind::Division ? "division" : "nation";
      TFaults(preset.Source)
          .Key(setting.Flag->Name,
               "this saved game has no " + what + " '" + Windows1252ToUtf8(setting.Text) + "'");
    }
  }
  criteria = std::move(result);
}

} // namespace talvoran
