#include "details_grid.h"

#include <array>
#include <optional>

#include "details_cell_values.h"

namespace talvoran {

namespace {

using TNumberGetter = std::optional<int> (*)(const TStaffRecord &);
using TRatingField = double TPlayerRecord::*;

template <auto Field> std::optional<int> FromPlayer(const TStaffRecord &person) {
  if (person.Player == nullptr)
    return std::nullopt;
  return static_cast<int>(person.Player->*Field);
}

template <auto Field> std::optional<int> FromPerson(const TStaffRecord &person) {
  return static_cast<int>(person.*Field);
}

struct TGridEntry {
  TDetailsGridCell Cell;
  TNumberGetter Number = nullptr;
  TRatingField Rating = nullptr;
};

constexpr int ValueLeft(int column) {
  return 128 + 152 * (column - 1);
}

constexpr TGridEntry Attribute(TDetailsPage page, int column, int row, std::string_view caption,
                               std::string_view captionLabel, std::string_view valueLabel,
                               TNumberGetter number, int left = 0, int width = 15) {
  return {{page, column, row, TDetailsCellKind::Attribute, caption, captionLabel, valueLabel,
           left != 0 ? left : ValueLeft(column), width, TDetailsValueAlignment::Center},
          number,
          nullptr};
}

constexpr TGridEntry Rating(int row, std::string_view caption, std::string_view captionLabel,
                            std::string_view valueLabel, TRatingField field) {
  return {{TDetailsPage::Hidden, 3, row, TDetailsCellKind::ScoutRating, caption, captionLabel,
           valueLabel, 407, 48, TDetailsValueAlignment::Right},
          nullptr,
          field};
}

constexpr auto P = TDetailsPage::Profile;
constexpr auto H = TDetailsPage::Hidden;
using R = TPlayerRecord;
using S = TStaffRecord;

// Ability and potential ability have three digits, reputations five: their
// value labels are wider and start further left.
constexpr int AbilityLeft = 277, AbilityWidth = 21;
constexpr int ReputationLeft = 270, ReputationWidth = 35;

constexpr std::array Entries = {
    // Profile, column 1
    Attribute(P, 1, 1, "Acceleration:", "FlblAccelerationLabel", "FlblAcceleration",
              FromPlayer<&R::Acceleration>),
    Attribute(P, 1, 2, "Aggression:", "FlblAggressionLabel", "FlblAggression",
              FromPlayer<&R::Aggression>),
    Attribute(P, 1, 3, "Agility:", "FlblAgilityLabel", "FlblAgility", FromPlayer<&R::Agility>),
    Attribute(P, 1, 4, "Anticipation:", "FlblAnticipationLabel", "FlblAnticipation",
              FromPlayer<&R::Anticipation>),
    Attribute(P, 1, 5, "Balance:", "FlblBalanceLabel", "FlblBalance", FromPlayer<&R::Balance>),
    Attribute(P, 1, 6, "Bravery:", "FlblBraveryLabel", "FlblBravery", FromPlayer<&R::Bravery>),
    Attribute(P, 1, 7, "Creativity:", "FlblCreativityLabel", "FlblCreativity",
              FromPlayer<&R::Vision>),
    Attribute(P, 1, 8, "Crossing:", "FlblCrossingLabel", "FlblCrossing", FromPlayer<&R::Crossing>),
    Attribute(P, 1, 9, "Decisions:", "FlblDecisionsLabel", "FlblDecisions",
              FromPlayer<&R::Decisions>),
    Attribute(P, 1, 10, "Determination:", "FlblDeterminationLabel", "FlblDetermination",
              FromPerson<&S::Determination>),
    Attribute(P, 1, 11, "Dribbling:", "FlblDribblingLabel", "FlblDribbling",
              FromPlayer<&R::Dribbling>),
    Attribute(P, 1, 12, "Finishing:", "FlblFinishingLabel", "FlblFinishing",
              FromPlayer<&R::Finishing>),
    // Profile, column 2
    Attribute(P, 2, 1, "Flair:", "FlblFlairLabel", "FlblFlair", FromPlayer<&R::Flair>),
    Attribute(P, 2, 2, "Handling:", "FlblHandlingLabel", "FlblHandling", FromPlayer<&R::Handling>),
    Attribute(P, 2, 3, "Heading:", "FlblHeadingLabel", "FlblHeading", FromPlayer<&R::Heading>),
    Attribute(P, 2, 4, "Influence:", "FlblInfluenceLabel", "FlblInfluence",
              FromPlayer<&R::Leadership>),
    Attribute(P, 2, 5, "Jumping:", "FlblJumpingLabel", "FlblJumping", FromPlayer<&R::Jumping>),
    Attribute(P, 2, 6, "Long Shots:", "FlblLongShotsLabel", "FlblLongShots",
              FromPlayer<&R::LongShots>),
    Attribute(P, 2, 7, "Marking:", "FlblMarkingLabel", "FlblMarking", FromPlayer<&R::Marking>),
    Attribute(P, 2, 8, "Off The Ball:", "FlblOffTheBallLabel", "FlblOffTheBall",
              FromPlayer<&R::Movement>),
    Attribute(P, 2, 9, "Pace:", "FlblPaceLabel", "FlblPace", FromPlayer<&R::PlayerPace>),
    Attribute(P, 2, 10, "Passing:", "FlblPassingLabel", "FlblPassing", FromPlayer<&R::Passing>),
    Attribute(P, 2, 11, "Positioning:", "FlblPositioningLabel", "FlblPositioning",
              FromPlayer<&R::Positioning>),
    Attribute(P, 2, 12, "Reflexes:", "FlblReflexesLabel", "FlblReflexes", FromPlayer<&R::Reflexes>),
    // Profile, column 3 (rows 8 and 11 are empty)
    Attribute(P, 3, 1, "Set Pieces:", "FlblSetPiecesLabel", "FlblSetPieces",
              FromPlayer<&R::FreeKicks>),
    Attribute(P, 3, 2, "Stamina:", "FlblStaminaLabel", "FlblStamina", FromPlayer<&R::Stamina>),
    Attribute(P, 3, 3, "Strength:", "FlblStrengthLabel", "FlblStrength", FromPlayer<&R::Strength>),
    Attribute(P, 3, 4, "Tackling:", "FlblTacklingLabel", "FlblTackling", FromPlayer<&R::Tackling>),
    Attribute(P, 3, 5, "Teamwork:", "FlblTeamworkLabel", "FlblTeamwork", FromPlayer<&R::Teamwork>),
    Attribute(P, 3, 6, "Technique:", "FlblTechniqueLabel", "FlblTechnique",
              FromPlayer<&R::Technique>),
    Attribute(P, 3, 7, "Work Rate:", "FlblWorkRateLabel", "FlblWorkRate", FromPlayer<&R::WorkRate>),
    Attribute(P, 3, 9, "Left Foot:", "FlblLeftFootLabel", "FlblLeftFoot", FromPlayer<&R::LeftFoot>),
    Attribute(P, 3, 10, "Right Foot:", "FlblRightFootLabel", "FlblRightFoot",
              FromPlayer<&R::RightFoot>),
    Attribute(P, 3, 12, "Morale:", "FlblMoraleLabel", "FlblMorale", FromPlayer<&R::Morale>),
    // Hidden, column 1
    Attribute(H, 1, 1, "Adaptability:", "FlblAdaptabilityLabel", "FlblAdaptability",
              FromPerson<&S::Adaptability>),
    Attribute(H, 1, 2, "Ambition:", "FlblAmbitionLabel", "FlblAmbition", FromPerson<&S::Ambition>),
    Attribute(H, 1, 3, "Consistency:", "FlblConsistencyLabel", "FlblConsistency",
              FromPlayer<&R::Consistency>),
    Attribute(H, 1, 4, "Corners:", "FlblCornersLabel", "FlblCorners", FromPlayer<&R::Corners>),
    Attribute(H, 1, 5, "Dirtiness:", "FlblDirtinessLabel", "FlblDirtiness",
              FromPlayer<&R::Dirtiness>),
    Attribute(H, 1, 6, "Important Matches:", "FlblImportantMatchesLabel", "FlblImportantMatches",
              FromPlayer<&R::ImportantMatches>),
    Attribute(H, 1, 7, "Injury Proneness:", "FlblInjuryPronenessLabel", "FlblInjuryProneness",
              FromPlayer<&R::InjuryProneness>),
    Attribute(H, 1, 8, "Loyality:", "FlblLoyalityLabel", "FlblLoyality", FromPerson<&S::Loyality>),
    Attribute(H, 1, 9, "Natural Fitness:", "FlblNaturalFitnessLabel", "FlblNaturalFitness",
              FromPlayer<&R::NaturalFitness>),
    Attribute(H, 1, 10, "One On Ones:", "FlblOneOnOnesLabel", "FlblOneOnOnes",
              FromPlayer<&R::OneOnOnes>),
    Attribute(H, 1, 11, "Penalties:", "FlblPenaltiesLabel", "FlblPenalties",
              FromPlayer<&R::Penalties>),
    Attribute(H, 1, 12, "Pressure:", "FlblPressureLabel", "FlblPressure", FromPerson<&S::Pressure>),
    // Hidden, column 2 (rows 6 and 9 are empty)
    Attribute(H, 2, 1, "Professionalism:", "FlblProfessionalismLabel", "FlblProfessionalism",
              FromPerson<&S::Professionalism>),
    Attribute(H, 2, 2, "Sportsmanship:", "FlblSportsmanshipLabel", "FlblSportsmanship",
              FromPerson<&S::Sportsmanship>),
    Attribute(H, 2, 3, "Temperament:", "FlblTemperamentLabel", "FlblTemperament",
              FromPerson<&S::Temperament>),
    Attribute(H, 2, 4, "Throw Ins:", "FlblThrowInsLabel", "FlblThrowIns", FromPlayer<&R::ThrowIns>),
    Attribute(H, 2, 5, "Versatility:", "FlblVersatilityLabel", "FlblVersatility",
              FromPlayer<&R::Versatility>),
    Attribute(H, 2, 7, "Ability:", "FlblAbilityLabel", "FlblAbility",
              FromPlayer<&R::CurrentAbility>, AbilityLeft, AbilityWidth),
    Attribute(H, 2, 8, "Potential Ability:", "FlblPotentialAbilityLabel", "FlblPotentialAbility",
              FromPlayer<&R::PotentialAbility>, AbilityLeft, AbilityWidth),
    Attribute(H, 2, 10, "Home Reputation:", "FlblHomeReputationLabel", "FlblHomeReputation",
              FromPlayer<&R::HomeReputation>, ReputationLeft, ReputationWidth),
    Attribute(H, 2, 11, "Current Reputation:", "FlblCurrentReputationLabel",
              "FlblCurrentReputation", FromPlayer<&R::CurrentReputation>, ReputationLeft,
              ReputationWidth),
    Attribute(H, 2, 12, "World Reputation:", "FlblWorldReputationLabel", "FlblWorldReputation",
              FromPlayer<&R::WorldReputation>, ReputationLeft, ReputationWidth),
    // Hidden, column 3: the heading and the seven class ratings
    TGridEntry{{H, 3, 1, TDetailsCellKind::Heading, "Scout Ratings:", "FlblScoutRatingsLabel", "",
                DetailsCaptionLeft(3), 0, TDetailsValueAlignment::Right}},
    Rating(2, "Goalkeeper:", "FlblGoalkeeperScoutRatingLabel", "FlblScoutRatingGoalkeeper",
           &R::ScoutRatingGoalkeeper),
    Rating(3, "Defender:", "FlblDefenderScoutRatingLabel", "FlblScoutRatingDefender",
           &R::ScoutRatingDefender),
    Rating(4, "Defensive Midfielder:", "FlblDefensiveMidfielderScoutRatingLabel",
           "FlblScoutRatingDefensiveMidfielder", &R::ScoutRatingDefensiveMidfielder),
    Rating(5, "Midfielder:", "FlblMidfielderScoutRatingLabel", "FlblScoutRatingMidfielder",
           &R::ScoutRatingMidfielder),
    Rating(6, "Attacking Midfielder:", "FlblAttackingMidfielderScoutRatingLabel",
           "FlblScoutRatingAttackingMidfielder", &R::ScoutRatingAttackingMidfielder),
    Rating(7, "Wing:", "FlblWingScoutRatingLabel", "FlblScoutRatingWing", &R::ScoutRatingWing),
    Rating(8, "Attacker:", "FlblAttackerScoutRatingLabel", "FlblScoutRatingAttacker",
           &R::ScoutRatingAttacker),
};

constexpr std::array<TDetailsGridCell, Entries.size()> Cells = [] {
  std::array<TDetailsGridCell, Entries.size()> cells{};
  for (std::size_t i = 0; i < Entries.size(); ++i)
    cells[i] = Entries[i].Cell;
  return cells;
}();

} // namespace

std::span<const TDetailsGridCell> DetailsGrid() {
  return Cells;
}

std::string DetailsCellText(std::size_t index, const TStaffRecord &person,
                            const TNumberFormat &format) {
  const TGridEntry &entry = Entries.at(index);
  if (entry.Number != nullptr) {
    const std::optional<int> value = entry.Number(person);
    return value ? std::to_string(*value) : std::string();
  }
  if (entry.Rating != nullptr && person.Player != nullptr)
    return FormatRating(person.Player->*entry.Rating, format) + " %";
  return {};
}

} // namespace talvoran
