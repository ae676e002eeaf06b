// The program's own icon (icons/talvoran.svg, the same drawing the desktop
// entry installs), for the title bars of the main window and of every
// window it owns, the About box among them.
#pragma once

#include <QIcon>

namespace talvoran {

// The drawing rendered at the sizes title bars, task bars and switchers ask
// for; a null icon only if the drawing is missing from the resources or
// cannot be read.
QIcon ProgramIcon();

} // namespace talvoran
