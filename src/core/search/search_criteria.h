// TSearchCriteria: a snapshot of every value the player search reads from the
// search dialog, one field per control value, named after the control. A
// default-constructed value holds the dialog's defaults, with which no
// criterion is active (a search then lists every person with playing data).
//
// Next to it, once for the dialog, the command-line tool and the engine: the
// spin edit ranges, the fixed combo item texts and the tables of the twelve
// position and the 48 attribute criteria, in the order the search runs them.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "data/records.h"

namespace talvoran {

// The values a spin edit accepts (both ends included).
struct TValueRange {
  std::int32_t Lowest;
  std::int32_t Highest;
};

// Age, release fee, value and wage take any whole number.
inline constexpr TValueRange UnlimitedRange{std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max()};
inline constexpr TValueRange AbilityRange{0, 200}; // ability and potential ability
inline constexpr TValueRange ScoutRatingRange{0, 100};
inline constexpr TValueRange ReputationRange{0, 10000}; // home, current, world, club
inline constexpr TValueRange AttributeRange{0, 20};

// A combo box without a selected item.
inline constexpr int NoSelection = -1;

// The fixed items of the contract page's combo boxes; a criterion holds the
// index of the selected item.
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

struct TSearchCriteria {
  // General page. Name is the single-byte (windows-1252) text exactly as
  // typed; empty means no name criterion.
  std::string Name;
  std::int32_t MinAge = 0; // 0 and 0: no age criterion
  std::int32_t MaxAge = 0;
  // The nation, base nation and division combos: the selected index and the
  // record attached to the selected item (null while nothing is selected).
  int NationIndex = NoSelection;
  const TNationRecord *Nation = nullptr;
  bool EUNational = false;
  int BasedIndex = NoSelection;
  const TNationRecord *Based = nullptr;
  int DivisionIndex = NoSelection;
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

  // Attribute pages, in the order of AttributeCriteria.
  std::int32_t MinAcceleration = AttributeRange.Lowest;
  std::int32_t MaxAcceleration = AttributeRange.Highest;
  std::int32_t MinAdaptability = AttributeRange.Lowest;
  std::int32_t MaxAdaptability = AttributeRange.Highest;
  std::int32_t MinAggression = AttributeRange.Lowest;
  std::int32_t MaxAggression = AttributeRange.Highest;
  std::int32_t MinAgility = AttributeRange.Lowest;
  std::int32_t MaxAgility = AttributeRange.Highest;
  std::int32_t MinAmbition = AttributeRange.Lowest;
  std::int32_t MaxAmbition = AttributeRange.Highest;
  std::int32_t MinAnticipation = AttributeRange.Lowest;
  std::int32_t MaxAnticipation = AttributeRange.Highest;
  std::int32_t MinBalance = AttributeRange.Lowest;
  std::int32_t MaxBalance = AttributeRange.Highest;
  std::int32_t MinBravery = AttributeRange.Lowest;
  std::int32_t MaxBravery = AttributeRange.Highest;
  std::int32_t MinConsistency = AttributeRange.Lowest;
  std::int32_t MaxConsistency = AttributeRange.Highest;
  std::int32_t MinCorners = AttributeRange.Lowest;
  std::int32_t MaxCorners = AttributeRange.Highest;
  std::int32_t MinVision = AttributeRange.Lowest;
  std::int32_t MaxVision = AttributeRange.Highest;
  std::int32_t MinCrossing = AttributeRange.Lowest;
  std::int32_t MaxCrossing = AttributeRange.Highest;
  std::int32_t MinDecisions = AttributeRange.Lowest;
  std::int32_t MaxDecisions = AttributeRange.Highest;
  std::int32_t MinDetermination = AttributeRange.Lowest;
  std::int32_t MaxDetermination = AttributeRange.Highest;
  std::int32_t MinDirtiness = AttributeRange.Lowest;
  std::int32_t MaxDirtiness = AttributeRange.Highest;
  std::int32_t MinDribbling = AttributeRange.Lowest;
  std::int32_t MaxDribbling = AttributeRange.Highest;
  std::int32_t MinFinishing = AttributeRange.Lowest;
  std::int32_t MaxFinishing = AttributeRange.Highest;
  std::int32_t MinFlair = AttributeRange.Lowest;
  std::int32_t MaxFlair = AttributeRange.Highest;
  std::int32_t MinHandling = AttributeRange.Lowest;
  std::int32_t MaxHandling = AttributeRange.Highest;
  std::int32_t MinHeading = AttributeRange.Lowest;
  std::int32_t MaxHeading = AttributeRange.Highest;
  std::int32_t MinLeadership = AttributeRange.Lowest;
  std::int32_t MaxLeadership = AttributeRange.Highest;
  std::int32_t MinImportantMatches = AttributeRange.Lowest;
  std::int32_t MaxImportantMatches = AttributeRange.Highest;
  std::int32_t MinInjuryProneness = AttributeRange.Lowest;
  std::int32_t MaxInjuryProneness = AttributeRange.Highest;
  std::int32_t MinJumping = AttributeRange.Lowest;
  std::int32_t MaxJumping = AttributeRange.Highest;
  std::int32_t MinLongShots = AttributeRange.Lowest;
  std::int32_t MaxLongShots = AttributeRange.Highest;
  std::int32_t MinLoyality = AttributeRange.Lowest;
  std::int32_t MaxLoyality = AttributeRange.Highest;
  std::int32_t MinMarking = AttributeRange.Lowest;
  std::int32_t MaxMarking = AttributeRange.Highest;
  std::int32_t MinNaturalFitness = AttributeRange.Lowest;
  std::int32_t MaxNaturalFitness = AttributeRange.Highest;
  std::int32_t MinMovement = AttributeRange.Lowest;
  std::int32_t MaxMovement = AttributeRange.Highest;
  std::int32_t MinOneOnOnes = AttributeRange.Lowest;
  std::int32_t MaxOneOnOnes = AttributeRange.Highest;
  std::int32_t MinPlayerPace = AttributeRange.Lowest;
  std::int32_t MaxPlayerPace = AttributeRange.Highest;
  std::int32_t MinPassing = AttributeRange.Lowest;
  std::int32_t MaxPassing = AttributeRange.Highest;
  std::int32_t MinPenalties = AttributeRange.Lowest;
  std::int32_t MaxPenalties = AttributeRange.Highest;
  std::int32_t MinPositioning = AttributeRange.Lowest;
  std::int32_t MaxPositioning = AttributeRange.Highest;
  std::int32_t MinPressure = AttributeRange.Lowest;
  std::int32_t MaxPressure = AttributeRange.Highest;
  std::int32_t MinProfessionalism = AttributeRange.Lowest;
  std::int32_t MaxProfessionalism = AttributeRange.Highest;
  std::int32_t MinReflexes = AttributeRange.Lowest;
  std::int32_t MaxReflexes = AttributeRange.Highest;
  std::int32_t MinFreeKicks = AttributeRange.Lowest;
  std::int32_t MaxFreeKicks = AttributeRange.Highest;
  std::int32_t MinSportsmanship = AttributeRange.Lowest;
  std::int32_t MaxSportsmanship = AttributeRange.Highest;
  std::int32_t MinStamina = AttributeRange.Lowest;
  std::int32_t MaxStamina = AttributeRange.Highest;
  std::int32_t MinStrength = AttributeRange.Lowest;
  std::int32_t MaxStrength = AttributeRange.Highest;
  std::int32_t MinTackling = AttributeRange.Lowest;
  std::int32_t MaxTackling = AttributeRange.Highest;
  std::int32_t MinTeamwork = AttributeRange.Lowest;
  std::int32_t MaxTeamwork = AttributeRange.Highest;
  std::int32_t MinTechnique = AttributeRange.Lowest;
  std::int32_t MaxTechnique = AttributeRange.Highest;
  std::int32_t MinTemperament = AttributeRange.Lowest;
  std::int32_t MaxTemperament = AttributeRange.Highest;
  std::int32_t MinThrowIns = AttributeRange.Lowest;
  std::int32_t MaxThrowIns = AttributeRange.Highest;
  std::int32_t MinVersatility = AttributeRange.Lowest;
  std::int32_t MaxVersatility = AttributeRange.Highest;
  std::int32_t MinWorkRate = AttributeRange.Lowest;
  std::int32_t MaxWorkRate = AttributeRange.Highest;

  bool operator==(const TSearchCriteria &) const = default;
};

// One position check box: its field name, caption, the status text of its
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

// One attribute row of the attribute pages: its field name (also the name of
// the record field and of the spin edits FspeMin<FieldName>, FspeMax<FieldName>),
// its caption, the status text of its search stage, its two criteria and the
// attribute it tests, a field of the player record (signed) or, for the eight
// mental attributes, of the staff record (unsigned).
struct TAttributeCriterion {
  std::string_view FieldName;
  std::string_view Caption;
  std::string_view StatusText;
  std::int32_t TSearchCriteria::*Min;
  std::int32_t TSearchCriteria::*Max;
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
inline constexpr std::array<TAttributeCriterion, 48> AttributeCriteria{{
    {"Acceleration", "Acceleration:", "Checking Acceleration", &TSearchCriteria::MinAcceleration,
     &TSearchCriteria::MaxAcceleration, &TPlayerRecord::Acceleration, nullptr},
    {"Adaptability", "Adaptability:", "Checking Adaptability", &TSearchCriteria::MinAdaptability,
     &TSearchCriteria::MaxAdaptability, nullptr, &TStaffRecord::Adaptability},
    {"Aggression", "Aggression:", "Checking Aggression", &TSearchCriteria::MinAggression,
     &TSearchCriteria::MaxAggression, &TPlayerRecord::Aggression, nullptr},
    {"Agility", "Agility:", "Checking Agility", &TSearchCriteria::MinAgility,
     &TSearchCriteria::MaxAgility, &TPlayerRecord::Agility, nullptr},
    {"Ambition", "Ambition:", "Checking Ambition", &TSearchCriteria::MinAmbition,
     &TSearchCriteria::MaxAmbition, nullptr, &TStaffRecord::Ambition},
    {"Anticipation", "Anticipation:", "Checking Anticipation", &TSearchCriteria::MinAnticipation,
     &TSearchCriteria::MaxAnticipation, &TPlayerRecord::Anticipation, nullptr},
    {"Balance", "Balance:", "Checking Balance", &TSearchCriteria::MinBalance,
     &TSearchCriteria::MaxBalance, &TPlayerRecord::Balance, nullptr},
    {"Bravery", "Bravery:", "Checking Bravery", &TSearchCriteria::MinBravery,
     &TSearchCriteria::MaxBravery, &TPlayerRecord::Bravery, nullptr},
    {"Consistency", "Consistency:", "Checking Consistency", &TSearchCriteria::MinConsistency,
     &TSearchCriteria::MaxConsistency, &TPlayerRecord::Consistency, nullptr},
    {"Corners", "Corners:", "Checking Corners", &TSearchCriteria::MinCorners,
     &TSearchCriteria::MaxCorners, &TPlayerRecord::Corners, nullptr},
    {"Vision", "Creativity:", "Checking Vision", &TSearchCriteria::MinVision,
     &TSearchCriteria::MaxVision, &TPlayerRecord::Vision, nullptr},
    {"Crossing", "Crossing:", "Checking Crossing", &TSearchCriteria::MinCrossing,
     &TSearchCriteria::MaxCrossing, &TPlayerRecord::Crossing, nullptr},
    {"Decisions", "Decisions:", "Checking Decisions", &TSearchCriteria::MinDecisions,
     &TSearchCriteria::MaxDecisions, &TPlayerRecord::Decisions, nullptr},
    {"Determination", "Determination:", "Checking Determination",
     &TSearchCriteria::MinDetermination, &TSearchCriteria::MaxDetermination, nullptr,
     &TStaffRecord::Determination},
    {"Dirtiness", "Dirtiness:", "Checking Dirtiness", &TSearchCriteria::MinDirtiness,
     &TSearchCriteria::MaxDirtiness, &TPlayerRecord::Dirtiness, nullptr},
    {"Dribbling", "Dribbling:", "Checking Dribbling", &TSearchCriteria::MinDribbling,
     &TSearchCriteria::MaxDribbling, &TPlayerRecord::Dribbling, nullptr},
    {"Finishing", "Finishing:", "Checking Finishing", &TSearchCriteria::MinFinishing,
     &TSearchCriteria::MaxFinishing, &TPlayerRecord::Finishing, nullptr},
    {"Flair", "Flair:", "Checking Flair", &TSearchCriteria::MinFlair, &TSearchCriteria::MaxFlair,
     &TPlayerRecord::Flair, nullptr},
    {"Handling", "Handling:", "Checking Handling", &TSearchCriteria::MinHandling,
     &TSearchCriteria::MaxHandling, &TPlayerRecord::Handling, nullptr},
    {"Heading", "Heading:", "Checking Heading", &TSearchCriteria::MinHeading,
     &TSearchCriteria::MaxHeading, &TPlayerRecord::Heading, nullptr},
    {"Leadership", "Influence:", "Checking Leadership", &TSearchCriteria::MinLeadership,
     &TSearchCriteria::MaxLeadership, &TPlayerRecord::Leadership, nullptr},
    {"ImportantMatches", "Important Matches:", "Checking ImportantMatches",
     &TSearchCriteria::MinImportantMatches, &TSearchCriteria::MaxImportantMatches,
     &TPlayerRecord::ImportantMatches, nullptr},
    {"InjuryProneness", "Injury Proneness:", "Checking InjuryProneness",
     &TSearchCriteria::MinInjuryProneness, &TSearchCriteria::MaxInjuryProneness,
     &TPlayerRecord::InjuryProneness, nullptr},
    {"Jumping", "Jumping:", "Checking Jumping", &TSearchCriteria::MinJumping,
     &TSearchCriteria::MaxJumping, &TPlayerRecord::Jumping, nullptr},
    {"LongShots", "Long Shots:", "Checking LongShots", &TSearchCriteria::MinLongShots,
     &TSearchCriteria::MaxLongShots, &TPlayerRecord::LongShots, nullptr},
    {"Loyality", "Loyality:", "Checking Loyality", &TSearchCriteria::MinLoyality,
     &TSearchCriteria::MaxLoyality, nullptr, &TStaffRecord::Loyality},
    {"Marking", "Marking:", "Checking Marking", &TSearchCriteria::MinMarking,
     &TSearchCriteria::MaxMarking, &TPlayerRecord::Marking, nullptr},
    {"NaturalFitness", "Natural Fitness:", "Checking NaturalFitness",
     &TSearchCriteria::MinNaturalFitness, &TSearchCriteria::MaxNaturalFitness,
     &TPlayerRecord::NaturalFitness, nullptr},
    {"Movement", "Off The Ball:", "Checking Movement", &TSearchCriteria::MinMovement,
     &TSearchCriteria::MaxMovement, &TPlayerRecord::Movement, nullptr},
    {"OneOnOnes", "One On Ones:", "Checking OneOnOnes", &TSearchCriteria::MinOneOnOnes,
     &TSearchCriteria::MaxOneOnOnes, &TPlayerRecord::OneOnOnes, nullptr},
    {"PlayerPace", "Pace:", "Checking PlayerPace", &TSearchCriteria::MinPlayerPace,
     &TSearchCriteria::MaxPlayerPace, &TPlayerRecord::PlayerPace, nullptr},
    {"Passing", "Passing:", "Checking Passing", &TSearchCriteria::MinPassing,
     &TSearchCriteria::MaxPassing, &TPlayerRecord::Passing, nullptr},
    {"Penalties", "Penalties:", "Checking Penalties", &TSearchCriteria::MinPenalties,
     &TSearchCriteria::MaxPenalties, &TPlayerRecord::Penalties, nullptr},
    {"Positioning", "Positioning:", "Checking Positioning", &TSearchCriteria::MinPositioning,
     &TSearchCriteria::MaxPositioning, &TPlayerRecord::Positioning, nullptr},
    {"Pressure", "Pressure:", "Checking Pressure", &TSearchCriteria::MinPressure,
     &TSearchCriteria::MaxPressure, nullptr, &TStaffRecord::Pressure},
    {"Professionalism", "Professionalism:", "Checking Professionalism",
     &TSearchCriteria::MinProfessionalism, &TSearchCriteria::MaxProfessionalism, nullptr,
     &TStaffRecord::Professionalism},
    {"Reflexes", "Reflexes:", "Checking Reflexes", &TSearchCriteria::MinReflexes,
     &TSearchCriteria::MaxReflexes, &TPlayerRecord::Reflexes, nullptr},
    {"FreeKicks", "Set Pieces:", "Checking FreeKicks", &TSearchCriteria::MinFreeKicks,
     &TSearchCriteria::MaxFreeKicks, &TPlayerRecord::FreeKicks, nullptr},
    {"Sportsmanship", "Sportsmanship:", "Checking Sportsmanship",
     &TSearchCriteria::MinSportsmanship, &TSearchCriteria::MaxSportsmanship, nullptr,
     &TStaffRecord::Sportsmanship},
    {"Stamina", "Stamina:", "Checking Stamina", &TSearchCriteria::MinStamina,
     &TSearchCriteria::MaxStamina, &TPlayerRecord::Stamina, nullptr},
    {"Strength", "Strength:", "Checking Strength", &TSearchCriteria::MinStrength,
     &TSearchCriteria::MaxStrength, &TPlayerRecord::Strength, nullptr},
    {"Tackling", "Tackling:", "Checking Tackling", &TSearchCriteria::MinTackling,
     &TSearchCriteria::MaxTackling, &TPlayerRecord::Tackling, nullptr},
    {"Teamwork", "Teamwork:", "Checking Teamwork", &TSearchCriteria::MinTeamwork,
     &TSearchCriteria::MaxTeamwork, &TPlayerRecord::Teamwork, nullptr},
    {"Technique", "Technique:", "Checking Technique", &TSearchCriteria::MinTechnique,
     &TSearchCriteria::MaxTechnique, &TPlayerRecord::Technique, nullptr},
    {"Temperament", "Temperament:", "Checking Temperament", &TSearchCriteria::MinTemperament,
     &TSearchCriteria::MaxTemperament, nullptr, &TStaffRecord::Temperament},
    {"ThrowIns", "Throw Ins:", "Checking ThrowIns", &TSearchCriteria::MinThrowIns,
     &TSearchCriteria::MaxThrowIns, &TPlayerRecord::ThrowIns, nullptr},
    {"Versatility", "Versatility:", "Checking Versatility", &TSearchCriteria::MinVersatility,
     &TSearchCriteria::MaxVersatility, &TPlayerRecord::Versatility, nullptr},
    {"WorkRate", "Work Rate:", "Checking WorkRate", &TSearchCriteria::MinWorkRate,
     &TSearchCriteria::MaxWorkRate, &TPlayerRecord::WorkRate, nullptr},
}};

} // namespace talvoran
