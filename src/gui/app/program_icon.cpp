#include "app/program_icon.h"

#include <QFile>
#include <QSize>
#include <QString>

namespace talvoran {

QIcon ProgramIcon() {
  // The build renders the drawing at these sizes into the resources
  // (icons/program_icon.cmake); Qt picks the nearest for each use.
  QIcon icon;
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QString file = QStringLiteral(":/icons/talvoran-%1.png").arg(size);
    if (QFile::exists(file))
      icon.addFile(file, QSize(size, size));
  }
  return icon;
}

} // namespace talvoran
