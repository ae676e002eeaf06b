// TSearchCriteria: every value the player search reads, filled by the search
// dialog or by the command-line tool's flags. A default-constructed value
// holds the defaults, with which no criterion is active (a search then lists
// every person with playing data).
//
// Next to it, once for the dialog, the command-line tool and the engine: the
// ranges each value may take, the texts of the fixed choices, and the tables
// of the twelve position and the 48 attribute criteria, in the order the
// search runs them (TAttribute names an attribute by its place there).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "data/records.h"

namespace talvoran {

// The values a criterion accepts (both ends included).
struct TValueRange {
  std::int32_t Lowest;
  std::int32_t Highest;
};

// Release fee, value and wage take any whole number, as the file may hold.
inline constexpr TValueRange UnlimitedRange{std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max()};
inline constexpr TValueRange AgeRange{0, 255};     // an age is a byte (GetAge)
inline constexpr TValueRange AbilityRange{0, 200}; // ability and potential ability
inline constexpr TValueRange ScoutRatingRange{0, 100};
inline constexpr TValueRange ReputationRange{0, 10000}; // home, current, world, club
inline constexpr TValueRange AttributeRange{0, 20};

// A fixed choice (below) left unchosen.
inline constexpr int NoSelection = -1;

// The fixed choices of the contract criteria; a criterion holds the index of
// the chosen item.
inline constexpr std::array<std::string_view, 4> ContractItems{"Free Transfer", "Expired",
                                                               "Expiring", "Unprotected"};
inline constexpr std::array<std::string_view, 3> TransferStatusItems{
    "Transfer Listed By Club", "Transfer Listed By Request", "Listed For Loan"};
inline constexpr std::array<std::string_view, 9> SquadStatusItems{"Uncertain",
                                                                  "Indispensable To The Club",
                                                                  "Important First Team Player",
                                                                  "Used In A Squad Rotation System",
                                                                  "Backup For The First Team",
                                                                  "Hot Prospect For The Future",
                                                                  "Decent Young Player",
                                                                  "Not Needed By The Club",
                                                                  "On Trial"};
inline constexpr std::array<std::string_view, 8> ContractTypeItems{
    "Part Time Monthly Contract", "Part Time Contract",         "Part Time Trial Contract",
    "Part Time Loan Contract",    "Full Time Monthly Contract", "Full Time Contract",
    "Full Time Trial Contract",   "Full Time Loan Contract"};

// Indices of ContractItems.
enum TContractItem : int { ciFreeTransfer = 0, ciExpired = 1, ciExpiring = 2, ciUnprotected = 3 };

// The 48 attributes a search can bound, in the order the search checks them
// (AttributeCriteria). The names are the record fields they read.
enum class TAttribute : std::uint8_t {
  Acceleration,
  Adaptability,
  Aggression,
  Agility,
  Ambition,
  Anticipation,
  Balance,
  Bravery,
  Consistency,
  Corners,
  Vision,
  Crossing,
  Decisions,
  Determination,
  Dirtiness,
  Dribbling,
  Finishing,
  Flair,
  Handling,
  Heading,
  Leadership,
  ImportantMatches,
  InjuryProneness,
  Jumping,
  LongShots,
  Loyality,
  Marking,
  NaturalFitness,
  Movement,
  OneOnOnes,
  PlayerPace,
  Passing,
  Penalties,
  Positioning,
  Pressure,
  Professionalism,
  Reflexes,
  FreeKicks,
  Sportsmanship,
  Stamina,
  Strength,
  Tackling,
  Teamwork,
  Technique,
  Temperament,
  ThrowIns,
  Versatility,
  WorkRate,
};
inline constexpr std::size_t AttributeCount = 48;

// One attribute's range; the default (0..20) sets no criterion.
struct TAttributeBounds {
  std::int32_t Min = AttributeRange.Lowest;
  std::int32_t Max = AttributeRange.Highest;
  bool operator==(const TAttributeBounds &) const = default;
};

struct TSearchCriteria {
  // General page. Name is the single-byte (windows-1252) text exactly as
  // typed; empty means no name criterion.
  std::string Name;
  std::int32_t MinAge = 0; // 0 and 0: no age criterion
  std::int32_t MaxAge = 0;
  // The chosen nation, base nation and division of the loaded game; null:
  // no such criterion.
  const TNationRecord *Nation = nullptr;
  bool EUNational = false;
  const TNationRecord *Based = nullptr;
  const TDivisionRecord *Division = nullptr;

  bool Goalkeeper = false;
  bool Defender = false;
  bool Midfielder = false;
  bool Attacker = false;
  bool Sweeper = false;
  bool DefensiveMidfielder = false;
  bool AttackingMidfielder = false;
  bool WingBack = false;
  bool FreeRole = false;
  bool LeftSide = false;
  bool Central = false;
  bool RightSide = false;

  std::int32_t AbilityMin = AbilityRange.Lowest;
  std::int32_t AbilityMax = AbilityRange.Highest;
  std::int32_t PotentialAbilityMin = AbilityRange.Lowest;
  std::int32_t PotentialAbilityMax = AbilityRange.Highest;
  std::int32_t ScoutRatingMin = ScoutRatingRange.Lowest;
  std::int32_t ScoutRatingMax = ScoutRatingRange.Highest;
  std::int32_t HomeReputationMin = ReputationRange.Lowest;
  std::int32_t HomeReputationMax = ReputationRange.Highest;
  std::int32_t CurrentReputationMin = ReputationRange.Lowest;
  std::int32_t CurrentReputationMax = ReputationRange.Highest;
  std::int32_t WorldReputationMin = ReputationRange.Lowest;
  std::int32_t WorldReputationMax = ReputationRange.Highest;
  std::int32_t ClubReputationMin = ReputationRange.Lowest;
  std::int32_t ClubReputationMax = ReputationRange.Highest;

  // Contract page. Contract indexes ContractItems.
  int Contract = NoSelection;
  bool Bosman = false;
  bool TransferArranged = false; // the box "Not Transfer Arranged"
  bool NonPromotion = false;
  bool NonPromotionActive = false;
  bool Relegation = false;
  bool RelegationActive = false;
  bool NonPlaying = false;
  bool NonPlayingActive = false;
  bool MinimumFee = false;
  std::int32_t MinReleaseFee = 0;
  std::int32_t MaxReleaseFee = 0;
  int TransferStatus = NoSelection; // indexes TransferStatusItems
  int SquadStatus = NoSelection;    // indexes SquadStatusItems
  int ContractType = NoSelection;   // indexes ContractTypeItems
  std::int32_t MinValue = 0;
  std::int32_t MaxValue = 0;
  std::int32_t MinWage = 0;
  std::int32_t MaxWage = 0;

  // The attribute ranges, indexed by TAttribute.
  std::array<TAttributeBounds, AttributeCount> Attributes{};
  TAttributeBounds &Attribute(TAttribute attribute) {
    return Attributes[static_cast<std::size_t>(attribute)];
  }
  const TAttributeBounds &Attribute(TAttribute attribute) const {
    return Attributes[static_cast<std::size_t>(attribute)];
  }

  bool operator==(const TSearchCriteria &) const = default;
};

// One position criterion: its field name (from which the dialog's check box
// and the command line's flag are named), caption, the status text of its
// search stage, the criterion it sets and the rating it tests.
struct TPositionCriterion {
  std::string_view FieldName;
  std::string_view Caption;
  std::string_view StatusText;
  bool TSearchCriteria::*Checked;
  std::int8_t TPlayerRecord::*Rating;
};

// The twelve positions and sides in the order the search checks them.
inline constexpr std::array<TPositionCriterion, 12> PositionCriteria{{
    {"Goalkeeper", "Goalkeeper", "Checking Goalkeeper", &TSearchCriteria::Goalkeeper,
     &TPlayerRecord::Goalkeeper},
    {"Defender", "Defender", "Checking Defender", &TSearchCriteria::Defender,
     &TPlayerRecord::Defender},
    {"Midfielder", "Midfielder", "Checking Midfielder", &TSearchCriteria::Midfielder,
     &TPlayerRecord::Midfielder},
    {"Attacker", "Attacker", "Checking Attacker", &TSearchCriteria::Attacker,
     &TPlayerRecord::Attacker},
    {"Sweeper", "Sweeper", "Checking Sweeper", &TSearchCriteria::Sweeper, &TPlayerRecord::Sweeper},
    {"DefensiveMidfielder", "Def. Midfielder", "Checking Defensive Midfielder",
     &TSearchCriteria::DefensiveMidfielder, &TPlayerRecord::DefensiveMidfielder},
    {"AttackingMidfielder", "Att. Midfielder", "Checking Attacking Midfielder",
     &TSearchCriteria::AttackingMidfielder, &TPlayerRecord::AttackingMidfielder},
    {"WingBack", "Wing Back", "Checking Wing Back", &TSearchCriteria::WingBack,
     &TPlayerRecord::WingBack},
    {"FreeRole", "Free Role", "Checking Free Role", &TSearchCriteria::FreeRole,
     &TPlayerRecord::FreeRole},
    {"LeftSide", "Left Side", "Checking Left Side", &TSearchCriteria::LeftSide,
     &TPlayerRecord::LeftSide},
    {"Central", "Central", "Checking Central", &TSearchCriteria::Central, &TPlayerRecord::Central},
    {"RightSide", "Right Side", "Checking Right Side", &TSearchCriteria::RightSide,
     &TPlayerRecord::RightSide},
}};

// One attribute criterion: the attribute, its field name (the name of the
// record field, from which the dialog and the command line name their
// controls and flags), its caption, the status text of its search stage and
// the value it tests, a field of the player record (signed) or, for the
// eight mental attributes, of the staff record (unsigned).
struct TAttributeCriterion {
  TAttribute Attribute;
  std::string_view FieldName;
  std::string_view Caption;
  std::string_view StatusText;
  std::int8_t TPlayerRecord::*PlayerField; // null for a staff attribute
  std::uint8_t TStaffRecord::*StaffField;  // null for a player attribute

  // The stored value; a player attribute needs person.Player set.
  std::int32_t ValueOf(const TStaffRecord &person) const {
    return StaffField ? person.*StaffField : (*person.Player).*PlayerField;
  }
};

// The 48 attributes in the order the search checks them, which is also the
// dialog's: rows 0-23 on page "Attributes 1", 24-47 on "Attributes 2"; on each
// page the first twelve rows form the left column, top to bottom.
inline constexpr std::array<TAttributeCriterion, AttributeCount> AttributeCriteria{{
    {TAttribute::Acceleration, "Acceleration", "Acceleration:", "Checking Acceleration",
     &TPlayerRecord::Acceleration, nullptr},
    {TAttribute::Adaptability, "Adaptability", "Adaptability:", "Checking Adaptability", nullptr,
     &TStaffRecord::Adaptability},
    {TAttribute::Aggression, "Aggression", "Aggression:", "Checking Aggression",
     &TPlayerRecord::Aggression, nullptr},
    {TAttribute::Agility, "Agility", "Agility:", "Checking Agility", &TPlayerRecord::Agility,
     nullptr},
    {TAttribute::Ambition, "Ambition", "Ambition:", "Checking Ambition", nullptr,
     &TStaffRecord::Ambition},
    {TAttribute::Anticipation, "Anticipation", "Anticipation:", "Checking Anticipation",
     &TPlayerRecord::Anticipation, nullptr},
    {TAttribute::Balance, "Balance", "Balance:", "Checking Balance", &TPlayerRecord::Balance,
     nullptr},
    {TAttribute::Bravery, "Bravery", "Bravery:", "Checking Bravery", &TPlayerRecord::Bravery,
     nullptr},
    {TAttribute::Consistency, "Consistency", "Consistency:", "Checking Consistency",
     &TPlayerRecord::Consistency, nullptr},
    {TAttribute::Corners, "Corners", "Corners:", "Checking Corners", &TPlayerRecord::Corners,
     nullptr},
    {TAttribute::Vision, "Vision", "Creativity:", "Checking Vision", &TPlayerRecord::Vision,
     nullptr},
    {TAttribute::Crossing, "Crossing", "Crossing:", "Checking Crossing", &TPlayerRecord::Crossing,
     nullptr},
    {TAttribute::Decisions, "Decisions", "Decisions:", "Checking Decisions",
     &TPlayerRecord::Decisions, nullptr},
    {TAttribute::Determination, "Determination", "Determination:", "Checking Determination",
     nullptr, &TStaffRecord::Determination},
    {TAttribute::Dirtiness, "Dirtiness", "Dirtiness:", "Checking Dirtiness",
     &TPlayerRecord::Dirtiness, nullptr},
    {TAttribute::Dribbling, "Dribbling", "Dribbling:", "Checking Dribbling",
     &TPlayerRecord::Dribbling, nullptr},
    {TAttribute::Finishing, "Finishing", "Finishing:", "Checking Finishing",
     &TPlayerRecord::Finishing, nullptr},
    {TAttribute::Flair, "Flair", "Flair:", "Checking Flair", &TPlayerRecord::Flair, nullptr},
    {TAttribute::Handling, "Handling", "Handling:", "Checking Handling", &TPlayerRecord::Handling,
     nullptr},
    {TAttribute::Heading, "Heading", "Heading:", "Checking Heading", &TPlayerRecord::Heading,
     nullptr},
    {TAttribute::Leadership, "Leadership", "Influence:", "Checking Leadership",
     &TPlayerRecord::Leadership, nullptr},
    {TAttribute::ImportantMatches, "ImportantMatches",
     "Important Matches:", "Checking ImportantMatches", &TPlayerRecord::ImportantMatches, nullptr},
    {TAttribute::InjuryProneness, "InjuryProneness",
     "Injury Proneness:", "Checking InjuryProneness", &TPlayerRecord::InjuryProneness, nullptr},
    {TAttribute::Jumping, "Jumping", "Jumping:", "Checking Jumping", &TPlayerRecord::Jumping,
     nullptr},
    {TAttribute::LongShots, "LongShots", "Long Shots:", "Checking LongShots",
     &TPlayerRecord::LongShots, nullptr},
    {TAttribute::Loyality, "Loyality", "Loyality:", "Checking Loyality", nullptr,
     &TStaffRecord::Loyality},
    {TAttribute::Marking, "Marking", "Marking:", "Checking Marking", &TPlayerRecord::Marking,
     nullptr},
    {TAttribute::NaturalFitness, "NaturalFitness", "Natural Fitness:", "Checking NaturalFitness",
     &TPlayerRecord::NaturalFitness, nullptr},
    {TAttribute::Movement, "Movement", "Off The Ball:", "Checking Movement",
     &TPlayerRecord::Movement, nullptr},
    {TAttribute::OneOnOnes, "OneOnOnes", "One On Ones:", "Checking OneOnOnes",
     &TPlayerRecord::OneOnOnes, nullptr},
    {TAttribute::PlayerPace, "PlayerPace", "Pace:", "Checking PlayerPace",
     &TPlayerRecord::PlayerPace, nullptr},
    {TAttribute::Passing, "Passing", "Passing:", "Checking Passing", &TPlayerRecord::Passing,
     nullptr},
    {TAttribute::Penalties, "Penalties", "Penalties:", "Checking Penalties",
     &TPlayerRecord::Penalties, nullptr},
    {TAttribute::Positioning, "Positioning", "Positioning:", "Checking Positioning",
     &TPlayerRecord::Positioning, nullptr},
    {TAttribute::Pressure, "Pressure", "Pressure:", "Checking Pressure", nullptr,
     &TStaffRecord::Pressure},
    {TAttribute::Professionalism, "Professionalism", "Professionalism:", "Checking Professionalism",
     nullptr, &TStaffRecord::Professionalism},
    {TAttribute::Reflexes, "Reflexes", "Reflexes:", "Checking Reflexes", &TPlayerRecord::Reflexes,
     nullptr},
    {TAttribute::FreeKicks, "FreeKicks", "Set Pieces:", "Checking FreeKicks",
     &TPlayerRecord::FreeKicks, nullptr},
    {TAttribute::Sportsmanship, "Sportsmanship", "Sportsmanship:", "Checking Sportsmanship",
     nullptr, &TStaffRecord::Sportsmanship},
    {TAttribute::Stamina, "Stamina", "Stamina:", "Checking Stamina", &TPlayerRecord::Stamina,
     nullptr},
    {TAttribute::Strength, "Strength", "Strength:", "Checking Strength", &TPlayerRecord::Strength,
     nullptr},
    {TAttribute::Tackling, "Tackling", "Tackling:", "Checking Tackling", &TPlayerRecord::Tackling,
     nullptr},
    {TAttribute::Teamwork, "Teamwork", "Teamwork:", "Checking Teamwork", &TPlayerRecord::Teamwork,
     nullptr},
    {TAttribute::Technique, "Technique", "Technique:", "Checking Technique",
     &TPlayerRecord::Technique, nullptr},
    {TAttribute::Temperament, "Temperament", "Temperament:", "Checking Temperament", nullptr,
     &TStaffRecord::Temperament},
    {TAttribute::ThrowIns, "ThrowIns", "Throw Ins:", "Checking ThrowIns", &TPlayerRecord::ThrowIns,
     nullptr},
    {TAttribute::Versatility, "Versatility", "Versatility:", "Checking Versatility",
     &TPlayerRecord::Versatility, nullptr},
    {TAttribute::WorkRate, "WorkRate", "Work Rate:", "Checking WorkRate", &TPlayerRecord::WorkRate,
     nullptr},
}};

// AttributeCriteria[i] is the criterion of TAttribute(i).
static_assert([] {
  for (std::size_t i = 0; i < AttributeCriteria.size(); ++i)
    if (static_cast<std::size_t>(AttributeCriteria[i].Attribute) != i)
      return false;
  return true;
}());

inline const TAttributeCriterion &AttributeCriterion(TAttribute attribute) {
  return AttributeCriteria[static_cast<std::size_t>(attribute)];
}

} // namespace talvoran
