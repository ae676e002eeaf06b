/*
 * Gives the command-line tests their tools: a temporary folder, a way to run the program, readers
 * for its output and a small hand-made world. A typical path is to build HandWorld, write it into
 * a TTempDir with WriteWorld, pass the returned path to RunCli and check the output with ParseJson
 * or JsonValues. The folder must outlive each use of the path, since its destructor deletes the
 * contents.
 */
#include "cli_test_support.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "temp_folder.h"

namespace talvoran::clitest {

using namespace sample;

TTempDir::TTempDir() : Dir(testing::MakeTempFolder("talvoran-cli-")) {}

// The overload with an error code reports a failed removal there instead of throwing, which in a
// destructor would end the test program.
TTempDir::~TTempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(Dir, ignored);
}

TProcessResult RunCli(const std::vector<std::string> &args,
                      std::map<std::string, std::string> environment,
                      const std::string &stdoutPath) {
  // emplace leaves an existing key alone, so a test that passes its own LC_ALL keeps it, and the
  // others run under the C locale.
  environment.emplace("LC_ALL", "C");
  // The program itself comes first, as argv[0]; the caller's arguments follow in their order.
  std::vector<std::string> argv{TALVORAN_CLI};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunProcess(argv, environment, stdoutPath);
}

// Binary mode keeps line ends and other bytes as they are on disk. A file that can't be opened
// gives an empty string, the same as an empty file.
std::string ReadBytes(const std::filesystem::path &path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The ordered type keeps keys in the order they were written, so tests can check that order as
// well. Malformed text throws.
nlohmann::ordered_json ParseJson(const std::string &json) {
  return nlohmann::ordered_json::parse(json);
}

// Collects one value per row, in row order. A row without the key, or with a value that is not a
// string, throws and so fails the test instead of being skipped.
std::vector<std::string> JsonValues(const std::string &json, const std::string &key) {
  std::vector<std::string> values;
  for (const nlohmann::ordered_json &row : ParseJson(json))
    values.push_back(row.at(key).get<std::string>());
  return values;
}

// Builds a world with six staff, five of them with playing data, spread over three clubs and no
// club at all. Tests may rest on exact values, ties and gaps in it, so a change here can alter
// results far from this function.
TWorld HandWorld() {
  TWorld w;
  // Days count from 0: in a leap year January to August take up days 0 to 243, so day 250 is the
  // seventh of September.
  w.CurrentDate = MakeDate(250, 2004); // 7.9.2004
  const auto norland =
      w.AddNation({.ShortName = "Norland", .Nationality = "Norlandish", .EUStatus = 2});
  // Names are single-byte ANSI text, so the escape stands for one byte, not for a UTF-8 sequence.
  const auto osterland = w.AddNation({.ShortName = "\xD6sterland", .Nationality = "\xD6sterish"});
  // Shares its short name with the first nation and differs in nationality, so a search by that
  // name alone meets both.
  const auto norland2 = w.AddNation({.ShortName = "Norland", .Nationality = "Old Norlandish"});
  const auto premier = w.AddDivision({.Name = "Norland Premier", .Nation = norland});
  const auto liga = w.AddDivision({.Name = "\xD6sterland Liga", .Nation = osterland});
  const auto varnholm = w.AddClub({.Name = "Varnholm Athletic",
                                   .ShortName = "Varnholm",
                                   .Nation = norland,
                                   .Division = premier,
                                   .Reputation = 5000});
  const auto kolby = w.AddClub({.Name = "K\xF8lby Boldklub",
                                .ShortName = "K\xF8lby",
                                .Nation = osterland,
                                .Division = liga,
                                .Reputation = 3000});
  // Has the same short name as the first club but a far lower reputation, and no division is
  // given.
  const auto rovers = w.AddClub(
      {.Name = "Varnholm Rovers", .ShortName = "Varnholm", .Nation = norland, .Reputation = 100});

  // Stored attributes: Acceleration, Determination and the position ratings
  // are taken as stored; CurrentAbility drives the converted ones.
  const auto jorgPlayer = w.AddPlayer(
      {.CurrentAbility = 120, .PotentialAbility = 150, .Midfielder = 18, .Central = 16});
  // Highest potential but only the third-highest current ability, so ordering by one gives a
  // different list from ordering by the other.
  const auto olePlayer = w.AddPlayer(
      {.CurrentAbility = 80, .PotentialAbility = 190, .HomeReputation = 4000, .Goalkeeper = 20});
  const auto kickPlayer = w.AddPlayer({.CurrentAbility = 60, .PotentialAbility = 70});
  const auto larsPlayer = w.AddPlayer(
      {.CurrentAbility = 140, .PotentialAbility = 160, .Attacker = 17, .Acceleration = 3});
  const auto roverPlayer = w.AddPlayer({.CurrentAbility = 50, .PotentialAbility = 55});

  // The second name is split into two literals because b and e are hex digits: written in one
  // piece, the escape would swallow them.
  const auto jorg = w.AddStaff({.ID = 1001,
                                .FirstName = w.AddFirstName("J\xF6rg"),
                                .SecondName = w.AddSecondName("\xC5"
                                                              "berg"),
                                .DateOfBirth = MakeDate(100, 1980),
                                .Nation = osterland,
                                .InternationalApps = 5,
                                .InternationalGoals = 1,
                                .Club = varnholm,
                                .Value = 1500000,
                                .Determination = 18,
                                .Player = jorgPlayer});
  // The one person here with a common name besides first and second name.
  const auto ole = w.AddStaff({.ID = 1002,
                               .FirstName = w.AddFirstName("Ole"),
                               .SecondName = w.AddSecondName("Berg"),
                               .CommonName = w.AddCommonName("Oley"),
                               .DateOfBirth = MakeDate(10, 1985),
                               .Nation = norland,
                               .Club = varnholm,
                               .Value = 20000,
                               .Player = olePlayer});
  // No Player is set, so this is a squad member without playing data.
  const auto coach = w.AddStaff({.ID = 1003,
                                 .FirstName = w.AddFirstName("Coach"),
                                 .SecondName = w.AddSecondName("Man"),
                                 .DateOfBirth = MakeDate(10, 1955),
                                 .Nation = norland,
                                 .Club = varnholm});
  // The index is not kept, as this person joins no squad and gets no contract. The two nations
  // cover a person with a second nationality.
  w.AddStaff({.ID = 1004,
              .FirstName = w.AddFirstName("Free"),
              .SecondName = w.AddSecondName("Kick"),
              .DateOfBirth = MakeDate(300, 1970),
              .Nation = norland2,
              .SecondNation = osterland,
              .Value = 5000,
              .Player = kickPlayer});
  const auto lars = w.AddStaff({.ID = 1005,
                                .FirstName = w.AddFirstName("Lars"),
                                .SecondName = w.AddSecondName("\xD8lsen"),
                                .DateOfBirth = MakeDate(50, 1990),
                                .Nation = norland,
                                .Club = kolby,
                                .Value = 900000,
                                .Player = larsPlayer});
  // Born on day 250 of 1984, also a leap year, so he turns 20 exactly on the world's current date:
  // a boundary case for age limits.
  const auto rover = w.AddStaff({.ID = 1006,
                                 .FirstName = w.AddFirstName("Rover"),
                                 .SecondName = w.AddSecondName("One"),
                                 .DateOfBirth = MakeDate(250, 1984),
                                 .Nation = osterland,
                                 .Club = rovers,
                                 .Value = 1000,
                                 .Player = roverPlayer});

  // The slots are written directly to leave gaps between them and an order unlike that of the
  // staff: the person added second comes first. Code that stops at the first empty slot would miss
  // two of the three.
  w.Clubs[varnholm].Squad[0] = ole;
  w.Clubs[varnholm].Squad[3] = coach;
  w.Clubs[varnholm].Squad[7] = jorg;
  w.AddToSquad(kolby, lars);
  w.AddToSquad(rovers, rover);

  w.AddContract({.Staff = jorg,
                 .Club = varnholm,
                 .WeeklyWage = 12500,
                 .GoalBonus = 1000,
                 .RelegationRelease = 1,
                 .ReleaseFee = 3000000,
                 .StartDate = MakeDate(200, 2002),
                 .EndDate = MakeDate(180, 2006),
                 .TransferStatus = 8,
                 .SquadStatus = 0x20});
  // Ends on day 250 of 2004, the current date itself. The three bonuses differ, so a mix-up
  // between them shows.
  w.AddContract({.Staff = ole,
                 .Club = varnholm,
                 .WeeklyWage = 8000,
                 .GoalBonus = 100,
                 .AssistBonus = 200,
                 .CleanSheetBonus = 300,
                 .NonPromotionRelease = 2,
                 .RelegationRelease = 1,
                 .ReleaseFee = 250000,
                 .StartDate = MakeDate(0, 2003),
                 .EndDate = MakeDate(250, 2004),
                 .SquadStatus = 0x45});
  // The only contract with LeavingOnBosman set; it gives no bonuses and no release fee.
  w.AddContract({.Staff = lars,
                 .Club = kolby,
                 .WeeklyWage = 5000,
                 .StartDate = MakeDate(10, 2004),
                 .EndDate = MakeDate(100, 2005),
                 .LeavingOnBosman = 1,
                 .TransferStatus = 1,
                 .SquadStatus = 0x60});
  return w;
}

// Returns the path as a string so that it can go straight into RunCli's arguments. Writing the
// same name twice in one folder means the same path again.
std::string WriteWorld(const TTempDir &dir, const std::string &name, const TWorld &world,
                       const TSaveOptions &options) {
  const std::filesystem::path path = dir / name;
  WriteSaveFile(path, world, options);
  return path.string();
}

} // namespace talvoran::clitest
