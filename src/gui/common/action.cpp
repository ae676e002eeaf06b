/*
 * Makes actions from a spec, and icons that fall back to the style's own.
 */
#include "common/action.h"

#include <QApplication>

namespace talvoran {

QAction *MakeAction(QObject *owner, const TActionSpec &spec, std::function<void()> handler) {
  auto *action = new QAction(spec.Icon, spec.Text, owner);
  action->setObjectName(spec.Name);
  action->setShortcuts(spec.Shortcuts);
  action->setShortcutContext(spec.ShortcutContext);
  action->setStatusTip(spec.Hint);
  // With no tool tip set, Qt derives one from the action's text.
  if (!spec.Hint.isEmpty())
    action->setToolTip(spec.Hint);
  action->setEnabled(spec.Enabled);
  // With owner as context, the connection ends when owner is destroyed, so handler cannot run
  // after it.
  QObject::connect(action, &QAction::triggered, owner,
                   [handler = std::move(handler)] { handler(); });
  return action;
}

QIcon ThemeIcon(const char *name, QStyle::StandardPixmap fallback) {
  return QIcon::fromTheme(name, QApplication::style()->standardIcon(fallback));
}

} // namespace talvoran
