/*
 * Defines the cells of the two attribute pages in one compile-time table and turns a cell into its
 * value text for a person. Each table entry joins a cell's layout with a getter for the number it
 * shows. DetailsGrid hands out only the layouts, in table order, and DetailsCellText takes a
 * position in that list and runs the getter at the same position. The order of the table is thus
 * part of the interface, and static assertions stop the build when it departs from the order of
 * TDetailsField. All data is constant, so the two functions can be called in any order.
 */
#include "details_grid.h"

#include <algorithm>
#include <array>
#include <optional>

#include "details_cell_values.h"

namespace talvoran {

namespace {

using TNumberGetter = std::optional<int> (*)(const TStaffRecord &);

// The member pointer is a template argument, so each instantiation is an ordinary function that
// fits TNumberGetter, whatever the integer type of the field. A person without playing data gives
// no number, which DetailsCellText turns into an empty text.
template <auto Field> std::optional<int> FromPlayer(const TStaffRecord &person) {
  if (person.Player == nullptr)
    return std::nullopt;
  return static_cast<int>(person.Player->*Field);
}

// These fields sit in the person's own record, so there is always a number; the optional only
// keeps the signature shared with FromPlayer.
template <auto Field> std::optional<int> FromPerson(const TStaffRecord &person) {
  return static_cast<int>(person.*Field);
}

struct TGridEntry {
  TDetailsGridCell Cell;
  // Null for the heading and the rating rows, whose text does not come from a single field.
  TNumberGetter Number = nullptr; // an attribute
};

// Columns count from 1 and lie 152 apart: 128, 280 and 432.
constexpr int ValueLeft(int column) {
  return 128 + 152 * (column - 1);
}

// A left of 0 stands for the column's usual place, so a cell cannot be put at 0 itself. Passing
// left without width keeps the usual 15.
constexpr TGridEntry Attribute(TDetailsPage page, int column, int row, std::string_view caption,
                               TDetailsField field, TNumberGetter number, int left = 0,
                               int width = 15) {
  return {{page, column, row, TDetailsCellKind::Attribute, caption, field,
           left != 0 ? left : ValueLeft(column), width, TDetailsValueAlignment::Center},
          number};
}

// Rating row ratingRow (from 0) stands in grid row ratingRow + 2, under the
// heading. Its caption is the built-in class's; the details texts give the
// caption of the profile in use.
constexpr TGridEntry Rating(int ratingRow, std::string_view caption, TDetailsField field) {
  // Rating rows 0 to 6 land in grid rows 2 to 8. The values are right-aligned and end at 407 + 48
  // = 455.
  return {{TDetailsPage::HiddenAttributes, 3, ratingRow + 2, TDetailsCellKind::ScoutRating, caption,
           field, 407, 48, TDetailsValueAlignment::Right, ratingRow},
          nullptr};
}

constexpr auto P = TDetailsPage::Profile;
constexpr auto H = TDetailsPage::HiddenAttributes;
using R = TPlayerRecord;
using S = TStaffRecord;
using F = TDetailsField;

// Ability and potential ability have three digits, reputations five: their
// value labels are wider and start further left.
constexpr int AbilityLeft = 277, AbilityWidth = 21;
// The wider cells keep the centre of column 2: 280 + 15/2, 277 + 21/2 and 270 + 35/2 all give
// 287.5, so the centred numbers stay in one line down the column. Change a left and its width
// together.
constexpr int ReputationLeft = 270, ReputationWidth = 35;

// A new attribute needs its enum value, its name in DetailsFieldNames and its entry here, all at
// the same place in the order. The field follows the caption, not the record: Creativity reads
// Vision, Influence reads Leadership, Off The Ball reads Movement and Set Pieces reads FreeKicks.
constexpr std::array Entries = {
    // Profile, column 1
    Attribute(P, 1, 1, "Acceleration:", F::Acceleration, FromPlayer<&R::Acceleration>),
    Attribute(P, 1, 2, "Aggression:", F::Aggression, FromPlayer<&R::Aggression>),
    Attribute(P, 1, 3, "Agility:", F::Agility, FromPlayer<&R::Agility>),
    Attribute(P, 1, 4, "Anticipation:", F::Anticipation, FromPlayer<&R::Anticipation>),
    Attribute(P, 1, 5, "Balance:", F::Balance, FromPlayer<&R::Balance>),
    Attribute(P, 1, 6, "Bravery:", F::Bravery, FromPlayer<&R::Bravery>),
    Attribute(P, 1, 7, "Creativity:", F::Creativity, FromPlayer<&R::Vision>),
    Attribute(P, 1, 8, "Crossing:", F::Crossing, FromPlayer<&R::Crossing>),
    Attribute(P, 1, 9, "Decisions:", F::Decisions, FromPlayer<&R::Decisions>),
    Attribute(P, 1, 10, "Determination:", F::Determination, FromPerson<&S::Determination>),
    Attribute(P, 1, 11, "Dribbling:", F::Dribbling, FromPlayer<&R::Dribbling>),
    Attribute(P, 1, 12, "Finishing:", F::Finishing, FromPlayer<&R::Finishing>),
    // Profile, column 2
    Attribute(P, 2, 1, "Flair:", F::Flair, FromPlayer<&R::Flair>),
    Attribute(P, 2, 2, "Handling:", F::Handling, FromPlayer<&R::Handling>),
    Attribute(P, 2, 3, "Heading:", F::Heading, FromPlayer<&R::Heading>),
    Attribute(P, 2, 4, "Influence:", F::Influence, FromPlayer<&R::Leadership>),
    Attribute(P, 2, 5, "Jumping:", F::Jumping, FromPlayer<&R::Jumping>),
    Attribute(P, 2, 6, "Long Shots:", F::LongShots, FromPlayer<&R::LongShots>),
    Attribute(P, 2, 7, "Marking:", F::Marking, FromPlayer<&R::Marking>),
    Attribute(P, 2, 8, "Off The Ball:", F::OffTheBall, FromPlayer<&R::Movement>),
    Attribute(P, 2, 9, "Pace:", F::Pace, FromPlayer<&R::PlayerPace>),
    Attribute(P, 2, 10, "Passing:", F::Passing, FromPlayer<&R::Passing>),
    Attribute(P, 2, 11, "Positioning:", F::Positioning, FromPlayer<&R::Positioning>),
    Attribute(P, 2, 12, "Reflexes:", F::Reflexes, FromPlayer<&R::Reflexes>),
    // Profile, column 3 (rows 8 and 11 are empty)
    Attribute(P, 3, 1, "Set Pieces:", F::SetPieces, FromPlayer<&R::FreeKicks>),
    Attribute(P, 3, 2, "Stamina:", F::Stamina, FromPlayer<&R::Stamina>),
    Attribute(P, 3, 3, "Strength:", F::Strength, FromPlayer<&R::Strength>),
    Attribute(P, 3, 4, "Tackling:", F::Tackling, FromPlayer<&R::Tackling>),
    Attribute(P, 3, 5, "Teamwork:", F::Teamwork, FromPlayer<&R::Teamwork>),
    Attribute(P, 3, 6, "Technique:", F::Technique, FromPlayer<&R::Technique>),
    Attribute(P, 3, 7, "Work Rate:", F::WorkRate, FromPlayer<&R::WorkRate>),
    Attribute(P, 3, 9, "Left Foot:", F::LeftFoot, FromPlayer<&R::LeftFoot>),
    Attribute(P, 3, 10, "Right Foot:", F::RightFoot, FromPlayer<&R::RightFoot>),
    Attribute(P, 3, 12, "Morale:", F::Morale, FromPlayer<&R::Morale>),
    // Hidden, column 1
    Attribute(H, 1, 1, "Adaptability:", F::Adaptability, FromPerson<&S::Adaptability>),
    Attribute(H, 1, 2, "Ambition:", F::Ambition, FromPerson<&S::Ambition>),
    Attribute(H, 1, 3, "Consistency:", F::Consistency, FromPlayer<&R::Consistency>),
    Attribute(H, 1, 4, "Corners:", F::Corners, FromPlayer<&R::Corners>),
    Attribute(H, 1, 5, "Dirtiness:", F::Dirtiness, FromPlayer<&R::Dirtiness>),
    Attribute(H, 1, 6, "Important Matches:", F::ImportantMatches, FromPlayer<&R::ImportantMatches>),
    Attribute(H, 1, 7, "Injury Proneness:", F::InjuryProneness, FromPlayer<&R::InjuryProneness>),
    Attribute(H, 1, 8, "Loyality:", F::Loyality, FromPerson<&S::Loyality>),
    Attribute(H, 1, 9, "Natural Fitness:", F::NaturalFitness, FromPlayer<&R::NaturalFitness>),
    Attribute(H, 1, 10, "One On Ones:", F::OneOnOnes, FromPlayer<&R::OneOnOnes>),
    Attribute(H, 1, 11, "Penalties:", F::Penalties, FromPlayer<&R::Penalties>),
    Attribute(H, 1, 12, "Pressure:", F::Pressure, FromPerson<&S::Pressure>),
    // Hidden, column 2 (rows 6 and 9 are empty)
    Attribute(H, 2, 1, "Professionalism:", F::Professionalism, FromPerson<&S::Professionalism>),
    Attribute(H, 2, 2, "Sportsmanship:", F::Sportsmanship, FromPerson<&S::Sportsmanship>),
    Attribute(H, 2, 3, "Temperament:", F::Temperament, FromPerson<&S::Temperament>),
    Attribute(H, 2, 4, "Throw Ins:", F::ThrowIns, FromPlayer<&R::ThrowIns>),
    Attribute(H, 2, 5, "Versatility:", F::Versatility, FromPlayer<&R::Versatility>),
    Attribute(H, 2, 7, "Ability:", F::Ability, FromPlayer<&R::CurrentAbility>, AbilityLeft,
              AbilityWidth),
    Attribute(H, 2, 8, "Potential Ability:", F::PotentialAbility, FromPlayer<&R::PotentialAbility>,
              AbilityLeft, AbilityWidth),
    Attribute(H, 2, 10, "Home Reputation:", F::HomeReputation, FromPlayer<&R::HomeReputation>,
              ReputationLeft, ReputationWidth),
    Attribute(H, 2, 11, "Current Reputation:", F::CurrentReputation,
              FromPlayer<&R::CurrentReputation>, ReputationLeft, ReputationWidth),
    Attribute(H, 2, 12, "World Reputation:", F::WorldReputation, FromPlayer<&R::WorldReputation>,
              ReputationLeft, ReputationWidth),
    // Hidden, column 3: the heading and the seven class ratings
    TGridEntry{{H, 3, 1, TDetailsCellKind::Heading, "Scout Ratings:", std::nullopt,
                DetailsCaptionLeft(3), 0, TDetailsValueAlignment::Right}},
    Rating(0, "Goalkeeper:", F::ScoutRatingGoalkeeper),
    Rating(1, "Defender:", F::ScoutRatingDefender),
    Rating(2, "Defensive Midfielder:", F::ScoutRatingDefensiveMidfielder),
    Rating(3, "Midfielder:", F::ScoutRatingMidfielder),
    Rating(4, "Attacking Midfielder:", F::ScoutRatingAttackingMidfielder),
    Rating(5, "Wing:", F::ScoutRatingWing),
    Rating(6, "Attacker:", F::ScoutRatingAttacker),
};

// Compares the number of rating rows only; their order is covered by the next assertion, through
// their fields.
static_assert(std::count_if(Entries.begin(), Entries.end(), [](const TGridEntry &entry) {
                return entry.Cell.RatingRow >= 0;
              }) == DetailsRatingRows);

// The value cells stand in field order, as the details texts list them.
static_assert([] {
  // Caption, Born and Position come before the grid's fields, so counting starts at 3.
  auto next = static_cast<std::size_t>(TDetailsField::Acceleration);
  // The heading has no field, and the short-circuit leaves next unchanged for it. Position and
  // field number therefore differ by 3 before the heading and by 2 after it: Acceleration is cell
  // 0 and field 3, ScoutRatingGoalkeeper is cell 57 and field 59. Use the cell's Field rather than
  // an offset.
  for (const TGridEntry &entry : Entries)
    if (entry.Cell.Field && static_cast<std::size_t>(*entry.Cell.Field) != next++)
      return false;
  // Catches entries missing at the end of the table, which the loop alone would not notice.
  return next == static_cast<std::size_t>(TDetailsField::ContractLabels);
}());

// Copies the layouts without the getters, one for one, so that an index into Cells is also valid
// in Entries.
constexpr std::array<TDetailsGridCell, Entries.size()> Cells = [] {
  std::array<TDetailsGridCell, Entries.size()> cells{};
  for (std::size_t i = 0; i < Entries.size(); ++i)
    cells[i] = Entries[i].Cell;
  return cells;
}();

} // namespace

// The span refers to a constant with static storage, so callers may keep it for the whole run.
std::span<const TDetailsGridCell> DetailsGrid() {
  return Cells;
}

std::string DetailsCellText(std::size_t index, const TStaffRecord &person) {
  // An index past the table throws std::out_of_range.
  const TGridEntry &entry = Entries.at(index);
  if (entry.Number == nullptr)
    return {};
  // A stored 0 reads as "0"; only a missing player record gives the empty text here.
  const std::optional<int> value = entry.Number(person);
  return value ? std::to_string(*value) : std::string();
}

} // namespace talvoran
