// A saved game's contents as the sample writer takes them: one plain struct per
// record kind, holding the values to store. Links are the int32 indices that
// the file stores (0-based into the target list); -1 or any index out of range
// is written as given, which is how a file says "no such record".
//
// Texts are the stored single-byte (windows-1252) bytes. A text may be as long
// as its field (then it is stored without a NUL) and may hold a NUL of its own:
// the bytes after it are stored as leftovers that a reader must ignore. A text
// longer than its field is an error (std::length_error when written).
//
// Player attributes are the STORED bytes: the loader converts eighteen of them
// when it reads them (see attribute_conversion.h to aim at a converted value).
//
// Building a world in a few lines:
//   TWorld w;
//   const auto n = w.AddNation({.ShortName = "Norland", .Nationality = "Norlandish"});
//   const auto c = w.AddClub({.Name = "Varnholm Athletic", .ShortName = "Varnholm", .Nation = n});
//   const auto p = w.AddPlayer({.CurrentAbility = 120, .PotentialAbility = 150});
//   const auto s = w.AddStaff({.FirstName = w.AddFirstName("Jörg"), .Club = c, .Player = p});
//   w.AddToSquad(c, s);
//   w.AddContract({.Staff = s, .Club = c, .WeeklyWage = 1200});
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records.h"

namespace talvoran::sample {

template <std::size_t N> constexpr std::array<std::int32_t, N> NoLinks() {
  std::array<std::int32_t, N> links{};
  links.fill(-1);
  return links;
}

struct TWorldNation {
  std::string ShortName;   // at most 26 bytes
  std::string Nationality; // at most 26 bytes
  std::uint8_t EUStatus = 0;
  std::int32_t NationLink1 = -1;
  std::int32_t NationLink2 = -1;
  std::int32_t NationLink3 = -1;
};

struct TWorldDivision {
  std::string Name; // at most 51 bytes
  std::int32_t Nation = -1;
};

struct TWorldClub {
  std::string Name;      // at most 51 bytes
  std::string ShortName; // at most 26 bytes
  std::int32_t Nation = -1;
  std::int32_t Division = -1;
  std::int32_t DivisionLink1 = -1;
  std::int32_t DivisionLink2 = -1;
  std::uint16_t Reputation = 0;
  std::array<std::int32_t, 9> StaffLinks = NoLinks<9>(); // StaffLink1 .. StaffLink9
  std::array<std::int32_t, 3> ClubLinks = NoLinks<3>();  // ClubLink1 .. ClubLink3
  std::array<std::int32_t, 3> StaffGroup1 = NoLinks<3>();
  std::array<std::int32_t, 50> Squad = NoLinks<50>();
  std::array<std::int32_t, 5> StaffGroup2 = NoLinks<5>();
  std::array<std::int32_t, 7> StaffGroup3 = NoLinks<7>();
  std::array<std::int32_t, 3> StaffGroup4 = NoLinks<3>();
  std::array<std::int32_t, 20> StaffGroup5 = NoLinks<20>();
};

struct TWorldName {
  std::string Name; // at most 51 bytes
  std::int32_t ID = 0;
  std::int32_t Nation = -1;
};

// Stored values; the field names are those of TPlayerRecord. By default a
// player plays nowhere (ratings 1), the unconverted attributes are 10 and the
// eighteen converted ones are stored as 0 (what that shows depends on the
// ability and on whether he is a goalkeeper).
struct TWorldPlayer {
  std::uint16_t CurrentAbility = 0;
  std::uint16_t PotentialAbility = 0;
  std::uint16_t HomeReputation = 0;
  std::uint16_t CurrentReputation = 0;
  std::uint16_t WorldReputation = 0;
  std::int8_t Goalkeeper = 1;
  std::int8_t Sweeper = 1;
  std::int8_t Defender = 1;
  std::int8_t DefensiveMidfielder = 1;
  std::int8_t Midfielder = 1;
  std::int8_t AttackingMidfielder = 1;
  std::int8_t Attacker = 1;
  std::int8_t WingBack = 1;
  std::int8_t RightSide = 1;
  std::int8_t LeftSide = 1;
  std::int8_t Central = 1;
  std::int8_t FreeRole = 1;
  std::int8_t Acceleration = 10;
  std::int8_t Aggression = 10;
  std::int8_t Agility = 10;
  std::int8_t Anticipation = 0;
  std::int8_t Balance = 10;
  std::int8_t Bravery = 10;
  std::int8_t Consistency = 10;
  std::int8_t Corners = 10;
  std::int8_t Crossing = 0;
  std::int8_t Decisions = 0;
  std::int8_t Dirtiness = 10;
  std::int8_t Dribbling = 0;
  std::int8_t Finishing = 0;
  std::int8_t Flair = 10;
  std::int8_t FreeKicks = 10;
  std::int8_t Handling = 0;
  std::int8_t Heading = 0;
  std::int8_t ImportantMatches = 10;
  std::int8_t InjuryProneness = 10;
  std::int8_t Jumping = 10;
  std::int8_t Leadership = 10;
  std::int8_t LeftFoot = 10;
  std::int8_t LongShots = 0;
  std::int8_t Marking = 0;
  std::int8_t Movement = 0;
  std::int8_t NaturalFitness = 10;
  std::int8_t OneOnOnes = 0;
  std::int8_t PlayerPace = 10;
  std::int8_t Passing = 0;
  std::int8_t Penalties = 0;
  std::int8_t Positioning = 0;
  std::int8_t Reflexes = 0;
  std::int8_t RightFoot = 10;
  std::int8_t Stamina = 10;
  std::int8_t Strength = 10;
  std::int8_t Tackling = 0;
  std::int8_t Teamwork = 10;
  std::int8_t Technique = 10;
  std::int8_t ThrowIns = 0;
  std::int8_t Versatility = 10;
  std::int8_t Vision = 0;
  std::int8_t WorkRate = 10;
  std::uint8_t Morale = 10;
};

// A non-player record: nothing in it is read; it only gives a person's
// NonPlayer link a target.
struct TWorldNonPlayer {};

struct TWorldStaff {
  std::int32_t ID = 0;
  std::int32_t FirstName = -1;
  std::int32_t SecondName = -1;
  std::int32_t CommonName = -1;
  TGameDate DateOfBirth{};
  std::int32_t Nation = -1;
  std::int32_t SecondNation = -1;
  std::uint8_t InternationalApps = 0;
  std::uint8_t InternationalGoals = 0;
  std::int32_t NationLink = -1;
  std::int32_t Club = -1;
  TGameDate ContractExpiry{};
  std::int32_t Wage = 0;
  std::int32_t Value = 0;
  std::uint8_t Adaptability = 10;
  std::uint8_t Ambition = 10;
  std::uint8_t Determination = 10;
  std::uint8_t Loyality = 10;
  std::uint8_t Pressure = 10;
  std::uint8_t Professionalism = 10;
  std::uint8_t Sportsmanship = 10;
  std::uint8_t Temperament = 10;
  std::int32_t Player = -1;
  std::int32_t NonPlayer = -1;
};

struct TWorldContract {
  std::int32_t Staff = -1;
  std::int32_t Club = -1;
  std::int32_t WeeklyWage = 0;
  std::int32_t GoalBonus = -1; // -1: no such bonus
  std::int32_t AssistBonus = -1;
  std::int32_t CleanSheetBonus = -1;
  std::uint8_t NonPromotionRelease = 0;
  std::uint8_t MinimumFeeRelease = 0;
  std::uint8_t NonPlayingRelease = 0;
  std::uint8_t RelegationRelease = 0;
  std::uint8_t ManagerJobRelease = 0;
  std::int32_t ReleaseFee = 0;
  TGameDate StartDate{};
  TGameDate EndDate{};
  std::uint8_t ContractType = 2; // full time contract
  std::uint8_t LeavingOnBosman = 0;
  std::int32_t TransferArrangedClub = -1;
  std::uint8_t TransferStatus = 0;
  std::uint8_t SquadStatus = 0;
};

// A block the loader does not read, stored as given.
struct TExtraBlock {
  std::string Name;
  std::vector<std::byte> Data;
};

struct TWorld {
  TGameDate CurrentDate{};
  std::vector<TWorldNation> Nations;
  std::vector<TWorldDivision> Divisions;
  std::vector<TWorldClub> Clubs;
  std::vector<TWorldName> FirstNames;
  std::vector<TWorldName> SecondNames;
  std::vector<TWorldName> CommonNames;
  std::vector<TWorldPlayer> Players;
  std::vector<TWorldNonPlayer> NonPlayers;
  std::vector<TWorldStaff> Staffs;
  std::vector<TWorldContract> Contracts;
  std::vector<TExtraBlock> ExtraBlocks;

  // Each Add appends and returns the new record's index, ready to be used as
  // a link.
  std::int32_t AddNation(TWorldNation nation) { return Append(Nations, std::move(nation)); }
  std::int32_t AddDivision(TWorldDivision division) {
    return Append(Divisions, std::move(division));
  }
  std::int32_t AddClub(TWorldClub club) { return Append(Clubs, std::move(club)); }
  std::int32_t AddFirstName(std::string text, std::int32_t nation = -1);
  std::int32_t AddSecondName(std::string text, std::int32_t nation = -1);
  std::int32_t AddCommonName(std::string text, std::int32_t nation = -1);
  std::int32_t AddPlayer(TWorldPlayer player) { return Append(Players, player); }
  std::int32_t AddNonPlayer() { return Append(NonPlayers, TWorldNonPlayer{}); }
  std::int32_t AddStaff(TWorldStaff staff) { return Append(Staffs, staff); }
  std::int32_t AddContract(TWorldContract contract) { return Append(Contracts, contract); }

  // Puts the person into the first free (-1) slot of the club's squad and
  // returns the slot; throws std::out_of_range for an unknown club or a full
  // squad.
  int AddToSquad(std::int32_t club, std::int32_t staff);

private:
  template <typename T> static std::int32_t Append(std::vector<T> &list, T item) {
    list.push_back(std::move(item));
    return static_cast<std::int32_t>(list.size() - 1);
  }
};

// A date with LeapYear filled in from the year.
TGameDate MakeDate(std::uint16_t day, std::uint16_t year);
bool IsLeapYear(int year);

} // namespace talvoran::sample
