/*
 * Gathers one person's texts into a TPlayerDetails: title and panel first, then the birth line and
 * position, the ratings, the grid's cells and the two multi-line pages. AddRatings must run before
 * the walk over the grid, because the rating rows copy their text from the Ratings it fills. Texts
 * is indexed by field, so a field that gets no value stays an empty string.
 */
#include "player_details.h"

#include "details_cell_values.h"
#include "details_grid.h"
#include "details_pages.h"
#include "text/ansi.h"
#include "text/person_names.h"
#include "text/value_text.h"

namespace talvoran {

namespace {

// one and many bring their own leading space. Only a count of exactly 1 takes one: 5 with " cap"
// and " caps" gives "5 caps".
std::string Counted(int count, const char *one, const char *many) {
  return std::to_string(count) + (count == 1 ? one : many);
}

// "Born 12.3.1980 (Age 21). English (5 caps/1 goal)."
std::string BornText(const TStaffRecord &person, const TGameDate &currentDate) {
  std::string text = "Born " + GameDateToStr(person.DateOfBirth) + " (Age " +
                     std::to_string(GetAge(currentDate, person.DateOfBirth)) + "). ";
  if (person.Nation != nullptr)
    text += person.Nation->Nationality.View();
  // Goals appear only inside the brackets of the caps: 5 caps and no goals give " (5 caps)", while
  // 0 caps leave out the whole part, whatever the goals.
  if (person.InternationalApps != 0) {
    text += " (" + Counted(person.InternationalApps, " cap", " caps");
    if (person.InternationalGoals != 0)
      text += "/" + Counted(person.InternationalGoals, " goal", " goals");
    text += ")";
  }
  return text + ".";
}

// The heading and captions of the rating rows, and each class's rating.
void AddRatings(TPlayerDetails &details, const TStaffRecord &person, const TNumberFormat &format,
                const TRatingScheme &ratings) {
  const TRatingProfile &profile = ratings.Profile();
  const auto classes = profile.Classes.size();
  details.BuiltInRatingRows = HasDefaultClasses(profile);
  details.RatingsHeading = "Scout Ratings:";
  if (profile != DefaultProfile()) {
    std::string whose = Utf8ToWindows1252(profile.Name);
    if (classes > DetailsRatingRows)
      whose += ", " + std::to_string(DetailsRatingRows) + " of " + std::to_string(classes);
    details.RatingsHeading = "Scout Ratings (" + whose + "):";
  }
  // Both bounds matter: RatingCaptions has room for DetailsRatingRows entries, and a profile of 5
  // classes leaves the last two empty.
  for (std::size_t row = 0; row < DetailsRatingRows && row < classes; ++row)
    details.RatingCaptions[row] = Utf8ToWindows1252(profile.Classes[row].Name) + ":";

  // The heading and captions are set by now, so a person without playing data still gets them,
  // with Ratings left empty.
  if (person.Player == nullptr)
    return;
  // Every class is kept, beyond the rows too. c serves both as the index of the value and as the
  // class number given to Plays.
  const std::vector<double> values = ratings.RateClasses(person);
  for (std::size_t c = 0; c < values.size(); ++c)
    details.Ratings.push_back({values[c], FormatRating(values[c], format) + " %",
                               ratings.Plays(*person.Player, static_cast<int>(c))});
}

} // namespace

// For the heading and rating rows the view points into this object's strings, so it is valid only
// while they live unchanged.
std::string_view TPlayerDetails::Caption(const TDetailsGridCell &cell) const {
  if (cell.Kind == TDetailsCellKind::Heading)
    return RatingsHeading;
  if (cell.RatingRow >= 0)
    return RatingCaptions[static_cast<std::size_t>(cell.RatingRow)];
  return cell.Caption;
}

TPlayerDetails BuildPlayerDetails(const TStaffRecord &person, const TGameDate &currentDate,
                                  const TNumberFormat &format, const TRatingScheme &ratings) {
  TPlayerDetails details;
  details.Title = FullName(person);
  std::string panel = DisplayName(person);
  if (person.Club != nullptr) {
    panel += " (" + std::string(person.Club->ShortName.View()) + ")";
    details.Title += " (" + std::string(person.Club->Name.View()) + ")";
  }

  // Returns a reference, so the calls below assign straight into details.Texts.
  const auto text = [&details](TDetailsField field) -> std::string & {
    return details.Texts[static_cast<std::size_t>(field)];
  };
  text(TDetailsField::Caption) = std::move(panel);
  text(TDetailsField::Born) = BornText(person, currentDate);
  if (person.Player != nullptr)
    text(TDetailsField::Position) = PositionToLongStr(*person.Player);

  AddRatings(details, person, format, ratings);
  const auto grid = DetailsGrid();
  for (std::size_t i = 0; i < grid.size(); ++i) {
    if (!grid[i].Field)
      continue;
    // A RatingRow of -1 turns into a huge number here, so the negative case has to be tested
    // first. With 5 ratings, rows 5 and 6 fail the size test and stay empty.
    const auto row = static_cast<std::size_t>(grid[i].RatingRow);
    if (grid[i].RatingRow < 0)
      text(*grid[i].Field) = DetailsCellText(i, person);
    else if (row < details.Ratings.size())
      text(*grid[i].Field) = details.Ratings[row].Text;
  }

  TPageTexts contract = BuildContractPage(person, currentDate, format);
  text(TDetailsField::ContractLabels) = std::move(contract.Labels);
  text(TDetailsField::ContractInformation) = std::move(contract.Information);
  TPageTexts transfer = BuildTransferPage(person, format);
  text(TDetailsField::TransferLabels) = std::move(transfer.Labels);
  text(TDetailsField::TransferInformation) = std::move(transfer.Information);
  return details;
}

} // namespace talvoran
