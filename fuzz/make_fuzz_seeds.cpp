// make-fuzz-seeds: writes the seed corpora of both fuzzers with the sample
// writer, so that no binary seed has to be kept in the repository.
//
//   make-fuzz-seeds LOAD_DIR STREAM_DIR SCOUT_DIR
//
// LOAD_DIR gets small saved games: a league of a few clubs (every position,
// contract terms, loans, free agents, coaches) and a hand-made world of odd
// links, each encoded and plain, with the contract header in both forms, with and without filler
// in the unread bytes, and an empty world. STREAM_DIR gets scripts for the
// stream fuzzer (stream_script.h): the loader's own seek/read pattern over an
// encoded and a plain save, and files several windows long made of runs that
// straddle requests, single-byte runs (the densest input) and a run cut off
// at the end of the file. SCOUT_DIR gets scout lists: empty, one person and
// several, either closing block, other texts, none after the records.
//
// Exit status: 0 written, 1 a file could not be written, 2 usage error.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "export/scout_list_layout.h"
#include "sample/save_writer.h"
#include "sample/world.h"
#include "stream_script.h"

namespace {

using namespace talvoran::sample;
using talvoran::fuzz::TStreamOp;
using talvoran::fuzz::TStreamScript;
namespace fs = std::filesystem;

// A few clubs with full squads: players in every position, contracts with
// bonuses and release clauses, loans between the clubs, free agents and
// coaches. Built in a loop, so the seed does not change with the world
// generator's choices.
TWorld LeagueWorld() {
  TWorld w;
  w.CurrentDate = MakeDate(250, 2004);
  for (int n = 0; n < 3; ++n)
    w.AddNation({.ShortName = "Nation " + std::to_string(n),
                 .Nationality = "Nationish",
                 .EUStatus = static_cast<std::uint8_t>(n == 0 ? 2 : 0)});
  w.AddDivision({.Name = "First Division", .Nation = 0});
  w.AddDivision({.Name = "Second Division", .Nation = 1});
  for (int c = 0; c < 4; ++c)
    w.AddClub({.Name = "Club " + std::to_string(c),
               .ShortName = "C" + std::to_string(c),
               .Nation = c % 3,
               .Division = c % 2,
               .Reputation = std::uint16_t(1000 * c)});
  for (int i = 0; i < 8; ++i) {
    w.AddFirstName("First" + std::to_string(i), i % 3);
    w.AddSecondName("Second" + std::to_string(i), i % 3);
    w.AddCommonName(i % 2 ? "" : "Common" + std::to_string(i));
  }
  for (int i = 0; i < 40; ++i) {
    TWorldPlayer player{.CurrentAbility = std::uint16_t(40 + 4 * i),
                        .PotentialAbility = std::uint16_t(200 - i)};
    std::int8_t *const positions[] = {&player.Goalkeeper, &player.Defender, &player.Midfielder,
                                      &player.Attacker, &player.WingBack};
    *positions[i % 5] = 20;
    player.RightSide = static_cast<std::int8_t>(i % 20);
    player.Passing = static_cast<std::int8_t>(i * 7 - 128);
    const std::int32_t club = i < 36 ? i % 4 : -1;
    const std::int32_t staff = w.AddStaff(
        {.ID = 100 + i,
         .FirstName = i % 8,
         .SecondName = (i * 3) % 8,
         .CommonName = i % 8,
         .DateOfBirth = MakeDate(std::uint16_t(i * 9 % 365), std::uint16_t(1970 + i % 20)),
         .Nation = i % 3,
         .SecondNation = i % 7 == 0 ? 1 : -1,
         .Club = club,
         .Wage = 500 * i,
         .Value = 25000 * i,
         .Player = w.AddPlayer(player)});
    if (club < 0)
      continue;
    w.AddToSquad(club, staff);
    TWorldContract contract{.Staff = staff,
                            .Club = club,
                            .WeeklyWage = 400 * i,
                            .GoalBonus = i % 3 ? -1 : 10 * i,
                            .ReleaseFee = 100000 * i,
                            .StartDate = MakeDate(181, 2003),
                            .EndDate = MakeDate(180, 2006),
                            .ContractType = std::uint8_t(i % 5),
                            .TransferStatus = std::uint8_t(i % 12),
                            .SquadStatus = std::uint8_t(i % 9)};
    contract.MinimumFeeRelease = std::uint8_t(i % 4 == 0 ? 2 : 0);
    if (i % 6 == 5) { // on loan from the next club
      TWorldContract parent = contract;
      parent.Club = (club + 1) % 4;
      w.AddContract(parent);
    }
    w.AddContract(contract);
  }
  for (int i = 0; i < 4; ++i) {
    const std::int32_t coach =
        w.AddStaff({.ID = 500 + i, .FirstName = i, .Club = i, .NonPlayer = w.AddNonPlayer()});
    w.Clubs[static_cast<std::size_t>(i)].StaffLinks[0] = coach;
    w.AddContract({.Staff = coach, .Club = i, .WeeklyWage = 2000});
  }
  return w;
}

// Two clubs, a loanee, a goalkeeper, a person without a club or playing data,
// links of -1 and past the end.
TWorld HandWorld() {
  TWorld w;
  w.CurrentDate = MakeDate(250, 2004);
  const auto north = w.AddNation({.ShortName = "Norland",
                                  .Nationality = "Norlandish",
                                  .EUStatus = 2,
                                  .NationLink1 = 1,
                                  .NationLink2 = 9});
  const auto east = w.AddNation({.ShortName = "\xD6sterland", .Nationality = "\xD6sterish"});
  const auto league = w.AddDivision({.Name = "Premier", .Nation = north});
  const auto home = w.AddClub({.Name = "Varnholm Athletic",
                               .ShortName = "Varnholm",
                               .Nation = north,
                               .Division = league,
                               .Reputation = 5000});
  const auto away = w.AddClub({.Name = "K\xF8lby Boldklub",
                               .ShortName = "K\xF8lby",
                               .Nation = east,
                               .Division = 5,
                               .Reputation = 3000});
  const auto keeper = w.AddPlayer(
      {.CurrentAbility = 90, .PotentialAbility = 150, .Goalkeeper = 20, .Handling = 40});
  const auto striker = w.AddPlayer(
      {.CurrentAbility = 140, .PotentialAbility = 160, .Attacker = 17, .Passing = -128});
  const auto coach = w.AddNonPlayer();
  const auto a = w.AddStaff({.ID = 1,
                             .FirstName = w.AddFirstName("Ole"),
                             .SecondName = w.AddSecondName("Berg"),
                             .CommonName = w.AddCommonName(""),
                             .DateOfBirth = MakeDate(10, 1985),
                             .Nation = north,
                             .Club = home,
                             .Value = 20000,
                             .Player = keeper});
  const auto b = w.AddStaff({.ID = 2,
                             .FirstName = w.AddFirstName("Lars"),
                             .SecondName = w.AddSecondName("\xD8lsen"),
                             .CommonName = w.AddCommonName("Lasse"),
                             .DateOfBirth = MakeDate(365, 1988),
                             .Nation = east,
                             .SecondNation = 7,
                             .Club = away,
                             .Value = 900000,
                             .Player = striker});
  const auto c = w.AddStaff({.ID = 3,
                             .FirstName = 99,
                             .DateOfBirth = MakeDate(0, 1950),
                             .Nation = -1,
                             .Club = home,
                             .NonPlayer = coach});
  w.AddStaff({.ID = 4, .FirstName = 0, .SecondName = 1, .Player = 5});
  w.AddToSquad(home, a);
  w.AddToSquad(home, c);
  w.AddToSquad(away, b);
  w.Clubs[static_cast<std::size_t>(home)].StaffLinks[0] = c;
  w.Clubs[static_cast<std::size_t>(away)].Squad[49] = 40;
  // Lars is lent by Varnholm to Kølby: his contract with the club he is at
  // is the loan.
  w.AddContract({.Staff = b,
                 .Club = home,
                 .WeeklyWage = 9000,
                 .GoalBonus = 500,
                 .MinimumFeeRelease = 2,
                 .ReleaseFee = 2000000,
                 .StartDate = MakeDate(200, 2002),
                 .EndDate = MakeDate(180, 2007)});
  w.AddContract({.Staff = b,
                 .Club = away,
                 .WeeklyWage = 3000,
                 .EndDate = MakeDate(150, 2005),
                 .ContractType = 4,
                 .TransferStatus = 2});
  w.AddContract({.Staff = a,
                 .Club = home,
                 .WeeklyWage = 1200,
                 .ContractType = 0,
                 .TransferArrangedClub = away,
                 .TransferStatus = 9,
                 .SquadStatus = 3});
  w.AddContract({.Staff = 12, .Club = 3});
  return w;
}

void WriteFile(const fs::path &path, const std::vector<std::uint8_t> &bytes) {
  WriteBytesFile(path, std::as_bytes(std::span(bytes)));
}

void WriteLoadSeeds(const fs::path &dir) {
  const TWorld league = LeagueWorld();
  const TWorld hand = HandWorld();
  const TWorld empty{.CurrentDate = MakeDate(0, 2000)};
  struct TSeed {
    const char *Name;
    const TWorld *World;
    TSaveOptions Options;
  };
  const std::vector<TSeed> seeds = {
      {"league-encoded.sav", &league, {}},
      {"league-plain.sav", &league, {.Encoded = false, .ContractHeaderEntries = 3}},
      {"hand-encoded.sav", &hand, {.ContractHeaderEntries = 2}},
      {"hand-encoded-zeros.sav", &hand, {.FillUnusedBytes = false}},
      {"hand-plain.sav", &hand, {.Encoded = false, .PlainFormatWord = 5}},
      {"hand-no-contracts-header.sav", &hand, {.ContractHeaderEntries = -1}},
      {"empty-encoded.sav", &empty, {.FillUnusedBytes = false}},
  };
  for (const TSeed &seed : seeds)
    WriteBytesFile(dir / seed.Name, WriteSave(*seed.World, seed.Options));
}

TStreamOp Seek(std::int32_t offset, int origin = 0) {
  return {TStreamOp::TKind::Seek, offset, origin};
}
TStreamOp Read(std::int32_t count) {
  return {TStreamOp::TKind::Read, count, 0};
}

std::int32_t I32At(const std::vector<std::byte> &file, std::size_t pos) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value |= static_cast<std::uint32_t>(file[pos + i]) << (8 * i);
  return static_cast<std::int32_t>(value);
}

// The loader's pattern: each block is sought and read in records; the
// directory says where the blocks are.
TStreamScript LoaderScript(const std::vector<std::byte> &file, bool compressed) {
  TStreamScript script{.Compressed = compressed, .FileSize = std::uint32_t(file.size())};
  for (const std::byte b : file)
    script.Pattern.push_back(static_cast<std::uint8_t>(b));
  const std::int32_t entries = I32At(file, 8);
  for (std::int32_t i = 0; i < entries; ++i) {
    const std::size_t entry = 12 + 268 * static_cast<std::size_t>(i);
    script.Ops.push_back(Seek(I32At(file, entry)));
    const std::int32_t size = I32At(file, entry + 4);
    for (std::int32_t read = 0, n = 0; read < size && n < 6; ++n) {
      const std::int32_t count = n == 0 ? 8 : (n % 2 ? 110 : 581);
      script.Ops.push_back(Read(count));
      read += count;
    }
  }
  script.Ops.push_back(Read(3944));
  return script;
}

TStreamScript Tiled(std::vector<std::uint8_t> pattern, std::uint32_t fileSize,
                    std::vector<TStreamOp> ops) {
  return {.Compressed = true,
          .FileSize = fileSize,
          .Pattern = std::move(pattern),
          .Ops = std::move(ops)};
}

void WriteStreamSeeds(const fs::path &dir) {
  const TWorld hand = HandWorld();
  WriteFile(dir / "loader-encoded.bin",
            WriteStreamScript(LoaderScript(WriteSave(hand, {.ContractHeaderEntries = 1}), true)));
  WriteFile(dir / "loader-plain.bin",
            WriteStreamScript(LoaderScript(WriteSave(hand, {.Encoded = false}), false)));

  // Runs longer than the requests, so most reads end inside a run.
  WriteFile(dir / "straddling-runs.bin",
            WriteStreamScript(
                Tiled({0xFF, 0x41, 0x85, 0x42, 0x10, 0x80, 0x81, 0xFF}, 70000,
                      {Read(3), Read(2), Read(290), Read(65537), Read(60), Seek(65530), Read(581),
                       Read(4), Seek(-7, 2), Read(100), Seek(3, 1), Read(0), Read(-1), Read(1)})));
  // Single-byte runs: every decoded byte costs two encoded ones, so large
  // requests need the window shifted and topped up while decoding.
  WriteFile(dir / "dense-runs.bin",
            WriteStreamScript(
                Tiled({0x81, 0x07, 0x81, 0xC9, 0x01, 0x81, 0x00}, 300000,
                      {Read(32768), Read(40000), Read(65536), Seek(1), Read(65536), Read(65536),
                       Seek(65535), Read(32769), Seek(131070, 0), Read(1), Read(65536)})));
  // Literals only, a file ending in a run without its value byte.
  WriteFile(dir / "cut-run-at-end.bin",
            WriteStreamScript(Tiled({0x41, 0x42, 0x43, 0x90}, 65537,
                                    {Read(65536), Read(10), Seek(-3, 2), Read(3), Read(2),
                                     Seek(70000), Read(5), Seek(0, 2), Read(1)})));
  TStreamScript plain = Tiled({1, 2, 3, 4, 5, 6, 7}, 100000,
                              {Read(70000), Read(50000), Seek(-10, 1), Read(20), Seek(5, 2),
                               Read(1), Seek(99990), Read(-3), Read(2147483647)});
  plain.Compressed = false;
  WriteFile(dir / "plain-large-reads.bin", WriteStreamScript(plain));
}

// value's width lowest bytes, little-endian.
void PutLittleEndian(std::string &bytes, std::uint32_t value, int width = 4) {
  for (int i = 0; i < width; ++i)
    bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A scout list laid out as the format has it; ids as the persons' IDs.
std::string ScoutList(std::string_view title, std::string_view owner,
                      const std::vector<std::int32_t> &ids, int closing) {
  namespace layout = talvoran::scoutlist;
  std::string bytes(layout::Header);
  bytes += std::string(title) + std::string(layout::TitleField - title.size(), '\0');
  bytes += std::string(owner) + std::string(layout::OwnerField - owner.size(), '\0');
  bytes += layout::BeforeCount;
  PutLittleEndian(bytes, static_cast<std::uint32_t>(ids.size()));
  for (const std::int32_t id : ids) {
    const auto unsignedId = static_cast<std::uint32_t>(id);
    for (const std::uint32_t name : {unsignedId + 1, unsignedId + 2, 0xFFFF'FFFFu})
      PutLittleEndian(bytes, name);
    PutLittleEndian(bytes, static_cast<std::uint32_t>(id));
    PutLittleEndian(bytes, static_cast<std::uint32_t>(id % 366), 2);
    PutLittleEndian(bytes, 1980 + static_cast<std::uint32_t>(id % 20), 2);
    PutLittleEndian(bytes, id % 4 == 0 ? 1 : 0);
    bytes += std::string(layout::RecordPadding, '\0') + "\xFF";
  }
  if (closing > 0) { // 1: the plain block, 2: the interested one
    std::string block(layout::ClosingBlock.begin(), layout::ClosingBlock.end());
    if (closing == 2)
      block.replace(layout::InterestedOffset, 2, "\x28\xAB");
    bytes += block;
  }
  return bytes;
}

void WriteScoutListSeeds(const fs::path &dir) {
  const auto write = [&dir](const char *name, const std::string &bytes) {
    WriteBytesFile(dir / name, std::as_bytes(std::span(bytes.data(), bytes.size())));
  };
  write("empty.pls", ScoutList("Talvoran Search", "Anonymous Owner", {}, 1));
  write("one.pls", ScoutList("Talvoran Search", "Anonymous Owner", {100}, 1));
  write("several-interested.pls", ScoutList("Targets", "Scout", {4, -1, 2147483647, 4, 50}, 2));
  write("no-closing-block.pls", ScoutList("", "", {7, 8}, 0));
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make-fuzz-seeds LOAD_DIR STREAM_DIR SCOUT_DIR\n");
    return 2;
  }
  try {
    const fs::path loadDir = argv[1], streamDir = argv[2], scoutDir = argv[3];
    fs::create_directories(loadDir);
    fs::create_directories(streamDir);
    fs::create_directories(scoutDir);
    WriteLoadSeeds(loadDir);
    WriteStreamSeeds(streamDir);
    WriteScoutListSeeds(scoutDir);
    return 0;
  } catch (const std::exception &error) {
    std::fprintf(stderr, "make-fuzz-seeds: %s\n", error.what());
    return 1;
  }
}
