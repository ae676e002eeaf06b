/*
 * Describes the search criteria as a table whose entries each hold a name, the kind of value taken
 * and the way to its place in TSearchCriteria. BuildFlags appends the entries through small
 * lambdas, some from names written out here and others in loops over the position and attribute
 * criteria. CriteriaFlags builds the table on its first call and hands out the same one from then
 * on. The order of the pushes is the order in which PresetJson later writes its keys.
 */
#include "criteria_flags.h"

#include "text/ansi.h"

namespace talvoran {

namespace {

using C = TSearchCriteria;

std::vector<TCriteriaFlag> BuildFlags() {
  std::vector<TCriteriaFlag> flags;
  // The std::function parameter also accepts a plain member pointer: called with a criteria
  // object, that yields a reference to the member, so range and item can pass their fields
  // straight on.
  const auto number = [&flags](std::string name, TValueRange range,
                               std::function<std::int32_t &(C &)> number) {
    flags.push_back({.Name = std::move(name),
                     .Kind = TCriteriaFlagKind::Number,
                     .Range = range,
                     .Number = std::move(number)});
  };
  const auto range = [&number](const std::string &name, TValueRange limits, std::int32_t C::*min,
                               std::int32_t C::*max) {
    number("min-" + name, limits, min);
    number("max-" + name, limits, max);
  };
  const auto choice = [&flags](std::string name, std::span<const std::string_view> words,
                               std::int32_t C::*field) {
    flags.push_back({.Name = std::move(name),
                     .Kind = TCriteriaFlagKind::Choice,
                     .Words = words,
                     .Number = field});
  };
  // A fixed choice given by its item's index.
  const auto item = [&number](std::string name, std::size_t items, std::int32_t C::*field) {
    // The value is the index itself and not a word, so the range ends one below the item count:
    // four items allow 0 to 3.
    number(std::move(name), {0, static_cast<std::int32_t>(items) - 1}, field);
  };
  const auto toggle = [&flags](std::string name, bool C::*field) {
    flags.push_back({.Name = std::move(name), .Kind = TCriteriaFlagKind::Switch, .Switch = field});
  };

  flags.push_back({.Name = "name", .Kind = TCriteriaFlagKind::Text});
  range("age", AgeRange, &C::MinAge, &C::MaxAge);
  flags.push_back({.Name = "nation", .Kind = TCriteriaFlagKind::Nation, .NationField = &C::Nation});
  toggle("eu-national", &C::EUNational);
  flags.push_back({.Name = "based", .Kind = TCriteriaFlagKind::Nation, .NationField = &C::Based});
  flags.push_back({.Name = "division", .Kind = TCriteriaFlagKind::Division});
  // These keys come from FieldName, so renaming a position's field name also changes the key that
  // stored presets must use.
  for (const TPositionCriterion &position : PositionCriteria)
    toggle(KebabCase(position.FieldName), position.Checked);

  range("ability", AbilityRange, &C::AbilityMin, &C::AbilityMax);
  range("potential-ability", AbilityRange, &C::PotentialAbilityMin, &C::PotentialAbilityMax);
  range("scout-rating", ScoutRatingRange, &C::ScoutRatingMin, &C::ScoutRatingMax);
  range("home-reputation", ReputationRange, &C::HomeReputationMin, &C::HomeReputationMax);
  range("current-reputation", ReputationRange, &C::CurrentReputationMin, &C::CurrentReputationMax);
  range("world-reputation", ReputationRange, &C::WorldReputationMin, &C::WorldReputationMax);
  range("club-reputation", ReputationRange, &C::ClubReputationMin, &C::ClubReputationMax);

  choice("contract", ContractWords, &C::Contract);
  toggle("bosman", &C::Bosman);
  toggle("not-transfer-arranged", &C::TransferArranged);
  toggle("non-promotion", &C::NonPromotion);
  toggle("non-promotion-active", &C::NonPromotionActive);
  toggle("relegation", &C::Relegation);
  toggle("relegation-active", &C::RelegationActive);
  toggle("non-playing", &C::NonPlaying);
  toggle("non-playing-active", &C::NonPlayingActive);
  toggle("minimum-fee", &C::MinimumFee);
  range("release-fee", UnlimitedRange, &C::MinReleaseFee, &C::MaxReleaseFee);
  choice("transfer-status", TransferStatusWords, &C::TransferStatus);
  item("squad-status", SquadStatusItems.size(), &C::SquadStatus);
  item("contract-type", ContractTypeItems.size(), &C::ContractType);
  range("value", UnlimitedRange, &C::MinValue, &C::MaxValue);
  range("wage", UnlimitedRange, &C::MinWage, &C::MaxWage);

  for (const TAttributeCriterion &attribute : AttributeCriteria) {
    const std::string name = KebabCase(attribute.FieldName);
    // The lambdas below are called long after this loop has ended, so they capture a copy instead
    // of a reference to a loop local. Their written return type is needed too: without it they
    // would return a copy of Min or Max, which the table's reference-returning accessor type does
    // not accept.
    const TAttribute which = attribute.Attribute;
    number("min-" + name, AttributeRange,
           [which](C &criteria) -> std::int32_t & { return criteria.Attribute(which).Min; });
    number("max-" + name, AttributeRange,
           [which](C &criteria) -> std::int32_t & { return criteria.Attribute(which).Max; });
  }
  return flags;
}

} // namespace

std::span<const TCriteriaFlag> CriteriaFlags() {
  // Initialised once even when threads race for the first call, and not changed afterwards, so
  // pointers to its entries, such as TPresetSetting::Flag, stay valid while the program runs.
  static const std::vector<TCriteriaFlag> flags = BuildFlags();
  return flags;
}

// Puts a dash before each capital A to Z except at the start of the name. A run of capitals is
// split letter by letter: "EUNational" would give "e-u-national", not the "eu-national" written by
// hand in the table.
std::string KebabCase(std::string_view fieldName) {
  std::string name;
  for (const char c : fieldName) {
    if (c >= 'A' && c <= 'Z' && !name.empty())
      name += '-';
    name += LowerAscii(c);
  }
  return name;
}

} // namespace talvoran
