// A small saved game built in memory for the player search tests: persons
// with or without playing data, their clubs, nations and contracts, a result
// list, and a recorder for the search's status and progress notifications.
// Every person gets its staff index as ID, so results read as lists of IDs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/database.h"
#include "database_test_access.h"
#include "results/list_contents.h"
#include "search/player_search.h"
#include "search/search_criteria.h"

namespace talvoran::test {

struct TNotification {
  std::string Status; // the stage's text, or empty for a progress report
  int Position = -1;  // the reported position, or -1 for a status text
  bool operator==(const TNotification &) const = default;
};

class TSearchWorld {
public:
  // The saved game's date is day 100 of 2002 unless a test sets another.
  TSearchWorld() { Access.SetCurrentDate({100, 2002, 0}); }
  void SetCurrentDate(TGameDate date) { Access.SetCurrentDate(date); }

  // A person with playing data.
  TStaffRecord &AddPlayer(TPlayerRecord player = {}, TStaffRecord person = {}) {
    person.Player = &Access.AddPlayer(player);
    return AddStaff(person);
  }
  // A person without playing data (a coach, say).
  TStaffRecord &AddNonPlayer() { return AddStaff({}); }
  TContractRecord &GiveContract(TStaffRecord &person, TContractRecord contract = {}) {
    TContractRecord &added = Access.AddContract(contract);
    person.Contract = &added;
    return added;
  }
  TNationRecord &AddNation(std::uint8_t euStatus = 0) {
    TNationRecord nation;
    nation.EUStatus = euStatus;
    return Access.AddNation(nation);
  }
  TClubRecord &AddClub(const TNationRecord *nation = nullptr,
                       const TDivisionRecord *division = nullptr, std::uint16_t reputation = 0) {
    TClubRecord club;
    club.Nation = nation;
    club.Division = division;
    club.Reputation = reputation;
    return Access.AddClub(club);
  }
  TDivisionRecord &AddDivision() { return Access.AddDivision(); }
  const TNameRecord *FirstName(std::string_view text) {
    return &Access.AddFirstName(TDatabaseTestAccess::Name(text));
  }
  const TNameRecord *SecondName(std::string_view text) {
    return &Access.AddSecondName(TDatabaseTestAccess::Name(text));
  }
  const TNameRecord *CommonName(std::string_view text) {
    return &Access.AddCommonName(TDatabaseTestAccess::Name(text));
  }

  // Runs one search on an emptied list, recording its notifications, and
  // returns the IDs of the survivors in list order.
  std::vector<std::int32_t> Search(const TSearchCriteria &criteria) {
    List.Clear();
    return SearchKeepingList(criteria);
  }
  // The same without emptying the list first.
  std::vector<std::int32_t> SearchKeepingList(const TSearchCriteria &criteria) {
    Notifications.clear();
    TPlayerSearch search(Db, List);
    search.OnStatus = [&](std::string_view status) {
      Notifications.push_back({std::string(status), -1});
    };
    search.OnProgress = [&](int position) { Notifications.push_back({"", position}); };
    search.Execute(criteria);
    return Ids();
  }
  std::vector<std::int32_t> Ids() const {
    std::vector<std::int32_t> ids;
    for (const TStaffRecord *person : List.List())
      ids.push_back(person->ID);
    return ids;
  }
  // The status texts of the last search, in order.
  std::vector<std::string> StatusTexts() const {
    std::vector<std::string> texts;
    for (const TNotification &n : Notifications)
      if (n.Position < 0)
        texts.push_back(n.Status);
    return texts;
  }

  TXelDatabase Db;
  TDatabaseTestAccess Access{Db};
  TRatingStore Ratings{Db};
  TListContents List{Ratings};
  std::vector<TNotification> Notifications;

private:
  TStaffRecord &AddStaff(TStaffRecord person) {
    person.ID = Db.Staffs().Count();
    return Access.AddStaff(person);
  }
};

// A record of type T with one field changed from its default.
template <typename T, typename Field, typename Value> T With(Field T::*field, Value value) {
  T record;
  record.*field = static_cast<Field>(value);
  return record;
}

inline TGameDate Date(std::uint16_t year, std::uint16_t day) {
  return {day, year, 0};
}
inline TNotification Status(std::string_view text) {
  return {std::string(text), -1};
}
inline TNotification Progress(int position) {
  return {"", position};
}

} // namespace talvoran::test
