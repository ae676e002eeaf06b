// Fuzzes the whole load of a saved game from bytes, as Open does it, and then
// uses what was loaded the way the program does: every link is followed (and
// must point at a record of its target container), contracts must sit with
// the person they name, and the first persons are written as a scout list, a
// CSV file and a text table with all 76 columns. A failed load must leave
// the database empty.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "data/database.h"
#include "export/csv_writer.h"
#include "export/output.h"
#include "export/scout_list.h"
#include "export/txt_writer.h"
#include "results/columns.h"
#include "results/list_contents.h"

namespace {

using namespace talvoran;

// Enough persons to reach every column's code paths, few enough that a file
// claiming many records still runs fast.
constexpr std::int32_t MaxListed = 64;

// Aborting, rather than returning an error, is what makes libFuzzer record the input as a crash
// and keep it. The reason goes to stderr first, because abort gives none.
[[noreturn]] void Fail(const std::string &what) {
  std::fprintf(stderr, "load fuzzer: %s\n", what.c_str());
  std::abort();
}

void Expect(bool condition, const char *what) {
  if (!condition)
    Fail(what);
}

// The addresses of a container's records, to tell a link into it from a
// pointer that only happens to be valid memory.
template <typename T> class TMembers {
public:
  // Addresses are taken once, here, so the container must not add, drop or move records while this
  // set is in use. WalkLinks takes the database as const and builds its sets afresh on each call.
  explicit TMembers(const TXelContainer<T> &container) {
    for (const T &record : container)
      Records.insert(&record);
  }
  // A null link means no link and passes. Only the exact address of a record matches, so a pointer
  // into the middle of one fails as well.
  void Check(const T *link, const char *what) const {
    if (link && !Records.contains(link))
      Fail(std::string(what) + " points outside its container");
  }

private:
  std::unordered_set<const T *> Records;
};

// Builds the address sets of all containers before following any link, since records link across
// containers and to later records of their own. On an empty database every loop is skipped and
// nothing fails.
void WalkLinks(const TXelDatabase &db) {
  const TMembers<TNationRecord> nations(db.Nations());
  const TMembers<TDivisionRecord> divisions(db.Divisions());
  const TMembers<TClubRecord> clubs(db.Clubs());
  // The three name containers share one record type, so each needs its own set: with a joint set,
  // a FirstName that points into SecondNames would pass.
  const TMembers<TNameRecord> firstNames(db.FirstNames()), secondNames(db.SecondNames()),
      commonNames(db.CommonNames());
  const TMembers<TPlayerRecord> players(db.Players());
  const TMembers<TNonPlayerRecord> nonPlayers(db.NonPlayers());
  const TMembers<TStaffRecord> staffs(db.Staffs());
  const TMembers<TContractRecord> contracts(db.Contracts());

  for (const TNationRecord &n : db.Nations()) {
    nations.Check(n.NationLink1, "NationLink1");
    nations.Check(n.NationLink2, "NationLink2");
    nations.Check(n.NationLink3, "NationLink3");
  }
  for (const TDivisionRecord &d : db.Divisions())
    nations.Check(d.Nation, "division Nation");
  for (const TClubRecord &c : db.Clubs()) {
    nations.Check(c.Nation, "club Nation");
    for (const TDivisionRecord *d : {c.Division, c.DivisionLink1, c.DivisionLink2})
      divisions.Check(d, "club division link");
    for (const TClubRecord *other : {c.ClubLink1, c.ClubLink2, c.ClubLink3})
      clubs.Check(other, "ClubLink");
    for (const TStaffRecord *s :
         {c.StaffLink1, c.StaffLink2, c.StaffLink3, c.StaffLink4, c.StaffLink5, c.StaffLink6,
          c.StaffLink7, c.StaffLink8, c.StaffLink9})
      staffs.Check(s, "StaffLink");
    const auto checkGroup = [&](const auto &group) {
      for (const TStaffRecord *s : group)
        staffs.Check(s, "staff group");
    };
    checkGroup(c.StaffGroup1);
    checkGroup(c.Squad);
    checkGroup(c.StaffGroup2);
    checkGroup(c.StaffGroup3);
    checkGroup(c.StaffGroup4);
    checkGroup(c.StaffGroup5);
  }
  for (const TNames *names : {&db.FirstNames(), &db.SecondNames(), &db.CommonNames()})
    for (const TNameRecord &name : *names)
      nations.Check(name.Nation, "name Nation");

  // Position of the person in Staffs, which is what a contract's Staff holds. It has to advance
  // once per person, so no path through the loop may skip the increment.
  std::int32_t index = 0;
  for (const TStaffRecord &s : db.Staffs()) {
    firstNames.Check(s.FirstName, "FirstName");
    secondNames.Check(s.SecondName, "SecondName");
    commonNames.Check(s.CommonName, "CommonName");
    for (const TNationRecord *n : {s.Nation, s.SecondNation, s.NationLink})
      nations.Check(n, "staff nation link");
    clubs.Check(s.Club, "staff Club");
    players.Check(s.Player, "Player");
    nonPlayers.Check(s.NonPlayer, "NonPlayer");
    // Both contracts must name the person they hang on: for the third person index is 2, so a
    // contract or loan contract with Staff 5 fails. The link is checked first, before c is
    // dereferenced.
    for (const TContractRecord *c : {s.Contract, s.LoanContract}) {
      contracts.Check(c, "staff contract");
      if (c && c->Staff != index)
        Fail("a contract sits with a person it does not name");
    }
    Expect(!s.LoanContract || s.Contract, "a loan contract without a contract");
    ++index;
  }
  for (const TContractRecord &c : db.Contracts()) {
    clubs.Check(c.Club, "contract Club");
    clubs.Check(c.TransferArrangedClub, "TransferArrangedClub");
  }
}

// Needs a loaded database. With no persons, listed is 0: no pairs are compared, and the writers
// run on an empty list.
void WriteExports(const TXelDatabase &db) {
  const TRatingStore ratings(db);
  TListContents contents(ratings);
  const std::int32_t listed = std::min(db.Staffs().Count(), MaxListed);
  for (std::int32_t i = 0; i < listed; ++i)
    contents.Add(&db.Staffs().Items(i));

  // Compares neighbours only, in both directions, for each column. With 64 persons that is 63
  // pairs a column. The bound is i + 1 < listed, so that Items(i + 1) stays inside the list.
  for (int column = 0; column < ColumnCount; ++column)
    for (std::int32_t i = 0; i + 1 < listed; ++i) {
      const int order = contents.Compare(column, *contents.Items(i), *contents.Items(i + 1));
      const int reverse = contents.Compare(column, *contents.Items(i + 1), *contents.Items(i));
      // Only signs count: -1 against 5 passes, 0 against 0 passes, but -1 against 0 or 1 against 1
      // fails. An order that contradicts itself like this cannot be sorted by.
      Expect((order < 0) == (reverse > 0) && (order == 0) == (reverse == 0),
             "a comparison is not antisymmetric");
    }

  TStringOutput scoutList;
  TScoutList(contents).Write(scoutList, false);
  // Each person takes the same number of bytes whatever his names are, so the size follows from
  // the count alone; an empty list is exactly FixedSize.
  Expect(scoutList.Text().size() ==
             TScoutList::FixedSize + TScoutList::PersonRecordSize * std::size_t(listed),
         "scout list size");

  // Selects every column and every listed row, in their natural order, as indexes from 0.
  std::vector<int> columns(ColumnCount);
  std::iota(columns.begin(), columns.end(), 0);
  std::vector<std::int32_t> rows(static_cast<std::size_t>(listed));
  std::iota(rows.begin(), rows.end(), 0);
  // The two texts are not compared with anything; the writers only have to get through every cell
  // without failing.
  TStringOutput csv, table;
  TCSVWriter(contents, columns, rows).WriteList(csv);
  TTXTWriter(contents, columns, rows).WriteList(table);
}

} // namespace

// libFuzzer calls this once per input in the same process, so the database is local and nothing
// carries over from one input to the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  TXelDatabase db;
  // These checks run during the load, so a bad status or position aborts at the moment it is
  // reported, even if the load would fail later.
  const TLoadObserver observer{
      [](std::string_view status) { Expect(!status.empty(), "an empty status text"); },
      [](int position) { Expect(position >= 0 && position <= 100, "progress outside 0..100"); }};
  const bool loaded = db.LoadBytes(std::as_bytes(std::span(data, size)), observer);
  // The equality covers both directions: success needs an empty reason, failure a non-empty one.
  Expect(loaded == db.ErrorReason().empty(), "a failed load without a reason (or the reverse)");
  Expect(db.Loaded() == loaded, "a failed load left data behind (or a good one none)");
  if (!loaded)
    Expect(db.Staffs().Count() == 0 && db.Blocks().Count() == 0, "a failed load left records");
  // Runs after a failed load too, where the check above has already established that no persons
  // are left.
  WalkLinks(db);
  if (loaded)
    WriteExports(db);
  // Released by hand, so that the emptied state can be checked before the destructor runs. The
  // list built in WriteExports, which was given pointers to persons, is gone by now.
  db.Release();
  Expect(db.Staffs().Count() == 0 && db.Blocks().Count() == 0, "Release leaves records");
  return 0;
}
