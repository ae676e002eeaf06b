#include "search_flags.h"

#include "cli_errors.h"
#include "text/ansi.h"

namespace talvoran::cli {

namespace {

std::int32_t ParseChoice(const TCriteriaFlag &flag, std::string_view value) {
  for (std::size_t i = 0; i < flag.Words.size(); ++i)
    if (value == flag.Words[i])
      return static_cast<std::int32_t>(i);
  std::string known;
  for (const std::string_view word : flag.Words)
    known += (known.empty() ? "" : "|") + std::string(word);
  throw TUsageError("--" + flag.Name + ": '" + std::string(value) + "' is not one of " + known);
}

// The first record in container order whose text is wanted.
template <typename TRecord, typename TText>
const TRecord &FindByText(const TXelContainer<TRecord> &records, TText TRecord::*text,
                          const std::string &wanted, std::string_view what) {
  for (const TRecord &record : records)
    if ((record.*text).View() == wanted)
      return record;
  throw TUsageError("unknown " + std::string(what) + " '" + Windows1252ToUtf8(wanted) + "'");
}

} // namespace

void AddCriteriaFlags(TCommandLine &line, TSearchCriteria &criteria, TCriteriaNames &names) {
  for (const TCriteriaFlag &flag : CriteriaFlags()) {
    switch (flag.Kind) {
    case TCriteriaFlagKind::Switch:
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
    if (text == names.Texts.end())
      continue;
    if (flag.Kind == TCriteriaFlagKind::Nation)
      criteria.*flag.NationField =
          &FindByText(database.Nations(), &TNationRecord::ShortName, text->second, "nation");
    else if (flag.Kind == TCriteriaFlagKind::Division)
      criteria.Division =
          &FindByText(database.Divisions(), &TDivisionRecord::Name, text->second, "division");
  }
}

} // namespace talvoran::cli
