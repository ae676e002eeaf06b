// Builds small saved-game worlds in memory for tests: fills a database's
// containers and current date directly, without a file. Records added here
// keep their addresses (containers never move their records), so links between them
// can be set with the pointers returned.
#pragma once

#include "data/database.h"

namespace talvoran {

class TDatabaseTestAccess {
public:
  explicit TDatabaseTestAccess(TXelDatabase &database) : Db(database) { Db.IsLoaded = true; }

  void SetCurrentDate(TGameDate date) { Db.Date = date; }
  // Tells the database its records were replaced, as a new load whose
  // records landed where the old ones were (after the test changed them in
  // place).
  void RecordsReplaced() { ++Db.RecordsGeneration; }

  TNationRecord &AddNation(TNationRecord r = {}) { return Add(Db.Data.Nations, std::move(r)); }
  TDivisionRecord &AddDivision(TDivisionRecord r = {}) {
    return Add(Db.Data.Divisions, std::move(r));
  }
  TClubRecord &AddClub(TClubRecord r = {}) { return Add(Db.Data.Clubs, std::move(r)); }
  TNameRecord &AddFirstName(TNameRecord r = {}) { return Add(Db.Data.FirstNames, std::move(r)); }
  TNameRecord &AddSecondName(TNameRecord r = {}) { return Add(Db.Data.SecondNames, std::move(r)); }
  TNameRecord &AddCommonName(TNameRecord r = {}) { return Add(Db.Data.CommonNames, std::move(r)); }
  TPlayerRecord &AddPlayer(TPlayerRecord r = {}) { return Add(Db.Data.Players, std::move(r)); }
  TStaffRecord &AddStaff(TStaffRecord r = {}) { return Add(Db.Data.Staffs, std::move(r)); }
  TContractRecord &AddContract(TContractRecord r = {}) {
    return Add(Db.Data.Contracts, std::move(r));
  }

  // A name record with the given text (and ID).
  static TNameRecord Name(std::string_view text, std::int32_t id = 0) {
    TNameRecord r;
    r.Name.Assign(text);
    r.ID = id;
    return r;
  }

private:
  // Every record added is a change of the data, as a load is: caches of
  // the old records see it.
  template <typename T> T &Add(TXelContainer<T> &c, T r) {
    ++Db.RecordsGeneration;
    return c.Items(c.Add(std::move(r)));
  }
  TXelDatabase &Db;
};

} // namespace talvoran
