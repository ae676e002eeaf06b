// Every text the player details window shows for one person, built without
// any widget: the window's title and the text of each field (the panels, the
// values of both attribute pages, the seven rating rows and the contract
// and transfer pages; details_fields.h). The window only copies these texts
// into its labels; the command-line tool prints them.
//
// The ratings are those of the rating scheme given, the profile in use, and
// nothing else: the rating rows show the profile's first seven classes in
// profile order, each captioned with its class name ("Goalkeeper:"), and
// rows beyond the profile's classes are blank. The heading says whose they
// are: "Scout Ratings:" for the built-in profile, whose seven classes fill
// the rows as they always have, "Scout Ratings (Wide play):" for another,
// and "Scout Ratings (Wide play, 7 of 9):" when the profile has more classes
// than rows (every class is in Ratings, and on the window's Ratings page).
//
// Texts are single-byte (windows-1252) like the file's; multi-line texts
// separate their lines with "\r\n" and have no line break after the last
// line. Money is "£" and the amount grouped with the format's thousands
// separator; ratings use its decimal separator.
//
// Missing links never fail: a missing first or second name, nation, club's
// name on a loan or common name contributes an empty text in its place (the
// common name falls back to the full name). A person without playing data
// gets empty texts for every field of the playing data, the seven ratings
// and the position; the fields of the person himself are still shown.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/records.h"
#include "details_fields.h"
#include "details_grid.h"
#include "rating/rating_scheme.h"
#include "text/number_format.h"

namespace talvoran {

// One class of the profile rated for the person.
struct TDetailsRating {
  double Value = 0;   // 100 for an ideal player
  std::string Text;   // "87.45 %"
  bool Plays = false; // whether he plays the class
};

struct TPlayerDetails {
  std::string Title;                                // the window caption: full name and club name
  std::array<std::string, DetailsFieldCount> Texts; // by TDetailsField
  // The rating rows' heading and captions ("Goalkeeper:"; empty for a row
  // beyond the profile's classes), windows-1252 like the texts.
  std::string RatingsHeading;
  std::array<std::string, DetailsRatingRows> RatingCaptions;
  // Every class of the profile, in profile order; empty for a person without
  // playing data. The first seven are the rows' figures.
  std::vector<TDetailsRating> Ratings;
  // The profile's classes are the built-in seven, by name and order, so the
  // rating fields (ScoutRatingGoalkeeper...) rate the classes they are named
  // after.
  bool BuiltInRatingRows = false;

  const std::string &Text(TDetailsField field) const {
    return Texts[static_cast<std::size_t>(field)];
  }
  // The caption a cell of DetailsGrid() shows: the grid's own, but for the
  // ratings' heading and rows.
  std::string_view Caption(const TDetailsGridCell &cell) const;
};

TPlayerDetails BuildPlayerDetails(const TStaffRecord &person, const TGameDate &currentDate,
                                  const TNumberFormat &format, const TRatingScheme &ratings);

} // namespace talvoran
