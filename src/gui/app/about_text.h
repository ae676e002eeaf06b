// The About box's caption and text: the program's name and version (the
// main window's title too), what it is, the author credit and the licence
// line (the version and licence come from the project's version, like
// --version's).
#pragma once

#include <QString>

namespace talvoran {

QString AboutCaption();
QString AboutText();

} // namespace talvoran
