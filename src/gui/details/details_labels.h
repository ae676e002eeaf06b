// The objectNames of the player details window's labels, the control names
// the window has always had: "Fpnl" and the field's name for the three
// panels, "Flbl" and the name for every other text ("FlblLongShots"). A grid
// caption is the value's name and "Label" ("FlblLongShotsLabel"), for a class
// rating "Flbl<class>ScoutRatingLabel", for the heading
// "FlblScoutRatingsLabel".
#pragma once

#include <QString>

#include "details/details_grid.h"

namespace talvoran {

QString DetailsLabelName(TDetailsField field);
QString DetailsCaptionLabelName(const TDetailsGridCell &cell);

} // namespace talvoran
