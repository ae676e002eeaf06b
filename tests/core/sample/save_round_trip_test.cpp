// A hand-made world written by the sample writer and read back by the real
// loader, in every form the file can take: encoded or plain, with the
// contract count in B or in the last of A header entries, with or without
// filler in the bytes nobody reads.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "data/database.h"
#include "data/format.h"
#include "sample/attribute_conversion.h"
#include "sample/run_length_encoder.h"
#include "sample/save_writer.h"
#include "sample/world.h"

namespace talvoran::sample {
namespace {

const std::string LongClubName = "Sporting Clube Vastoranese de Futebol e Desporto SA";   // 51
// Exactly as long as the club's short name field: RefusesATextLongerThanItsField adds one
// character and expects the writer to throw.
const std::string LongShortName = "Sporting Clube Vastoranese";                           // 26
const std::string LongNationName = "United Republic of Vastora";                          // 26
const std::string LongSecondName = "Castellanos-Montgomery de la Fuente y Vilaverde Gil"; // 51
// The explicit length 9 keeps the bytes after the NUL; built from the literal alone, the string
// would end after "Rui". The loaded name must stop at the NUL although more text follows it.
const std::string LeftoverName("Rui\0naldo", 9);

// Links are row indexes, counted from 0 in the order of the Add calls, so inserting or reordering
// a record shifts the targets and the expectations below. The world mixes valid links with -1,
// indexes equal to the record count and indexes far beyond it; the loader must turn those last
// three kinds into null pointers.
TWorld HandMadeWorld() {
  TWorld w;
  w.CurrentDate = MakeDate(250, 2004);
  w.AddNation({"Norland", "Norlandish", 2, 1, -1, 99});
  w.AddNation({LongNationName, "Vastoran", 1, 0, 2, -1});
  w.AddDivision({"Norland Premier Division", 0});
  w.AddDivision({"Vastoran Cup", 2});

  TWorldClub big{LongClubName, LongShortName, 1, 0, 1, 2, 9876};
  big.ClubLinks = {1, -1, 5};
  big.Squad[0] = 0;
  big.Squad[2] = 99;
  big.StaffLinks[0] = 4;
  big.StaffLinks[8] = 123;
  // There will be six staff records, 0 to 5, so 6 is the first index out of range, while 0 must
  // resolve.
  big.StaffGroup1 = {-1, 0, 6};
  big.StaffGroup2[4] = 1;
  big.StaffGroup3[6] = 2;
  big.StaffGroup4[0] = 3;
  big.StaffGroup5[19] = 0;
  w.AddClub(big);
  TWorldClub small{"\xC5kersby IF", "\xC5kersby", 0, -1, 0, -1, 300};
  small.ClubLinks = {0, 0, 1};
  w.AddClub(small);
  // These staff rows are added further down. The squad stores indexes, so staff 1 and 2 need to
  // exist only by the time the world is written. They take slots 0 and 1 of the squad.
  w.AddToSquad(1, 1);
  w.AddToSquad(1, 2);

  w.AddFirstName("J\xF6rg", 0);
  w.AddFirstName(LeftoverName, 5);
  w.AddFirstName("Fran\xE7ois");
  w.AddSecondName("M\xFCller");
  w.AddSecondName(LongSecondName);
  w.AddSecondName("O\"Hara;Smith");
  w.AddCommonName("Z\xE9");
  // An empty name is still a record: staff 3 links to it and must get a pointer to it, not null.
  w.AddCommonName("");

  TWorldPlayer outfield{.CurrentAbility = 100,
                        .PotentialAbility = 150,
                        .HomeReputation = 1000,
                        .CurrentReputation = 2000,
                        .WorldReputation = 300};
  outfield.Goalkeeper = 14;
  outfield.Defender = 18;
  outfield.Central = 20;
  outfield.FreeRole = -4;
  // Zero is stored for both attributes, yet Passing must load as 13 and Handling as 7, so the
  // conversion depends on the attribute and not just on the stored number.
  outfield.Passing = 0;
  outfield.Handling = 0;
  outfield.Vision = 30;
  outfield.Flair = 17;
  outfield.Acceleration = -3;
  outfield.WorkRate = 19;
  outfield.Morale = 200;
  w.AddPlayer(outfield);
  TWorldPlayer keeper{.CurrentAbility = 200, .PotentialAbility = 200};
  keeper.Goalkeeper = 15;
  keeper.Handling = 127;
  keeper.Vision = -128;
  keeper.Passing = -128;
  keeper.Reflexes = 40;
  w.AddPlayer(keeper);
  TWorldPlayer beginner{.CurrentAbility = 0, .PotentialAbility = 0};
  beginner.Passing = -128;
  w.AddPlayer(beginner);
  w.AddNonPlayer();

  // The distinct values, such as 1 to 8 for the attributes from Adaptability to Temperament, make
  // a swapped or shifted field show up in the test.
  TWorldStaff s0{.ID = 501,
                 .FirstName = 0,
                 .SecondName = 0,
                 .CommonName = -1,
                 .DateOfBirth = MakeDate(59, 1980),
                 .Nation = 0,
                 .SecondNation = 1,
                 .InternationalApps = 200,
                 .InternationalGoals = 45,
                 .NationLink = 0,
                 .Club = 0,
                 .ContractExpiry = MakeDate(180, 2006),
                 .Wage = 12345,
                 .Value = 2'500'000,
                 .Adaptability = 1,
                 .Ambition = 2,
                 .Determination = 3,
                 .Loyality = 4,
                 .Pressure = 5,
                 .Professionalism = 6,
                 .Sportsmanship = 7,
                 .Temperament = 8,
                 .Player = 0,
                 .NonPlayer = -1};
  w.AddStaff(s0);
  w.AddStaff({.ID = 502, .FirstName = 1, .SecondName = 1, .CommonName = 0, .Club = 1, .Player = 1});
  w.AddStaff({.ID = 503, .FirstName = 2, .SecondName = 2, .Club = 1, .Player = 2});
  // Player 3 equals the player count and nation 9 is out of range, so both must load as null. The
  // person has no club, which the contract expectations for staff 3 rely on.
  w.AddStaff({.ID = 504, .CommonName = 1, .Nation = 9, .Player = 3});
  w.AddStaff({.ID = 505, .SecondName = 0, .CommonName = 7, .Club = 0, .NonPlayer = 0});
  // Club 2 equals the club count. No contract names staff 5, so the contract pointer must load as
  // null.
  w.AddStaff({.ID = 506, .FirstName = -1, .SecondName = 1, .Club = 2});

  w.AddContract({.Staff = 0,
                 .Club = 0,
                 .WeeklyWage = 12345,
                 .GoalBonus = -1,
                 .AssistBonus = 0,
                 .CleanSheetBonus = 250,
                 .NonPromotionRelease = 2,
                 .MinimumFeeRelease = 0,
                 .NonPlayingRelease = 1,
                 .RelegationRelease = 0,
                 .ManagerJobRelease = 255,
                 .ReleaseFee = 3'000'000,
                 .StartDate = MakeDate(243, 2001),
                 .EndDate = MakeDate(180, 2006),
                 .ContractType = 0xC2,
                 .LeavingOnBosman = 1,
                 .TransferArrangedClub = 1,
                 .TransferStatus = 9,
                 .SquadStatus = 0x2F});
  w.AddContract({.Staff = 2, .Club = 1, .ContractType = 0x86}); // the loan, before
  w.AddContract({.Staff = 99, .Club = 0});                      // nobody's
  w.AddContract({.Staff = 2, .Club = 0, .ContractType = 0x42}); // the lender's contract
  w.AddContract({.Staff = 1, .Club = 1, .TransferArrangedClub = 7});
  w.AddContract({.Staff = 3, .Club = -1, .WeeklyWage = 1}); // no club, like the person
  w.AddContract({.Staff = 3, .Club = 0, .WeeklyWage = 2});
  w.AddContract({.Staff = -1, .Club = 1}); // nobody's
  // This is contract 8: the two contracts that belong to nobody still occupy rows 2 and 7, so they
  // count in the indexes used below.
  w.AddContract({.Staff = 4, .Club = 0, .WeeklyWage = 700});

  // A block whose name differs from a needed one only in case, and one the
  // loader has no use for.
  w.ExtraBlocks.push_back({"Nation.dat", std::vector<std::byte>(3 * 290, std::byte{0x41})});
  w.ExtraBlocks.push_back({"stadium.dat", std::vector<std::byte>(100, std::byte{0xEE})});
  return w;
}

struct TForm {
  // Becomes the suffix of the test name, so it may hold only letters, digits and underscores and
  // must be unique in the suite.
  std::string Name;
  TSaveOptions Options;
};
// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of TForm.
// Without it a failing test would show the parameter as raw bytes.
void PrintTo(const TForm &form, std::ostream *os) {
  *os << form.Name;
}

// Runs its tests once per form of the file. The forms must all yield the same records, so the
// expectations do not depend on the parameter, apart from the Compressed flag.
class HandMadeRoundTrip : public testing::TestWithParam<TForm> {
protected:
  // The assertion is fatal, so googletest skips the test body when the load fails, and the tests
  // need not check for an empty database.
  void SetUp() override {
    World = HandMadeWorld();
    ASSERT_TRUE(Db.LoadBytes(WriteSave(World, GetParam().Options))) << Db.ErrorReason();
  }
  TWorld World;
  // The loaded records link to each other by pointer; the tests compare these with the address of
  // the record in this object's tables.
  TXelDatabase Db;
};

TEST_P(HandMadeRoundTrip, LoadsEveryRecordAndTheCurrentDate) {
  EXPECT_EQ(Db.Compressed(), GetParam().Options.Encoded);
  EXPECT_EQ(Db.Nations().Count(), 2);
  EXPECT_EQ(Db.Divisions().Count(), 2);
  EXPECT_EQ(Db.Clubs().Count(), 2);
  EXPECT_EQ(Db.FirstNames().Count(), 3);
  EXPECT_EQ(Db.SecondNames().Count(), 3);
  EXPECT_EQ(Db.CommonNames().Count(), 2);
  EXPECT_EQ(Db.Players().Count(), 3);
  EXPECT_EQ(Db.NonPlayers().Count(), 1);
  EXPECT_EQ(Db.Staffs().Count(), 6);
  EXPECT_EQ(Db.Contracts().Count(), 9);
  EXPECT_EQ(Db.CurrentDate().Day, 250);
  EXPECT_EQ(Db.CurrentDate().Year, 2004);
  EXPECT_EQ(Db.CurrentDate().LeapYear, 1);
}

// Links are compared by address, which proves that they point at the record in the table and not
// at a copy or at an equal record.
TEST_P(HandMadeRoundTrip, NationsDivisionsAndClubsKeepTextsValuesAndLinks) {
  const auto &norland = Db.Nations().Items(0);
  const auto &vastora = Db.Nations().Items(1);
  EXPECT_EQ(norland.ShortName.View(), "Norland");
  EXPECT_EQ(norland.Nationality.View(), "Norlandish");
  EXPECT_EQ(norland.EUStatus, 2);
  EXPECT_EQ(vastora.ShortName.View(), LongNationName); // fills the field, no NUL
  EXPECT_EQ(vastora.EUStatus, 1);
  EXPECT_EQ(norland.NationLink1, &vastora);
  EXPECT_EQ(norland.NationLink2, nullptr);
  EXPECT_EQ(norland.NationLink3, nullptr);
  EXPECT_EQ(vastora.NationLink1, &norland);
  EXPECT_EQ(vastora.NationLink2, nullptr); // equal to the count

  EXPECT_EQ(Db.Divisions().Items(0).Name.View(), "Norland Premier Division");
  EXPECT_EQ(Db.Divisions().Items(0).Nation, &norland);
  EXPECT_EQ(Db.Divisions().Items(1).Nation, nullptr);

  const auto &big = Db.Clubs().Items(0);
  const auto &small = Db.Clubs().Items(1);
  EXPECT_EQ(big.Name.View(), LongClubName);
  EXPECT_EQ(big.ShortName.View(), LongShortName);
  EXPECT_EQ(small.Name.View(), "\xC5kersby IF");
  EXPECT_EQ(big.Nation, &vastora);
  EXPECT_EQ(big.Division, &Db.Divisions().Items(0));
  EXPECT_EQ(big.DivisionLink1, &Db.Divisions().Items(1));
  EXPECT_EQ(big.DivisionLink2, nullptr);
  EXPECT_EQ(small.Division, nullptr);
  EXPECT_EQ(small.DivisionLink1, &Db.Divisions().Items(0));
  EXPECT_EQ(big.Reputation, 9876);
  EXPECT_EQ(small.Reputation, 300);
  EXPECT_EQ(big.ClubLink1, &small);
  EXPECT_EQ(big.ClubLink2, nullptr);
  EXPECT_EQ(big.ClubLink3, nullptr);
  EXPECT_EQ(small.ClubLink3, &small);

  const auto staff = [&](int i) { return &Db.Staffs().Items(i); };
  EXPECT_EQ(big.Squad[0], staff(0));
  EXPECT_EQ(big.Squad[1], nullptr);
  EXPECT_EQ(big.Squad[2], nullptr); // out of range
  EXPECT_EQ(small.Squad[0], staff(1));
  EXPECT_EQ(small.Squad[1], staff(2));
  EXPECT_EQ(small.Squad[49], nullptr);
  // The world's StaffLinks array counts from 0 and the loaded members from 1, so StaffLinks[0] = 4
  // arrives here and StaffLinks[8] = 123 in StaffLink9, as null.
  EXPECT_EQ(big.StaffLink1, staff(4));
  EXPECT_EQ(big.StaffLink2, nullptr);
  EXPECT_EQ(big.StaffLink9, nullptr);
  EXPECT_EQ(big.StaffGroup1[1], staff(0));
  EXPECT_EQ(big.StaffGroup1[2], nullptr); // equal to the count
  EXPECT_EQ(big.StaffGroup2[4], staff(1));
  EXPECT_EQ(big.StaffGroup3[6], staff(2));
  EXPECT_EQ(big.StaffGroup4[0], staff(3));
  EXPECT_EQ(big.StaffGroup5[19], staff(0));
  EXPECT_EQ(big.StaffGroup5[0], nullptr);
}

TEST_P(HandMadeRoundTrip, NamesKeepTheirBytesUpToTheFirstNul) {
  EXPECT_EQ(Db.FirstNames().Items(0).Name.View(), "J\xF6rg");
  EXPECT_EQ(Db.FirstNames().Items(1).Name.View(), "Rui");
  EXPECT_EQ(Db.FirstNames().Items(2).Name.View(), "Fran\xE7ois");
  EXPECT_EQ(Db.SecondNames().Items(1).Name.View(), LongSecondName);
  EXPECT_EQ(Db.SecondNames().Items(2).Name.View(), "O\"Hara;Smith");
  EXPECT_EQ(Db.CommonNames().Items(0).Name.View(), "Z\xE9");
  EXPECT_TRUE(Db.CommonNames().Items(1).Name.Empty());
  // The IDs are not given in HandMadeWorld, so the expected ones are taken from the world that was
  // written.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Db.FirstNames().Items(i).ID, World.FirstNames[static_cast<std::size_t>(i)].ID);
  EXPECT_EQ(Db.FirstNames().Items(0).Nation, &Db.Nations().Items(0));
  EXPECT_EQ(Db.FirstNames().Items(1).Nation, nullptr);
}

// Values such as FreeRole -4 and Flair 17 must load as stored, while Vision, Passing, Handling and
// Reflexes are converted. The fixed numbers pin the result independently of LoadedAttribute, which
// the loop then uses to compute the expected value for all three players.
TEST_P(HandMadeRoundTrip, PlayersKeepStoredValuesAndConvertTheMarkedAttributes) {
  const auto &outfield = Db.Players().Items(0);
  const auto &keeper = Db.Players().Items(1);
  const auto &beginner = Db.Players().Items(2);
  EXPECT_EQ(outfield.CurrentAbility, 100);
  EXPECT_EQ(outfield.PotentialAbility, 150);
  EXPECT_EQ(outfield.HomeReputation, 1000);
  EXPECT_EQ(outfield.CurrentReputation, 2000);
  EXPECT_EQ(outfield.WorldReputation, 300);
  EXPECT_EQ(outfield.Goalkeeper, 14);
  EXPECT_EQ(outfield.Defender, 18);
  EXPECT_EQ(outfield.Central, 20);
  EXPECT_EQ(outfield.FreeRole, -4);
  EXPECT_EQ(outfield.Flair, 17);
  EXPECT_EQ(outfield.Acceleration, -3);
  EXPECT_EQ(outfield.WorkRate, 19);
  EXPECT_EQ(outfield.Morale, 200);
  // The documented conversions.
  EXPECT_EQ(outfield.Passing, 13);
  EXPECT_EQ(outfield.Handling, 7);
  EXPECT_EQ(keeper.Handling, 20);
  EXPECT_EQ(beginner.Passing, 1);
  // Every converted attribute as the formulas give it.
  const std::pair<const TWorldPlayer *, const TPlayerRecord *> pairs[] = {
      {&World.Players[0], &outfield}, {&World.Players[1], &keeper}, {&World.Players[2], &beginner}};
  for (const auto &[written, loaded] : pairs) {
    EXPECT_EQ(loaded->Vision, LoadedAttribute(*written, &TWorldPlayer::Vision));
    EXPECT_EQ(loaded->Passing, LoadedAttribute(*written, &TWorldPlayer::Passing));
    EXPECT_EQ(loaded->Handling, LoadedAttribute(*written, &TWorldPlayer::Handling));
    EXPECT_EQ(loaded->Reflexes, LoadedAttribute(*written, &TWorldPlayer::Reflexes));
  }
}

TEST_P(HandMadeRoundTrip, StaffKeepEveryFieldAndResolveTheirLinks) {
  const auto &s0 = Db.Staffs().Items(0);
  EXPECT_EQ(s0.ID, 501);
  EXPECT_EQ(s0.FirstName, &Db.FirstNames().Items(0));
  EXPECT_EQ(s0.SecondName, &Db.SecondNames().Items(0));
  EXPECT_EQ(s0.CommonName, nullptr);
  EXPECT_EQ(s0.DateOfBirth.Day, 59);
  EXPECT_EQ(s0.DateOfBirth.Year, 1980);
  EXPECT_EQ(s0.DateOfBirth.LeapYear, 1);
  EXPECT_EQ(s0.Nation, &Db.Nations().Items(0));
  EXPECT_EQ(s0.SecondNation, &Db.Nations().Items(1));
  EXPECT_EQ(s0.InternationalApps, 200);
  EXPECT_EQ(s0.InternationalGoals, 45);
  EXPECT_EQ(s0.NationLink, &Db.Nations().Items(0));
  EXPECT_EQ(s0.Club, &Db.Clubs().Items(0));
  EXPECT_EQ(s0.ContractExpiry.Day, 180);
  EXPECT_EQ(s0.ContractExpiry.Year, 2006);
  EXPECT_EQ(s0.Wage, 12345);
  EXPECT_EQ(s0.Value, 2'500'000);
  const std::uint8_t mental[] = {s0.Adaptability,  s0.Ambition,   s0.Determination,
                                 s0.Loyality,      s0.Pressure,   s0.Professionalism,
                                 s0.Sportsmanship, s0.Temperament};
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(mental[i], i + 1);
  EXPECT_EQ(s0.Player, &Db.Players().Items(0));
  EXPECT_EQ(s0.NonPlayer, nullptr);

  const auto &s1 = Db.Staffs().Items(1);
  EXPECT_EQ(s1.CommonName, &Db.CommonNames().Items(0));
  EXPECT_EQ(s1.Club, &Db.Clubs().Items(1));
  EXPECT_EQ(s1.Nation, nullptr);
  const auto &s3 = Db.Staffs().Items(3);
  EXPECT_EQ(s3.Player, nullptr); // equal to the count
  EXPECT_EQ(s3.Nation, nullptr);
  EXPECT_EQ(s3.Club, nullptr);
  EXPECT_EQ(s3.CommonName, &Db.CommonNames().Items(1));
  const auto &s4 = Db.Staffs().Items(4);
  EXPECT_EQ(s4.NonPlayer, &Db.NonPlayers().Items(0));
  EXPECT_EQ(s4.Player, nullptr);
  EXPECT_EQ(s4.CommonName, nullptr);
  EXPECT_EQ(Db.Staffs().Items(5).Club, nullptr);
  EXPECT_EQ(Db.Staffs().Items(5).FirstName, nullptr);
}

TEST_P(HandMadeRoundTrip, ContractsKeepEveryFieldAndAttachToTheirPeople) {
  const auto &c = Db.Contracts().Items(0);
  // The person is kept as the stored index, not resolved to a pointer like the clubs. That is why
  // contract 2 still shows 99, although no such staff record exists.
  EXPECT_EQ(c.Staff, 0);
  EXPECT_EQ(c.Club, &Db.Clubs().Items(0));
  EXPECT_EQ(c.WeeklyWage, 12345);
  EXPECT_EQ(c.GoalBonus, -1);
  EXPECT_EQ(c.AssistBonus, 0);
  EXPECT_EQ(c.CleanSheetBonus, 250);
  EXPECT_EQ(c.NonPromotionRelease, 2);
  EXPECT_EQ(c.MinimumFeeRelease, 0);
  EXPECT_EQ(c.NonPlayingRelease, 1);
  EXPECT_EQ(c.RelegationRelease, 0);
  EXPECT_EQ(c.ManagerJobRelease, 255);
  EXPECT_EQ(c.ReleaseFee, 3'000'000);
  EXPECT_EQ(c.StartDate.Day, 243);
  EXPECT_EQ(c.StartDate.Year, 2001);
  EXPECT_EQ(c.EndDate.Day, 180);
  EXPECT_EQ(c.EndDate.Year, 2006);
  EXPECT_EQ(c.ContractType, 0xC2);
  EXPECT_EQ(c.LeavingOnBosman, 1);
  EXPECT_EQ(c.TransferArrangedClub, &Db.Clubs().Items(1));
  EXPECT_EQ(c.TransferStatus, 9);
  EXPECT_EQ(c.SquadStatus, 0x2F);
  EXPECT_EQ(Db.Contracts().Items(2).Staff, 99);
  EXPECT_EQ(Db.Contracts().Items(4).TransferArrangedClub, nullptr);
  EXPECT_EQ(Db.Contracts().Items(5).Club, nullptr);

  const auto contract = [&](int i) { return &Db.Contracts().Items(i); };
  const auto &staffs = Db.Staffs();
  EXPECT_EQ(staffs.Items(0).Contract, contract(0));
  EXPECT_EQ(staffs.Items(0).LoanContract, nullptr);
  // On loan at club 1 from club 0: the lender's contract is the contract.
  EXPECT_EQ(staffs.Items(2).Contract, contract(3));
  EXPECT_EQ(staffs.Items(2).LoanContract, contract(1));
  // No club, and a first contract without a club either: that one counts as
  // the contract with his own club.
  EXPECT_EQ(staffs.Items(3).Contract, contract(6));
  // Contract 5 has club -1 and so has the person, so it takes the place that the contract with the
  // borrowing club takes for staff 2. Contract 6, with club 0, becomes the main one.
  EXPECT_EQ(staffs.Items(3).LoanContract, contract(5));
  EXPECT_EQ(staffs.Items(4).Contract, contract(8));
  EXPECT_EQ(staffs.Items(5).Contract, nullptr);
}

// With entries 0 the contract count goes in B; a positive number puts it in the last of that many
// A header entries. plainWord is the format word of a plain file, while an encoded one starts with
// 4, as the directory test checks.
TSaveOptions Form(bool encoded, std::int32_t entries, std::int32_t plainWord = 3,
                  bool fill = true) {
  TSaveOptions options;
  options.Encoded = encoded;
  options.ContractHeaderEntries = entries;
  options.PlainFormatWord = plainWord;
  options.FillUnusedBytes = fill;
  return options;
}

// The loader must take the words 0, 3 and 5 alike as plain, and a negative entry count must still
// lead it to all nine contracts.
INSTANTIATE_TEST_SUITE_P(
    Forms, HandMadeRoundTrip,
    testing::Values(TForm{"EncodedCountInB", Form(true, 0)}, TForm{"PlainCountInB", Form(false, 0)},
                    TForm{"EncodedOneHeaderEntry", Form(true, 1)},
                    TForm{"PlainThreeHeaderEntriesWord5", Form(false, 3, 5)},
                    TForm{"EncodedNegativeEntryCount", Form(true, -2)},
                    TForm{"PlainWord0WithoutFiller", Form(false, 2, 0, false)}),
    [](const auto &info) { return info.param.Name; });

TEST(SaveWriter, WritesAFileTheLoaderOpensAndLeavesNoPartialFile) {
  const auto dir = std::filesystem::path(testing::TempDir()) / "talvoran_sample_writer";
  std::filesystem::create_directories(dir);
  const auto path = dir / "hand_made.sav";
  WriteSaveFile(path, HandMadeWorld());
  // The name checked is the target's with .part added; after a successful write it must be gone.
  EXPECT_FALSE(std::filesystem::exists(dir / "hand_made.sav.part"));
  TXelDatabase db;
  ASSERT_TRUE(db.Load(path)) << db.ErrorReason();
  EXPECT_EQ(db.Staffs().Count(), 6);
  std::filesystem::remove_all(dir);
}

// The parent directories do not exist and the writer is expected to fail rather than create them.
// EXPECT_THROW also accepts derived types, so a std::filesystem::filesystem_error would pass as
// well as a plain runtime_error.
TEST(SaveWriter, ReportsAFileItCannotWrite) {
  const auto path = std::filesystem::path(testing::TempDir()) / "no_such_dir" / "x" / "out.sav";
  EXPECT_THROW(WriteSaveFile(path, HandMadeWorld()), std::runtime_error);
}

TEST(SaveWriter, RefusesATextLongerThanItsField) {
  TWorld world = HandMadeWorld();
  world.Clubs[0].ShortName = LongShortName + "X";
  EXPECT_THROW(WriteSave(world), std::length_error);
}

TEST(SaveWriter, DirectoryGivesStoredOffsetsAndDecodedSizes) {
  const TWorld world = HandMadeWorld();
  for (const bool encoded : {true, false}) {
    const auto bytes = WriteSave(world, Form(encoded, 0));
    const auto blocks = BuildBlocks(world, Form(encoded, 0));
    // Reads a little-endian 32-bit value by starting at the highest byte: the bytes 01 02 00 00
    // give 0x201 = 513. The value is built in an unsigned type so that shifting into the top bit
    // is well defined.
    const auto int32At = [&](std::size_t at) {
      std::uint32_t v = 0;
      for (int i = 3; i >= 0; --i)
        v = v << 8 | std::to_integer<std::uint32_t>(bytes[at + static_cast<std::size_t>(i)]);
      return static_cast<std::int32_t>(v);
    };
    EXPECT_EQ(int32At(0), encoded ? 4 : 3);
    // Fatal, because the loop below walks the directory by the number of blocks and would compare
    // unrelated bytes if the two counts differed.
    ASSERT_EQ(int32At(8), static_cast<std::int32_t>(blocks.size()));
    // The first block starts right behind the directory. From there each block must follow the
    // previous one without a gap.
    std::int32_t expectedOffset =
        format::HeaderSize + static_cast<std::int32_t>(blocks.size()) * format::DirectoryEntrySize;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      const std::size_t entry = format::HeaderSize + i * format::DirectoryEntrySize;
      EXPECT_EQ(int32At(entry), expectedOffset) << blocks[i].Name;
      // The size is the decoded one in both forms. The offsets, by contrast, advance by the stored
      // length: an encoded block of 1000 bytes 0xFF has size 1000 but moves the next offset by 16.
      EXPECT_EQ(int32At(entry + 4), static_cast<std::int32_t>(blocks[i].Data.size()));
      expectedOffset += static_cast<std::int32_t>(encoded ? EncodeRunLength(blocks[i].Data).size()
                                                          : blocks[i].Data.size());
    }
    // After the last block the running offset must equal the file size, so nothing follows the
    // blocks.
    EXPECT_EQ(expectedOffset, static_cast<std::int32_t>(bytes.size()));
  }
}

TEST(SaveWriter, LeavingOutABlockTheLoaderNeedsMakesTheLoadFail) {
  TSaveOptions options;
  options.OmitBlocks = {std::string(format::ClubBlock)};
  TXelDatabase db;
  EXPECT_FALSE(db.LoadBytes(WriteSave(HandMadeWorld(), options)));
  EXPECT_EQ(db.ErrorReason(), "Loading Clubs: block \"club.dat\" not found");
  // A failed load leaves nothing behind, not even the stages that completed.
  EXPECT_FALSE(db.Loaded());
  EXPECT_EQ(db.Nations().Count(), 0);
}

} // namespace
} // namespace talvoran::sample
