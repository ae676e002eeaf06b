// A hand-made world for the core's tests on rated players: a database the
// test fills person by person, rated by the test's own profile. Every person
// gets his staff index as ID, so results read as lists of IDs. A value that
// Add is not given is the world's default; one the defaults leave out too
// keeps the record's own (zero).
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "data/database.h"
#include "database_test_access.h"
#include "rating/rating_store.h"

namespace talvoran {

class THandMadeWorld {
public:
  struct TValues {
    std::optional<int> Passing = std::nullopt;
    std::optional<int> Tackling = std::nullopt;
    std::optional<int> Ability = std::nullopt; // current ability
    std::optional<int> Marking = std::nullopt;
    std::optional<int> Midfielder = std::nullopt;
    std::optional<int> Defender = std::nullopt;
  };

  THandMadeWorld(TRatingProfile profile, const TValues &defaults)
      : Ratings{Db, std::move(profile)}, Defaults(defaults) {}

  const TStaffRecord &Add(const TValues &v) {
    TPlayerRecord player;
    Set(player.Passing, v.Passing, Defaults.Passing);
    Set(player.Tackling, v.Tackling, Defaults.Tackling);
    Set(player.CurrentAbility, v.Ability, Defaults.Ability);
    Set(player.Marking, v.Marking, Defaults.Marking);
    Set(player.Midfielder, v.Midfielder, Defaults.Midfielder);
    Set(player.Defender, v.Defender, Defaults.Defender);
    TStaffRecord person;
    person.ID = Db.Staffs().Count();
    person.Player = &Access.AddPlayer(player);
    return Access.AddStaff(person);
  }
  const TStaffRecord &AddNonPlayer() {
    TStaffRecord person;
    person.ID = Db.Staffs().Count();
    return Access.AddStaff(person);
  }
  std::vector<const TStaffRecord *> Everyone() const {
    std::vector<const TStaffRecord *> all;
    for (const TStaffRecord &person : Db.Staffs())
      all.push_back(&person);
    return all;
  }
  // The IDs of a result's people (entries with a Person), in its order.
  template <typename TEntries> static std::vector<std::int32_t> Ids(const TEntries &entries) {
    std::vector<std::int32_t> ids;
    for (const auto &entry : entries)
      ids.push_back(entry.Person->ID);
    return ids;
  }

  TXelDatabase Db;
  TDatabaseTestAccess Access{Db};
  TRatingStore Ratings;

private:
  template <typename TField>
  static void Set(TField &field, std::optional<int> given, std::optional<int> fallback) {
    if (const std::optional<int> value = given ? given : fallback)
      field = static_cast<TField>(*value);
  }

  TValues Defaults;
};

} // namespace talvoran
