// MakeAction: the one way the program makes the action of a command. Menus,
// the tool bar and pop-up menus show the action itself, so caption, icon,
// shortcut and enabled state agree wherever it appears.
#pragma once

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStyle>

#include <functional>

namespace talvoran {

struct TActionSpec {
  const char *Name;  // objectName: what tests and settings know the action by
  QString Text;      // with its accelerator: "&Open"
  QString Hint = {}; // status tip and tool tip; empty: none
  QIcon Icon = {};
  QList<QKeySequence> Shortcuts = {};
  // Where the shortcuts work: anywhere in the window, or only in the widget
  // the action is added to (Qt::WidgetShortcut).
  Qt::ShortcutContext ShortcutContext = Qt::WindowShortcut;
  bool Enabled = true;
};

// An action owned by owner that runs handler when triggered.
QAction *MakeAction(QObject *owner, const TActionSpec &spec, std::function<void()> handler);

// The icon theme's icon of that name, or the style's standard icon where the
// theme has none.
QIcon ThemeIcon(const char *name, QStyle::StandardPixmap fallback);

} // namespace talvoran
