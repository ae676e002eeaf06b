#include "search_flags.h"

#include <array>
#include <utility>

#include "cli_errors.h"
#include "text/ansi.h"

namespace talvoran::cli {

namespace {

using TIntField = std::int32_t TSearchCriteria::*;
using TBoolField = bool TSearchCriteria::*;

void AddNumber(TCommandLine &line, const std::string &name, TSearchCriteria &criteria,
               TIntField field, TValueRange range) {
  line.AddValue(name, [&criteria, field, range, flag = "--" + name](std::string_view value) {
    criteria.*field = ParseWholeNumber(flag, value, range);
  });
}

void AddRange(TCommandLine &line, const std::string &name, TSearchCriteria &criteria, TIntField min,
              TIntField max, TValueRange range) {
  AddNumber(line, "min-" + name, criteria, min, range);
  AddNumber(line, "max-" + name, criteria, max, range);
}

void AddSwitch(TCommandLine &line, const std::string &name, TSearchCriteria &criteria,
               TBoolField field) {
  line.AddFlag(name, [&criteria, field] { criteria.*field = true; });
}

// A flag whose value is one of a few words, each standing for a combo item.
template <std::size_t N>
void AddChoice(TCommandLine &line, const std::string &name, int &target,
               const std::array<std::string_view, N> &words) {
  line.AddValue(name, [&target, words, name](std::string_view value) {
    for (std::size_t i = 0; i < N; ++i)
      if (value == words[i]) {
        target = static_cast<int>(i);
        return;
      }
    std::string known;
    for (const std::string_view word : words)
      known += (known.empty() ? "" : "|") + std::string(word);
    throw TUsageError("--" + name + ": '" + std::string(value) + "' is not one of " + known);
  });
}

template <std::size_t N>
void AddItemIndex(TCommandLine &line, const std::string &name, int &target,
                  const std::array<std::string_view, N> &) {
  line.AddValue(name, [&target, flag = "--" + name](std::string_view value) {
    target = ParseWholeNumber(flag, value, {0, static_cast<std::int32_t>(N) - 1});
  });
}

void AddName(TCommandLine &line, const std::string &name, std::optional<std::string> &target) {
  line.AddValue(name, [&target](std::string_view value) { target = Utf8ToWindows1252(value); });
}

template <typename TRecord, typename TText>
std::pair<int, const TRecord *> FindByText(const TXelContainer<TRecord> &records,
                                           TText TRecord::*text, const std::string &wanted,
                                           std::string_view what) {
  for (std::int32_t i = 0; i < records.Count(); ++i)
    if ((records.Items(i).*text).View() == wanted)
      return {i, &records.Items(i)};
  throw TUsageError("unknown " + std::string(what) + " '" + Windows1252ToUtf8(wanted) + "'");
}

} // namespace

std::string KebabCase(std::string_view fieldName) {
  std::string name;
  for (const char c : fieldName) {
    if (c >= 'A' && c <= 'Z') {
      if (!name.empty())
        name += '-';
      name += static_cast<char>(c - 'A' + 'a');
    } else {
      name += c;
    }
  }
  return name;
}

void AddCriteriaFlags(TCommandLine &line, TSearchCriteria &criteria, TCriteriaNames &names) {
  using C = TSearchCriteria;
  line.AddValue("name",
                [&criteria](std::string_view value) { criteria.Name = Utf8ToWindows1252(value); });
  AddRange(line, "age", criteria, &C::MinAge, &C::MaxAge, UnlimitedRange);
  AddName(line, "nation", names.Nation);
  AddSwitch(line, "eu-national", criteria, &C::EUNational);
  AddName(line, "based", names.Based);
  AddName(line, "division", names.Division);
  for (const TPositionCriterion &position : PositionCriteria)
    AddSwitch(line, KebabCase(position.FieldName), criteria, position.Checked);

  AddRange(line, "ability", criteria, &C::AbilityMin, &C::AbilityMax, AbilityRange);
  AddRange(line, "potential-ability", criteria, &C::PotentialAbilityMin, &C::PotentialAbilityMax,
           AbilityRange);
  AddRange(line, "scout-rating", criteria, &C::ScoutRatingMin, &C::ScoutRatingMax,
           ScoutRatingRange);
  AddRange(line, "home-reputation", criteria, &C::HomeReputationMin, &C::HomeReputationMax,
           ReputationRange);
  AddRange(line, "current-reputation", criteria, &C::CurrentReputationMin, &C::CurrentReputationMax,
           ReputationRange);
  AddRange(line, "world-reputation", criteria, &C::WorldReputationMin, &C::WorldReputationMax,
           ReputationRange);
  AddRange(line, "club-reputation", criteria, &C::ClubReputationMin, &C::ClubReputationMax,
           ReputationRange);

  AddChoice(line, "contract", criteria.Contract,
            std::array<std::string_view, 4>{"free-transfer", "expired", "expiring", "unprotected"});
  AddSwitch(line, "bosman", criteria, &C::Bosman);
  AddSwitch(line, "not-transfer-arranged", criteria, &C::TransferArranged);
  AddSwitch(line, "non-promotion", criteria, &C::NonPromotion);
  AddSwitch(line, "non-promotion-active", criteria, &C::NonPromotionActive);
  AddSwitch(line, "relegation", criteria, &C::Relegation);
  AddSwitch(line, "relegation-active", criteria, &C::RelegationActive);
  AddSwitch(line, "non-playing", criteria, &C::NonPlaying);
  AddSwitch(line, "non-playing-active", criteria, &C::NonPlayingActive);
  AddSwitch(line, "minimum-fee", criteria, &C::MinimumFee);
  AddRange(line, "release-fee", criteria, &C::MinReleaseFee, &C::MaxReleaseFee, UnlimitedRange);
  AddChoice(
      line, "transfer-status", criteria.TransferStatus,
      std::array<std::string_view, 3>{"listed-by-club", "listed-by-request", "listed-for-loan"});
  AddItemIndex(line, "squad-status", criteria.SquadStatus, SquadStatusItems);
  AddItemIndex(line, "contract-type", criteria.ContractType, ContractTypeItems);
  AddRange(line, "value", criteria, &C::MinValue, &C::MaxValue, UnlimitedRange);
  AddRange(line, "wage", criteria, &C::MinWage, &C::MaxWage, UnlimitedRange);

  for (const TAttributeCriterion &attribute : AttributeCriteria)
    AddRange(line, KebabCase(attribute.FieldName), criteria, attribute.Min, attribute.Max,
             AttributeRange);
}

void ResolveCriteriaNames(const TXelDatabase &database, const TCriteriaNames &names,
                          TSearchCriteria &criteria) {
  if (names.Nation)
    std::tie(criteria.NationIndex, criteria.Nation) =
        FindByText(database.Nations(), &TNationRecord::ShortName, *names.Nation, "nation");
  if (names.Based)
    std::tie(criteria.BasedIndex, criteria.Based) =
        FindByText(database.Nations(), &TNationRecord::ShortName, *names.Based, "nation");
  if (names.Division)
    std::tie(criteria.DivisionIndex, criteria.Division) =
        FindByText(database.Divisions(), &TDivisionRecord::Name, *names.Division, "division");
}

} // namespace talvoran::cli
