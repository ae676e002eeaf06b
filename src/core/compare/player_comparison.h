// A side-by-side comparison of 2 to 6 persons with playing data: one row per
// item, one text per person, grouped as the comparison window shows them
// (Profile: identity, age, club, nation, position text and the Profile page's
// attributes; Hidden: the Hidden page's attributes; Ratings: one row per class
// of the rating scheme; Contract: value, wage and expiry).
//
// The texts are the details texts (player_details.h) of each person, taken
// apart where a details text holds several items (the wage is the contract
// page's "Wages" line), so the comparison and the details window never
// disagree. Class ratings read like the details window's ("87.45 %"), from
// the scheme given. The "Name" row tells apart persons who share a display
// name: "Kiko (Francisco Garcia)", and the club after the full name where
// that is shared too ("Kiko (Francisco Garcia, Varnholm Athletic)").
//
// Rows holding a score (the attributes and the class ratings) say which
// persons hold the best value: the highest, except InjuryProneness and
// Dirtiness where the lowest is best; every person sharing the best value is
// marked. Age, value, wage and expiry are facts whose best depends on what
// the user is after, so they mark nobody.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/records.h"
#include "details/player_details.h"
#include "rating/rating_scheme.h"
#include "text/number_format.h"

namespace talvoran {

inline constexpr int MinCompared = 2;
inline constexpr int MaxCompared = 6;

enum class TComparisonGroup { Profile, Hidden, Ratings, Contract };
inline constexpr std::string_view ComparisonGroupNames[] = {"Profile", "Hidden", "Ratings",
                                                            "Contract"};

enum class TBestValue { None, Highest, Lowest };

struct TComparisonRow {
  std::string Key;     // stable name: "Passing", "Age", "ScoutRatingGoalkeeper"
  std::string Caption; // "Passing", "Goalkeeper" (windows-1252)
  TComparisonGroup Group;
  std::optional<TDetailsField> Field; // the details text the row shows, when it is one
  TBestValue Best = TBestValue::None;
  std::vector<std::string> Texts;            // per person, windows-1252
  std::vector<std::optional<double>> Values; // per person; set for rows with a best value
  std::vector<bool> IsBest;                  // per person

  // The positions of the persons marked best, in order.
  std::vector<int> BestPositions() const;
};

struct TPlayerComparison {
  std::vector<const TStaffRecord *> Persons;
  std::vector<TPlayerDetails> Details; // per person, as the details window builds them
  std::vector<TComparisonRow> Rows;    // in group order
  std::vector<std::string> ClassNames; // the scheme's classes (UTF-8, as the profile holds them)
  std::vector<std::string> ClassCodes; // their short codes ("DM")

  // Every class's rating of person p, in class order (the chart's figures).
  std::vector<double> ClassRatings(std::size_t p) const;
};

// Builds the comparison. Throws std::invalid_argument when there are fewer
// than MinCompared or more than MaxCompared persons, or one has no playing
// data (callers check first and say so in their own words).
TPlayerComparison ComparePlayers(std::span<const TStaffRecord *const> persons,
                                 const TGameDate &currentDate, const TRatingScheme &scheme,
                                 const TNumberFormat &format);

} // namespace talvoran
