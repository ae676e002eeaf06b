#include "app/program_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// The drawing is a resource of a static library, which Qt registers only when
// asked to (outside any namespace, as the macro wants).
static void RegisterProgramIconResource() {
  Q_INIT_RESOURCE(program_icon);
}

namespace talvoran {

QIcon ProgramIcon() {
  static const bool registered = (RegisterProgramIconResource(), true);
  (void)registered;
  // Rendered here rather than left to Qt's SVG icon plugin: the plugin is a
  // separate package that nothing links, so a machine without it would show
  // no icon at all without any error.
  QSvgRenderer drawing(QStringLiteral(":/icons/talvoran.svg"));
  if (!drawing.isValid())
    return {};
  QIcon icon;
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    drawing.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

} // namespace talvoran
