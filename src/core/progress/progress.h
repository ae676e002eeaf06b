// TProgress: a player's development between two saved games of one career
// (the earlier save and the open one). A person with playing data in both saves is the same player
// when his ID belongs to him alone in each save and his birth date is the same in both
// (data/person_index.h, the rule shortlists follow too); anything else makes them different
// persons (a reused ID, a clash in one save). For each such match: the
// two person records (ability, potential, value, wage and club are read from them), the two scout
// ratings, and every 1-20 attribute whose value changed.
//
// It refers into both databases through their rating stores: it is valid
// while both stay loaded and unchanged. Ratings are taken from the stores
// when asked for, so they follow the profile the stores rate with at the
// time (give both the same); the matching itself rates nobody.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "data/database.h"
#include "rating/rating_store.h"
#include "search/search_criteria.h"

namespace talvoran {

// An attribute tracked between the saves, by its record field name: the
// search's 48 attributes (same names, same order), then the feet, which the
// search has no criterion for. Morale is left out: it is the mood of the
// week, not development.
struct TTrackedAttribute {
  std::string_view FieldName;
  std::int8_t TPlayerRecord::*PlayerField; // null for a staff attribute
  std::uint8_t TStaffRecord::*StaffField;  // null for a player attribute

  // Needs person.Player set for a player attribute.
  std::int32_t ValueOf(const TStaffRecord &person) const {
    return StaffField ? person.*StaffField : (*person.Player).*PlayerField;
  }
};

inline constexpr auto TrackedAttributes = [] {
  std::array<TTrackedAttribute, AttributeCriteria.size() + 2> table{};
  for (std::size_t i = 0; i < AttributeCriteria.size(); ++i)
    table[i] = {AttributeCriteria[i].FieldName, AttributeCriteria[i].PlayerField,
                AttributeCriteria[i].StaffField};
  table[AttributeCriteria.size()] = {"LeftFoot", &TPlayerRecord::LeftFoot, nullptr};
  table[AttributeCriteria.size() + 1] = {"RightFoot", &TPlayerRecord::RightFoot, nullptr};
  return table;
}();

struct TAttributeChange {
  std::uint8_t Attribute; // index into TrackedAttributes
  std::int16_t Old;       // wide enough for a staff attribute's byte too
  std::int16_t New;

  std::string_view FieldName() const { return TrackedAttributes[Attribute].FieldName; }
};

class TProgress;

// One player in both saves. Old and New are never null and both have
// playing data.
struct TProgressRow {
  const TStaffRecord *Old;
  const TStaffRecord *New;
  std::span<const TAttributeChange> Changes; // in TrackedAttributes order
  const TProgress *Progress;                 // the row's, for the ratings
  std::int32_t OldIndex;                     // Old's index in the older save's staff
  std::int32_t NewIndex;                     // New's index in the newer save's staff

  std::int32_t AbilityGain() const {
    return New->Player->CurrentAbility - Old->Player->CurrentAbility;
  }
  std::int32_t PotentialGain() const {
    return New->Player->PotentialAbility - Old->Player->PotentialAbility;
  }
  std::int64_t ValueGain() const { return std::int64_t{New->Value} - Old->Value; }
  std::int64_t WageGain() const { return std::int64_t{New->Wage} - Old->Wage; }
  double OldRating() const;
  double NewRating() const;
  double RatingGain() const { return NewRating() - OldRating(); }
};

class TProgress {
public:
  // older rates the earlier save, newer the later one; both outlive the
  // development worked out here.
  TProgress(const TRatingStore &older, const TRatingStore &newer);
  // The rows refer into the object's own storage.
  TProgress(const TProgress &) = delete;
  TProgress &operator=(const TProgress &) = delete;

  const TXelDatabase &Older() const { return OlderRatings->Database(); }
  const TXelDatabase &Newer() const { return NewerRatings->Database(); }
  const TRatingStore &OlderStore() const { return *OlderRatings; }
  const TRatingStore &NewerStore() const { return *NewerRatings; }

  // The matches, in the newer save's order of persons.
  const std::vector<TProgressRow> &Rows() const { return Matches; }
  // The row of a person of the newer save; null when he has no match.
  const TProgressRow *Find(const TStaffRecord &newPerson) const;

  // Persons with playing data: in both, only in the older save, only in the
  // newer one; and in each save.
  std::int32_t Matched() const { return static_cast<std::int32_t>(Matches.size()); }
  std::int32_t OnlyOld() const { return OldPlayers - Matched(); }
  std::int32_t OnlyNew() const { return NewPlayers - Matched(); }
  std::int32_t OlderPlayers() const { return OldPlayers; }
  std::int32_t NewerPlayers() const { return NewPlayers; }

private:
  const TRatingStore *OlderRatings;
  const TRatingStore *NewerRatings;
  std::vector<TProgressRow> Matches;
  std::vector<TAttributeChange> AllChanges; // what each row's Changes views
  std::vector<std::pair<const TStaffRecord *, std::int32_t>> RowOfPerson; // sorted by person
  std::int32_t OldPlayers = 0;
  std::int32_t NewPlayers = 0;
};

} // namespace talvoran
