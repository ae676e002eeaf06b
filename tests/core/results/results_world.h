// A small world for the result-list tests: a database with a current date,
// and helpers that add persons with playing data, names and links.
#pragma once

#include <string_view>

#include "database_test_access.h"
#include "results/list_contents.h"

namespace talvoran::testing_world {

class ResultsWorld {
public:
  ResultsWorld() { Access.SetCurrentDate({100, 2001, 0}); }

  // A person with playing data whose name is "second, first".
  TStaffRecord &Person(std::string_view second, std::string_view first = "John") {
    TStaffRecord &person = Access.AddStaff();
    person.SecondName = &Access.AddSecondName(TDatabaseTestAccess::Name(second));
    person.FirstName = &Access.AddFirstName(TDatabaseTestAccess::Name(first));
    person.Player = &Access.AddPlayer();
    return person;
  }
  // The player records belong to this world's database, which holds them
  // mutable; links only hand them out read-only.
  TPlayerRecord &PlayerOf(TStaffRecord &person) {
    return const_cast<TPlayerRecord &>(*person.Player);
  }

  TNationRecord &Nation(std::string_view name) {
    TNationRecord nation;
    nation.ShortName.Assign(name);
    return Access.AddNation(nation);
  }
  TClubRecord &Club(std::string_view name, std::uint16_t reputation) {
    TClubRecord club;
    club.ShortName.Assign(name);
    club.Reputation = reputation;
    return Access.AddClub(club);
  }

  TXelDatabase Db;
  TDatabaseTestAccess Access{Db};
  TRatingStore Ratings{Db};
};

} // namespace talvoran::testing_world
