// Where a window whose place or size was stored opens again. A monitor may
// have gone since, or the setting may be damaged: a window that would stand
// on no screen opens on the primary screen instead, centred in its available
// area and no larger than nine tenths of it (room for the frame). The stored values are the
// caller's to keep; nothing here writes them.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace talvoran {

// stored, when a strip along its top edge (where the window is grabbed to
// move it) lies on a screen's available area; otherwise centred on the
// primary screen's available area, no larger than nine tenths of it.
QRect PlaceOnAScreen(const QRect &stored);
// A stored size for a window shown over owner: no larger than nine tenths
// of the available area of owner's screen (the primary screen without an
// owner).
QSize SizeOnAScreen(const QSize &stored, const QWidget *owner);

} // namespace talvoran
