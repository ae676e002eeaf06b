// The program's own icon (icons/talvoran.svg, the same drawing the desktop
// entry installs), for the title bars of the main window and of every
// window it owns, the About box among them.
#pragma once

#include <QIcon>

namespace talvoran {

// The drawing at the sizes title bars, task bars and switchers ask for,
// rendered by the build; a null icon only if the renderings are missing from
// the resources.
QIcon ProgramIcon();

} // namespace talvoran
