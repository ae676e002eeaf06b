/*
 * Measures players against one club's best ratings. The constructor stores one best rating per
 * class, and Of subtracts that from a person's own scout rating. Text and Sort both go through Of,
 * so what is shown and what is ordered agree. Best is not refreshed when the store changes,
 * whereas Ratings is read on each call.
 */
#include "squad_fit.h"

#include <algorithm>
#include <cmath>

#include "squad_depth.h"
#include "text/number_format.h"

namespace talvoran {

TSquadFit::TSquadFit(const TRatingStore &ratings, const TClubRecord &club) : Ratings(&ratings) {
  // Best is indexed by class, so this relies on SquadDepth yielding entries in class order with
  // the highest rated player first.
  for (const TClassDepth &depth : SquadDepth(ratings, club))
    Best.push_back(depth.Players.empty() ? 0 : depth.Players.front().Rating);
}

double TSquadFit::ClubBest(int cls) const {
  return cls >= 0 && cls < static_cast<int>(Best.size()) ? Best[static_cast<std::size_t>(cls)] : 0;
}

std::optional<TFit> TSquadFit::Of(const TStaffRecord &person) const {
  if (!person.Player)
    return std::nullopt;
  const TScoutRating rating = Ratings->ScoutRating(person);
  if (rating.Class < 0)
    return std::nullopt;
  // With 74.5 against a club best of 70 the value is 4.5; against 80 it is -5.5.
  return TFit{rating.Rating - ClubBest(rating.Class), rating.Class};
}

std::string TSquadFit::Text(const TStaffRecord &person, const TNumberFormat &format) const {
  const std::optional<TFit> fit = Of(person);
  return fit ? SquadFitText(Ratings->Scheme(), *fit, format) : std::string();
}

void TSquadFit::Sort(const TListContents &list, std::span<std::int32_t> rows,
                     TSortDirection direction) const {
  struct TKeyed {
    double Key;
    bool Has;
    std::int32_t Row;
  };
  // Keys are taken before sorting, so the comparisons never call Of. A null person is kept as a
  // row without a fit.
  std::vector<TKeyed> keyed;
  keyed.reserve(rows.size());
  for (const std::int32_t row : rows) {
    const TStaffRecord *person = list.Items(row);
    const std::optional<TFit> fit = person ? Of(*person) : std::nullopt;
    keyed.push_back({fit ? fit->Value : 0, fit.has_value(), row});
  }
  const bool ascending = direction == TSortDirection::Ascending;
  // Has is compared before the direction is looked at, which keeps rows without a fit last either
  // way; their equal keys leave them in incoming order.
  std::stable_sort(keyed.begin(), keyed.end(), [ascending](const TKeyed &a, const TKeyed &b) {
    if (a.Has != b.Has)
      return a.Has;
    return ascending ? a.Key < b.Key : a.Key > b.Key;
  });
  std::transform(keyed.begin(), keyed.end(), rows.begin(), [](const TKeyed &k) { return k.Row; });
}

std::string SquadFitText(const TRatingScheme &scheme, const TFit &fit,
                         const TNumberFormat &format) {
  std::string digits = FormatRating(std::fabs(fit.Value), format);
  // Only what the two decimals show decides the sign: -0.001 is "0.00".
  const bool zero =
      std::all_of(digits.begin(), digits.end(), [](char c) { return c < '1' || c > '9'; });
  std::string text = zero ? std::string() : std::string(fit.Value < 0 ? "-" : "+");
  text += digits;
  text += " (";
  // A class outside the scheme leaves the parentheses empty instead of indexing past Classes.
  if (fit.Class >= 0 && fit.Class < scheme.ClassCount())
    text += scheme.Profile().Classes[static_cast<std::size_t>(fit.Class)].Code;
  text += ')';
  return text;
}

} // namespace talvoran
