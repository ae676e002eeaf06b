/*
 * Puts label object names together from a field's name, a prefix and, for captions, a suffix.
 */
#include "details/details_labels.h"

#include "common/ascii_text.h"

namespace talvoran {

QString DetailsLabelName(TDetailsField field) {
  const bool panel = field == TDetailsField::Caption || field == TDetailsField::Born ||
                     field == TDetailsField::Position;
  return (panel ? "Fpnl" : "Flbl") + AsciiText(DetailsFieldName(field));
}

QString DetailsCaptionLabelName(const TDetailsGridCell &cell) {
  if (!cell.Field)
    return "FlblScoutRatingsLabel";
  QString name = AsciiText(DetailsFieldName(*cell.Field));
  // The prefix is cut off by its length alone, so the fields of these cells must have names
  // starting with "ScoutRating".
  if (cell.Kind == TDetailsCellKind::ScoutRating)
    return "Flbl" + name.remove(0, int(std::string_view("ScoutRating").size())) +
           "ScoutRatingLabel";
  return "Flbl" + name + "Label";
}

} // namespace talvoran
