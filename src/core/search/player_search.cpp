/*
 * Narrows a list of persons step by step until only those matching the search criteria remain.
 * Execute fills the list from the database first, then four methods read the criteria group by
 * group and hand one predicate per active criterion to Stage, which removes the failing
 * candidates. The list is the only state passed between stages, so each one sees just the
 * survivors of those before it. An inactive criterion runs no stage at all, and so announces no
 * status and tests nobody.
 */
#include "player_search.h"

#include "search_rules.h"
#include "text/value_text.h"

namespace talvoran {

namespace {

// A range criterion with fixed limits is active once either bound leaves its
// limit (ability 0..200 is inactive, 0..199 active).
bool RangeActive(std::int32_t min, std::int32_t max, TValueRange limits) {
  // Limits themselves and bounds beyond them do not activate the criterion. A reversed range such
  // as 150..100 does, and then matches nobody.
  return min > limits.Lowest || max < limits.Highest;
}

// nation is never null here: a criterion without a record is not set.
bool HasNationality(const TStaffRecord &person, const TNationRecord *nation) {
  // A null nation would match everyone whose second nationality is unset, since both pointers
  // would be null.
  return person.Nation == nation || person.SecondNation == nation;
}

// Accepts null because either nationality of a person may be missing.
bool IsEUNation(const TNationRecord *nation) {
  return nation && nation->EUStatus == 2;
}

// Release clauses: any non-zero value is present, 2 also active.
bool HasClause(std::uint8_t clause, bool active) {
  // A clause value of 1 passes when active is false and fails when it is true; 2 passes both ways.
  return active ? clause == 2 : clause != 0;
}

} // namespace

TPlayerSearch::TPlayerSearch(const TXelDatabase &database, TListContents &contents)
    : Db(database), List(contents) {}

void TPlayerSearch::DoProgress(std::int32_t done, std::int32_t total) const {
  // Callers count a candidate before reporting, so total is at least 1 here. Dividing as double
  // keeps the fraction that integer division would drop: 1 of 3 gives 33, not 0.
  if (OnProgress)
    OnProgress(static_cast<int>(static_cast<double>(done) / total * 100));
}

template <typename Keep> void TPlayerSearch::Stage(std::string_view status, Keep keep) {
  DoStatus(status);
  // Taken before any removal, so that done ends exactly at total however many candidates are
  // dropped.
  const std::int32_t total = List.Count();
  std::int32_t done = 0;
  List.Retain([&](const TStaffRecord *person) {
    const bool kept = keep(*person);
    // The handler runs while Retain is still working through the list.
    DoProgress(++done, total);
    return kept;
  });
}

void TPlayerSearch::Execute(const TSearchCriteria &criteria) {
  // Must come first: the later steps only remove candidates, never add them.
  CheckPlayers();
  CheckGeneral(criteria);
  CheckAbilityAndReputation(criteria);
  CheckContract(criteria);
  CheckAttributes(criteria);
}

void TPlayerSearch::CheckPlayers() {
  DoStatus("Checking Players");
  const TStaffs &staffs = Db.Staffs();
  const std::int32_t total = staffs.Count();
  std::int32_t done = 0;
  for (const TStaffRecord &person : staffs) {
    // Persons without playing data are skipped but still counted, so progress follows the whole
    // staff table. The list receives pointers to the database's own records.
    if (person.Player)
      List.Add(&person);
    DoProgress(++done, total);
  }
}

void TPlayerSearch::CheckGeneral(const TSearchCriteria &c) {
  const TGameDate now = Db.CurrentDate();
  if (!c.Name.empty()) {
    // Built once per search, so the typed text is lowered once and not for every candidate.
    const TNameMatcher matcher(c.Name);
    Stage("Checking Names", [&](const TStaffRecord &p) { return matcher.Matches(p); });
  }
  if (OpenRangeActive(c.MinAge, c.MaxAge)) {
    // Ages 18 and 0 give 18 with no upper limit, 0 and 21 give 0..21, and 25 and 20 match nobody.
    const TBounds age = OpenRangeBounds(c.MinAge, c.MaxAge);
    Stage("Checking Age",
          [&](const TStaffRecord &p) { return age.Contains(GetAge(now, p.DateOfBirth)); });
  }
  if (c.Nation)
    Stage("Checking Nation", [&](const TStaffRecord &p) { return HasNationality(p, c.Nation); });
  // One EU nationality is enough, whether first or second.
  if (c.EUNational)
    Stage("Checking EU National",
          [](const TStaffRecord &p) { return IsEUNation(p.Nation) || IsEUNation(p.SecondNation); });
  if (c.Based)
    Stage("Checking Based Nation", [&](const TStaffRecord &p) {
      // A person without a club is based in his own country.
      return p.Club ? p.Club->Nation == c.Based : HasNationality(p, c.Based);
    });
  if (c.Division)
    Stage("Checking Division",
          [&](const TStaffRecord &p) { return p.Club && p.Club->Division == c.Division; });
  // Each ticked box is its own stage, so ticking Defender and LeftSide keeps only persons who pass
  // both.
  for (const TPositionCriterion &position : PositionCriteria)
    if (c.*position.Checked)
      Stage(position.StatusText,
            [&](const TStaffRecord &p) { return p.Player && Plays((*p.Player).*position.Rating); });
}

void TPlayerSearch::CheckAbilityAndReputation(const TSearchCriteria &c) {
  // Because untouched limits run no stage, a stored ability of 210 survives 0..200 but fails
  // 1..200.
  const auto playerRange = [&](std::string_view status, std::int32_t min, std::int32_t max,
                               TValueRange limits, std::uint16_t TPlayerRecord::*field) {
    if (!RangeActive(min, max, limits))
      return;
    const TBounds bounds{min, max};
    Stage(status,
          [&](const TStaffRecord &p) { return p.Player && bounds.Contains((*p.Player).*field); });
  };
  playerRange("Checking Ability", c.AbilityMin, c.AbilityMax, AbilityRange,
              &TPlayerRecord::CurrentAbility);
  playerRange("Checking Potential Ability", c.PotentialAbilityMin, c.PotentialAbilityMax,
              AbilityRange, &TPlayerRecord::PotentialAbility);
  if (RangeActive(c.ScoutRatingMin, c.ScoutRatingMax, ScoutRatingRange)) {
    // The rating is compared unrounded: 79.6 fails a maximum of 79.
    const double min = c.ScoutRatingMin;
    const double max = c.ScoutRatingMax;
    Stage("Checking Scout Rating", [&](const TStaffRecord &p) {
      // Tested before the rating is requested, so no rating is computed for a person without
      // playing data.
      if (!p.Player)
        return false;
      const double rating = List.ScoutRating(p);
      return min <= rating && rating <= max;
    });
  }
  playerRange("Checking Home Reputation", c.HomeReputationMin, c.HomeReputationMax, ReputationRange,
              &TPlayerRecord::HomeReputation);
  playerRange("Checking Current Reputation", c.CurrentReputationMin, c.CurrentReputationMax,
              ReputationRange, &TPlayerRecord::CurrentReputation);
  playerRange("Checking World Reputation", c.WorldReputationMin, c.WorldReputationMax,
              ReputationRange, &TPlayerRecord::WorldReputation);
  // The value belongs to the club, so once this range is narrowed, even to 0..9999, persons
  // without a club drop out.
  if (RangeActive(c.ClubReputationMin, c.ClubReputationMax, ReputationRange)) {
    const TBounds bounds{c.ClubReputationMin, c.ClubReputationMax};
    Stage("Checking Club Reputation",
          [&](const TStaffRecord &p) { return p.Club && bounds.Contains(p.Club->Reputation); });
  }
}

void TPlayerSearch::CheckContract(const TSearchCriteria &c) {
  const TGameDate now = Db.CurrentDate();
  // Every stage below but the first fails a person without a contract.
  const auto contractStage = [&](std::string_view status, auto keep) {
    Stage(status, [&](const TStaffRecord &p) { return p.Contract && keep(*p.Contract); });
  };
  // Uses the plain Stage because a free transfer is decided by the missing club alone and needs no
  // contract.
  if (c.Contract >= 0)
    Stage("Checking Contract",
          [&](const TStaffRecord &p) { return MatchesContractItem(c.Contract, p, now); });
  if (c.Bosman)
    contractStage("Checking Leaving On Bosman",
                  [](const TContractRecord &k) { return k.LeavingOnBosman != 0; });
  // Keeps contracts with no arranged club, the opposite of what the field name suggests.
  if (c.TransferArranged)
    contractStage("Checking Not Transfer Arranged",
                  [](const TContractRecord &k) { return k.TransferArrangedClub == nullptr; });
  // The Active flag only tightens this test; set without NonPromotion it has no effect. The next
  // two clauses work the same way.
  if (c.NonPromotion)
    contractStage("Checking Non Promotion Clause", [&](const TContractRecord &k) {
      return HasClause(k.NonPromotionRelease, c.NonPromotionActive);
    });
  if (c.Relegation)
    contractStage("Checking Relegation Clause", [&](const TContractRecord &k) {
      return HasClause(k.RelegationRelease, c.RelegationActive);
    });
  if (c.NonPlaying)
    contractStage("Checking Non Playing Clause", [&](const TContractRecord &k) {
      return HasClause(k.NonPlayingRelease, c.NonPlayingActive);
    });
  if (c.MinimumFee)
    contractStage("Checking Minimum Fee Clause",
                  [](const TContractRecord &k) { return k.MinimumFeeRelease != 0; });
  if (OpenRangeActive(c.MinReleaseFee, c.MaxReleaseFee)) {
    const TBounds fee = OpenRangeBounds(c.MinReleaseFee, c.MaxReleaseFee);
    contractStage("Checking Release Fee",
                  [&](const TContractRecord &k) { return fee.Contains(k.ReleaseFee); });
  }
  // An unlisted contract yields -1, which never equals a chosen item. Bits 1 and 8 together yield
  // item 0, so such a contract is found as listed by club, not by request.
  if (c.TransferStatus >= 0)
    contractStage("Checking Transfer Status", [&](const TContractRecord &k) {
      return TransferStatusItem(k.TransferStatus) == c.TransferStatus;
    });
  // A stored 0x35 yields item 3, as only the high four bits count.
  if (c.SquadStatus >= 0)
    contractStage("Checking Squad Status", [&](const TContractRecord &k) {
      return SquadStatusItem(k.SquadStatus) == c.SquadStatus;
    });
  // A stored 0xC2 loses bit 0x40, becomes 0x82 and yields item 1.
  if (c.ContractType >= 0)
    contractStage("Checking Contract Type", [&](const TContractRecord &k) {
      return ContractTypeItem(k.ContractType) == c.ContractType;
    });
  if (OpenRangeActive(c.MinValue, c.MaxValue)) {
    const TBounds value = OpenRangeBounds(c.MinValue, c.MaxValue);
    // The value is read from the person, so someone without a contract can pass this stage.
    Stage("Checking Value", [&](const TStaffRecord &p) { return value.Contains(p.Value); });
  }
  if (OpenRangeActive(c.MinWage, c.MaxWage)) {
    const TBounds wage = OpenRangeBounds(c.MinWage, c.MaxWage);
    contractStage("Checking Wage",
                  [&](const TContractRecord &k) { return wage.Contains(k.WeeklyWage); });
  }
}

void TPlayerSearch::CheckAttributes(const TSearchCriteria &c) {
  for (const TAttributeCriterion &attribute : AttributeCriteria) {
    const TAttributeBounds &range = c.Attribute(attribute.Attribute);
    // With the default 0..20 a stored -3 is never tested; 0..19 removes it.
    if (!RangeActive(range.Min, range.Max, AttributeRange))
      continue;
    const TBounds bounds{range.Min, range.Max};
    Stage(attribute.StatusText, [&](const TStaffRecord &p) {
      // The left side must come first, since ValueOf dereferences Player for a player attribute.
      // Staff attributes are read from the person and need no playing data.
      return (p.Player || attribute.StaffField) && bounds.Contains(attribute.ValueOf(p));
    });
  }
}

} // namespace talvoran
