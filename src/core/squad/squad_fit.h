// Squad fit: would a player improve one club? His rating in his best class
// (his scout rating's class) minus the best rating in that class among the
// club's own players (squad_depth.h); a class nobody at the club plays counts
// as 0, so there the fit is his whole rating. A player of the club who is its
// best in his class fits 0.
//
// The club's best per class is worked out once, when the fit is made; a
// player's own rating comes from the store's cache. So a list's fits cost a
// lookup and a subtraction each, and sorting orders keys taken once per row.
// A fit is made for one profile: after the store's profile changes, make it
// again.
//
// Text: "+4.21 (W)", "-12.80 (D)", two decimals with the format's decimal
// separator and an ASCII sign (the text is read by spreadsheets and scripts
// as a number); a fit that shows as zero has no sign, "0.00 (W)". A person
// without playing data, or one who plays no class, has no fit: an empty
// text, sorted after every fit in both directions.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/records.h"
#include "rating/rating_store.h"
#include "results/list_contents.h"
#include "results/sorting.h"

namespace talvoran {

struct TFit {
  double Value = 0; // rating points, -100 to 100
  int Class = -1;   // the player's best class
};

class TSquadFit {
public:
  // ratings must outlive the fit; club is read only here.
  TSquadFit(const TRatingStore &ratings, const TClubRecord &club);

  // The best rating among the club's players of class cls; 0 when none.
  double ClubBest(int cls) const;
  std::optional<TFit> Of(const TStaffRecord &person) const;
  std::string Text(const TStaffRecord &person, const TNumberFormat &format) const;

  // rows holds indices of list's persons; on return they stand in fit order,
  // equal fits in the order they came, persons without a fit last.
  void Sort(const TListContents &list, std::span<std::int32_t> rows,
            TSortDirection direction) const;

private:
  const TRatingStore *Ratings;
  std::vector<double> Best; // per class
};

// fit's text with the class code of scheme's profile.
std::string SquadFitText(const TRatingScheme &scheme, const TFit &fit, const TNumberFormat &format);

} // namespace talvoran
