// The decoded records of a saved game. Each block of the file is a sequence of
// fixed-size records; the loader decodes them into these plain structs and
// resolves their stored int32 link indices into pointers (null when the index
// is out of range). Byte ranges the program never reads are not kept.
// Links nothing outside the loader follows (NationLink1, StaffGroup1, ...) are
// kept: every link of the format resolves by one rule, for ~6 MB a full game.
//
// Records live in the database's containers with stable addresses for as long
// as the data is loaded; every pointer here refers into those containers and
// owns nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace talvoran {

// A fixed-size single-byte text array as stored in the file. The text ends at
// the first NUL or at the end of the array; the bytes are kept unconverted
// (windows-1252 by default when shown).
template <std::size_t N> struct TFixedText {
  std::array<char, N> Bytes{};
  std::conditional_t<(N < 256), std::uint8_t, std::uint16_t> Length = 0;

  std::string_view View() const { return {Bytes.data(), Length}; }
  bool Empty() const { return Length == 0; }

  // Takes the stored bytes: up to the first NUL, at most N.
  void Assign(const char *data, std::size_t size) {
    Length = 0;
    for (std::size_t i = 0; i < N && i < size; ++i) {
      if (data[i] == '\0')
        break;
      Bytes[i] = data[i];
      ++Length;
    }
  }
  void Assign(std::string_view text) { Assign(text.data(), text.size()); }
};

struct TGameDate {
  std::uint16_t Day = 0; // day of the year, 0 = 1 January
  std::uint16_t Year = 0;
  std::int32_t LeapYear = 0; // 1 for a leap year (date text, scout list)
};

// Dates order by Year, then Day; LeapYear takes no part.
inline int CompareDates(const TGameDate &a, const TGameDate &b) {
  if (a.Year != b.Year)
    return a.Year < b.Year ? -1 : 1;
  if (a.Day != b.Day)
    return a.Day < b.Day ? -1 : 1;
  return 0;
}

struct TNationRecord;
struct TDivisionRecord;
struct TClubRecord;
struct TNameRecord;
struct TPlayerRecord;
struct TNonPlayerRecord;
struct TStaffRecord;
struct TContractRecord;

struct TBlockRecord {
  std::int32_t Offset = 0;
  std::int32_t Size = 0;
  TFixedText<260> Name;
};

struct TNationRecord {
  TFixedText<26> ShortName;
  TFixedText<26> Nationality;
  std::uint8_t EUStatus = 0; // 2 marks a member of the European Union
  const TNationRecord *NationLink1 = nullptr;
  const TNationRecord *NationLink2 = nullptr;
  const TNationRecord *NationLink3 = nullptr;
};

struct TDivisionRecord {
  TFixedText<51> Name;
  const TNationRecord *Nation = nullptr;
};

struct TClubRecord {
  TFixedText<51> Name;
  TFixedText<26> ShortName;
  const TNationRecord *Nation = nullptr;
  const TDivisionRecord *Division = nullptr;
  const TDivisionRecord *DivisionLink1 = nullptr;
  const TDivisionRecord *DivisionLink2 = nullptr;
  std::uint16_t Reputation = 0;
  const TStaffRecord *StaffLink1 = nullptr;
  const TStaffRecord *StaffLink2 = nullptr;
  const TStaffRecord *StaffLink3 = nullptr;
  const TStaffRecord *StaffLink4 = nullptr;
  const TStaffRecord *StaffLink5 = nullptr;
  const TStaffRecord *StaffLink6 = nullptr;
  const TClubRecord *ClubLink1 = nullptr;
  const TClubRecord *ClubLink2 = nullptr;
  const TClubRecord *ClubLink3 = nullptr;
  const TStaffRecord *StaffLink7 = nullptr;
  std::array<const TStaffRecord *, 3> StaffGroup1{};
  const TStaffRecord *StaffLink8 = nullptr;
  const TStaffRecord *StaffLink9 = nullptr;
  std::array<const TStaffRecord *, 50> Squad{};
  std::array<const TStaffRecord *, 5> StaffGroup2{};
  std::array<const TStaffRecord *, 7> StaffGroup3{};
  std::array<const TStaffRecord *, 3> StaffGroup4{};
  std::array<const TStaffRecord *, 20> StaffGroup5{};
};

struct TNameRecord {
  TFixedText<51> Name;
  std::int32_t ID = 0;
  const TNationRecord *Nation = nullptr;
};

// No field of a non-player record is interpreted; the records exist so that a
// person's NonPlayer link has a target.
struct TNonPlayerRecord {};

struct TPlayerRecord {
  std::uint16_t CurrentAbility = 0;
  std::uint16_t PotentialAbility = 0;
  std::uint16_t HomeReputation = 0;
  std::uint16_t CurrentReputation = 0;
  std::uint16_t WorldReputation = 0;
  // Position and side ratings; 15 or more means the player plays it.
  std::int8_t Goalkeeper = 0;
  std::int8_t Sweeper = 0;
  std::int8_t Defender = 0;
  std::int8_t DefensiveMidfielder = 0;
  std::int8_t Midfielder = 0;
  std::int8_t AttackingMidfielder = 0;
  std::int8_t Attacker = 0;
  std::int8_t WingBack = 0;
  std::int8_t RightSide = 0;
  std::int8_t LeftSide = 0;
  std::int8_t Central = 0;
  std::int8_t FreeRole = 0;
  // Attributes, in record order (offsets 27 to 68).
  std::int8_t Acceleration = 0;
  std::int8_t Aggression = 0;
  std::int8_t Agility = 0;
  std::int8_t Anticipation = 0;
  std::int8_t Balance = 0;
  std::int8_t Bravery = 0;
  std::int8_t Consistency = 0;
  std::int8_t Corners = 0;
  std::int8_t Crossing = 0;
  std::int8_t Decisions = 0;
  std::int8_t Dirtiness = 0;
  std::int8_t Dribbling = 0;
  std::int8_t Finishing = 0;
  std::int8_t Flair = 0;
  std::int8_t FreeKicks = 0;
  std::int8_t Handling = 0;
  std::int8_t Heading = 0;
  std::int8_t ImportantMatches = 0;
  std::int8_t InjuryProneness = 0;
  std::int8_t Jumping = 0;
  std::int8_t Leadership = 0;
  std::int8_t LeftFoot = 0;
  std::int8_t LongShots = 0;
  std::int8_t Marking = 0;
  std::int8_t Movement = 0;
  std::int8_t NaturalFitness = 0;
  std::int8_t OneOnOnes = 0;
  std::int8_t PlayerPace = 0;
  std::int8_t Passing = 0;
  std::int8_t Penalties = 0;
  std::int8_t Positioning = 0;
  std::int8_t Reflexes = 0;
  std::int8_t RightFoot = 0;
  std::int8_t Stamina = 0;
  std::int8_t Strength = 0;
  std::int8_t Tackling = 0;
  std::int8_t Teamwork = 0;
  std::int8_t Technique = 0;
  std::int8_t ThrowIns = 0;
  std::int8_t Versatility = 0;
  std::int8_t Vision = 0;
  std::int8_t WorkRate = 0;
  std::uint8_t Morale = 0;
};

// Fields in record order, but for the two international counts, which sit
// beside ID so that the record has no padding.
struct TStaffRecord {
  std::int32_t ID = 0;
  std::uint8_t InternationalApps = 0;
  std::uint8_t InternationalGoals = 0;
  const TNameRecord *FirstName = nullptr;
  const TNameRecord *SecondName = nullptr;
  const TNameRecord *CommonName = nullptr;
  TGameDate DateOfBirth;
  const TNationRecord *Nation = nullptr;
  const TNationRecord *SecondNation = nullptr;
  const TNationRecord *NationLink = nullptr;
  const TClubRecord *Club = nullptr;
  TGameDate ContractExpiry;
  std::int32_t Wage = 0;
  std::int32_t Value = 0;
  std::uint8_t Adaptability = 0;
  std::uint8_t Ambition = 0;
  std::uint8_t Determination = 0;
  std::uint8_t Loyality = 0;
  std::uint8_t Pressure = 0;
  std::uint8_t Professionalism = 0;
  std::uint8_t Sportsmanship = 0;
  std::uint8_t Temperament = 0;
  const TPlayerRecord *Player = nullptr;
  const TNonPlayerRecord *NonPlayer = nullptr;
  // Set by the contract stage of the loader. While on loan, LoanContract is
  // the contract with Club and Contract the one with the lending club.
  const TContractRecord *Contract = nullptr;
  const TContractRecord *LoanContract = nullptr;
};

// Fields in record order, but for the two status bytes, which sit before the
// last link so that the record has no padding at its end.
struct TContractRecord {
  std::int32_t Staff = 0; // plain index into the staff container
  const TClubRecord *Club = nullptr;
  std::int32_t WeeklyWage = 0;
  std::int32_t GoalBonus = 0; // -1: no such bonus
  std::int32_t AssistBonus = 0;
  std::int32_t CleanSheetBonus = 0;
  // Release clauses: 0 none, anything else present (2 also "active").
  std::uint8_t NonPromotionRelease = 0;
  std::uint8_t MinimumFeeRelease = 0;
  std::uint8_t NonPlayingRelease = 0;
  std::uint8_t RelegationRelease = 0;
  std::uint8_t ManagerJobRelease = 0;
  std::int32_t ReleaseFee = 0;
  TGameDate StartDate;
  TGameDate EndDate;
  std::uint8_t ContractType = 0;
  std::uint8_t LeavingOnBosman = 0;
  std::uint8_t TransferStatus = 0;
  std::uint8_t SquadStatus = 0;
  const TClubRecord *TransferArrangedClub = nullptr;
};

// The position threshold shared by the texts, the ratings and the search.
constexpr int PlaysPosition = 15;
inline bool Plays(std::int8_t rating) {
  return rating >= PlaysPosition;
}

} // namespace talvoran
