// Link indices pointing anywhere: every link field of one record of each kind
// holds the same stored index, from the lowest int32 to the highest. A load
// never fails for a link: an index inside the target container gives that
// record, any other index gives no record, and a contract naming no person is
// kept without being attached to anyone.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "data/database.h"
#include "sample/save_writer.h"
#include "sample/world.h"

namespace talvoran {
namespace {

// Every target container holds this many records.
constexpr std::int32_t Targets = 2;

// One test parameter. Name also becomes part of the test's name, so it has to hold letters and
// digits only and differ from the other names in LinkCases.
struct TLinkCase {
  const char *Name;
  std::int32_t Index = 0;
  // LinkCases sets this on its copies, so the index table itself leaves it out.
  bool Encoded = false;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the parameter,
// for example "Last encoded", instead of dumping the struct's bytes.
void PrintTo(const TLinkCase &c, std::ostream *os) {
  *os << c.Name << (c.Encoded ? " encoded" : " plain");
}

// Record 0 of every kind links validly to record 0; record 1 (the probe)
// holds the tested index in every link field.
sample::TWorld ProbeWorld(std::int32_t v) {
  sample::TWorld w;
  w.CurrentDate = sample::MakeDate(250, 2004);
  w.AddNation({.ShortName = "Norland",
               .Nationality = "Norlandish",
               .NationLink1 = 0,
               .NationLink2 = 0,
               .NationLink3 = 0});
  // Added second, so it gets index 1. With v = 1 its links point back at the probe itself, so
  // self-links are covered too.
  w.AddNation({.ShortName = "Probe",
               .Nationality = "Probish",
               .NationLink1 = v,
               .NationLink2 = v,
               .NationLink3 = v});
  w.AddDivision({.Name = "Premier", .Nation = 0});
  w.AddDivision({.Name = "Probe", .Nation = v});
  w.AddClub({.Name = "Home Club", .ShortName = "Home", .Nation = 0, .Division = 0});
  // Kept in a named variable because its link arrays are filled one by one below. It is added
  // after "Home Club" so that it becomes club 1.
  sample::TWorldClub probe{.Name = "Probe Club",
                           .ShortName = "Probe",
                           .Nation = v,
                           .Division = v,
                           .DivisionLink1 = v,
                           .DivisionLink2 = v};
  probe.StaffLinks.fill(v);
  probe.ClubLinks.fill(v);
  probe.StaffGroup1.fill(v);
  probe.Squad.fill(v);
  probe.StaffGroup2.fill(v);
  probe.StaffGroup3.fill(v);
  probe.StaffGroup4.fill(v);
  probe.StaffGroup5.fill(v);
  w.AddClub(probe);
  // The first pass makes the valid record and the second the probe. Players and non-players get no
  // link here; they are added so that their containers also hold Targets records for staff to
  // point at.
  for (std::int32_t i = 0; i < Targets; ++i) {
    const std::int32_t nation = i == 0 ? 0 : v;
    w.AddFirstName("First", nation);
    w.AddSecondName("Second", nation);
    w.AddCommonName("Common", nation);
    w.AddPlayer({.CurrentAbility = 100});
    w.AddNonPlayer();
  }
  w.AddStaff({.ID = 1,
              .FirstName = 0,
              .SecondName = 0,
              .CommonName = 0,
              .Nation = 0,
              .Club = 0,
              .Player = 0});
  w.AddStaff({.ID = 2,
              .FirstName = v,
              .SecondName = v,
              .CommonName = v,
              .Nation = v,
              .SecondNation = v,
              .NationLink = v,
              .Club = v,
              .Player = v,
              .NonPlayer = v});
  // Names nobody on purpose: with v = 0 the probe contract is then the only one naming person 0,
  // so the attachment check has a single right answer.
  w.AddContract({.Staff = -1, .Club = 0});
  w.AddContract({.Staff = v, .Club = v, .WeeklyWage = 777, .TransferArrangedClub = v});
  return w;
}

// GoogleTest builds a new fixture for each case, so every index is loaded into its own database,
// and the record pointers compared in the test stay within that one load.
class MalformedLinks : public ::testing::TestWithParam<TLinkCase> {
protected:
  // The record the stored index gives in target, or null.
  template <typename T> const T *Expected(const TXelContainer<T> &target) const {
    const std::int32_t v = GetParam().Index;
    // With two records, index 1 gives the address of Items(1), while 2 fails v < Count() and gives
    // null. The range is tested before Items is called, so Items never sees a bad index.
    return v >= 0 && v < target.Count() ? &target.Items(v) : nullptr;
  }
  template <typename T>
  void ExpectLink(const T *link, const TXelContainer<T> &target, const char *field) const {
    // Compares addresses, not contents: an equal-looking copy or a neighbouring record fails.
    // EXPECT lets the remaining fields be checked after a mismatch.
    EXPECT_EQ(link, Expected(target)) << field;
  }
  template <typename T, std::size_t N>
  void ExpectLinks(const std::array<const T *, N> &links, const TXelContainer<T> &target,
                   const char *field) const {
    for (std::size_t i = 0; i < N; ++i)
      EXPECT_EQ(links[i], Expected(target)) << field << "[" << i << "]";
  }

  TXelDatabase Db;
};

TEST_P(MalformedLinks, AnIndexInsideItsTargetGivesThatRecordAndAnyOtherNone) {
  const std::vector<std::byte> file = sample::WriteSave(
      ProbeWorld(GetParam().Index), {.Encoded = GetParam().Encoded, .OmitBlocks = {}});
  ASSERT_TRUE(Db.LoadBytes(file)) << Db.ErrorReason();
  // The checks below read Items(1), and Expected takes its bound from Count(), so a wrong count
  // has to stop the test here.
  for (const std::int32_t count :
       {Db.Nations().Count(), Db.Divisions().Count(), Db.Clubs().Count(), Db.FirstNames().Count(),
        Db.SecondNames().Count(), Db.CommonNames().Count(), Db.Players().Count(),
        Db.NonPlayers().Count(), Db.Staffs().Count()})
    ASSERT_EQ(count, Targets);

  const TNationRecord &nation = Db.Nations().Items(1);
  ExpectLink(nation.NationLink1, Db.Nations(), "NationLink1");
  ExpectLink(nation.NationLink2, Db.Nations(), "NationLink2");
  ExpectLink(nation.NationLink3, Db.Nations(), "NationLink3");
  ExpectLink(Db.Divisions().Items(1).Nation, Db.Nations(), "division Nation");

  const TClubRecord &club = Db.Clubs().Items(1);
  ExpectLink(club.Nation, Db.Nations(), "club Nation");
  ExpectLink(club.Division, Db.Divisions(), "Division");
  ExpectLink(club.DivisionLink1, Db.Divisions(), "DivisionLink1");
  ExpectLink(club.DivisionLink2, Db.Divisions(), "DivisionLink2");
  // The loaded record has separate members where the world has one array, so they are gathered
  // into a std::array from which ExpectLinks can deduce T and N. Failure messages count from zero:
  // "ClubLink[0]" is ClubLink1.
  ExpectLinks(std::array{club.ClubLink1, club.ClubLink2, club.ClubLink3}, Db.Clubs(), "ClubLink");
  ExpectLinks(std::array{club.StaffLink1, club.StaffLink2, club.StaffLink3, club.StaffLink4,
                         club.StaffLink5, club.StaffLink6, club.StaffLink7, club.StaffLink8,
                         club.StaffLink9},
              Db.Staffs(), "StaffLink");
  ExpectLinks(club.StaffGroup1, Db.Staffs(), "StaffGroup1");
  ExpectLinks(club.Squad, Db.Staffs(), "Squad");
  ExpectLinks(club.StaffGroup2, Db.Staffs(), "StaffGroup2");
  ExpectLinks(club.StaffGroup3, Db.Staffs(), "StaffGroup3");
  ExpectLinks(club.StaffGroup4, Db.Staffs(), "StaffGroup4");
  ExpectLinks(club.StaffGroup5, Db.Staffs(), "StaffGroup5");

  ExpectLink(Db.FirstNames().Items(1).Nation, Db.Nations(), "first name Nation");
  ExpectLink(Db.SecondNames().Items(1).Nation, Db.Nations(), "second name Nation");
  ExpectLink(Db.CommonNames().Items(1).Nation, Db.Nations(), "common name Nation");

  const TStaffRecord &person = Db.Staffs().Items(1);
  ExpectLink(person.FirstName, Db.FirstNames(), "FirstName");
  ExpectLink(person.SecondName, Db.SecondNames(), "SecondName");
  ExpectLink(person.CommonName, Db.CommonNames(), "CommonName");
  ExpectLink(person.Nation, Db.Nations(), "Nation");
  ExpectLink(person.SecondNation, Db.Nations(), "SecondNation");
  ExpectLink(person.NationLink, Db.Nations(), "NationLink");
  ExpectLink(person.Club, Db.Clubs(), "staff Club");
  ExpectLink(person.Player, Db.Players(), "Player");
  ExpectLink(person.NonPlayer, Db.NonPlayers(), "NonPlayer");

  // The control record beside the probe keeps its valid links.
  const TStaffRecord &control = Db.Staffs().Items(0);
  // The control's links are 0 in every case, so a bad index in the probe must not disturb the
  // record loaded before it.
  EXPECT_EQ(control.Club, &Db.Clubs().Items(0));
  EXPECT_EQ(control.Player, &Db.Players().Items(0));

  ASSERT_EQ(Db.Contracts().Count(), 2);
  const TContractRecord &contract = Db.Contracts().Items(1);
  // Staff is a plain number, unlike the club links, so an index outside the container is kept and
  // not turned into null.
  EXPECT_EQ(contract.Staff, GetParam().Index); // stays the stored index
  ExpectLink(contract.Club, Db.Clubs(), "contract Club");
  ExpectLink(contract.TransferArrangedClub, Db.Clubs(), "TransferArrangedClub");
  // Attached to the person it names, when there is one; to nobody otherwise.
  const TStaffRecord *named = Expected(Db.Staffs());
  // Goes over everyone, so a contract attached to the wrong person fails as well. With index 1,
  // person 0 must have none and person 1 the probe contract; with index 2, named is null, matches
  // no address, and both must have none.
  for (const TStaffRecord &p : Db.Staffs()) {
    EXPECT_EQ(p.Contract, &p == named ? &contract : nullptr) << p.ID;
    EXPECT_EQ(p.LoanContract, nullptr) << p.ID;
  }
}

std::vector<TLinkCase> LinkCases() {
  // Values on both sides of each limit: with two targets, -1 and 2 are the nearest invalid
  // indices, 0 and 1 the valid ones. The int32 extremes would expose an overflow when an index is
  // scaled to an offset.
  const std::vector<TLinkCase> indices = {
      {"Lowest", std::numeric_limits<std::int32_t>::min()},
      {"MinusTwo", -2},
      {"MinusOne", -1},
      {"First", 0},
      {"Last", Targets - 1},
      {"Count", Targets},
      {"CountPlusOne", Targets + 1},
      {"Highest", std::numeric_limits<std::int32_t>::max()},
  };
  std::vector<TLinkCase> cases;
  for (const bool encoded : {false, true})
    for (TLinkCase c : indices) {
      // c is a copy, so the same table serves both passes: eight indices, plain and encoded, make
      // sixteen cases.
      c.Encoded = encoded;
      cases.push_back(c);
    }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Indices, MalformedLinks, ::testing::ValuesIn(LinkCases()),
                         [](const auto &info) {
                           // The prefix keeps names unique, as GoogleTest requires, since each
                           // index appears twice: "PlainLast" and "EncodedLast".
                           return std::string(info.param.Encoded ? "Encoded" : "Plain") +
                                  info.param.Name;
                         });

} // namespace
} // namespace talvoran
