#include "list/quick_filter_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>

namespace talvoran {

TQuickFilterBar::TQuickFilterBar(QWidget *parent) : QWidget(parent) {
  setObjectName("FpnlQuickFilter");
  auto *layout = new QHBoxLayout(this);
  const int gap = fontMetrics().averageCharWidth();
  layout->setContentsMargins(gap / 2, gap / 2, gap / 2, gap / 2);
  layout->setSpacing(gap);

  auto *label = new QLabel("&Filter:", this);
  label->setObjectName("FlblQuickFilter");
  FilterEdit = new QLineEdit(this);
  FilterEdit->setObjectName("FedQuickFilter");
  FilterEdit->setPlaceholderText("Name, club, nation or position");
  FilterEdit->setClearButtonEnabled(true);
  label->setBuddy(FilterEdit);

  auto *close = new QToolButton(this);
  close->setObjectName("FbtnCloseQuickFilter");
  close->setAutoRaise(true);
  close->setIcon(
      QIcon::fromTheme("window-close", style()->standardIcon(QStyle::SP_TitleBarCloseButton)));
  close->setToolTip("Close the filter and show every row (Esc)");

  layout->addWidget(label);
  layout->addWidget(FilterEdit, 1);
  layout->addWidget(close);

  connect(FilterEdit, &QLineEdit::textChanged, this, &TQuickFilterBar::TextChanged);
  connect(close, &QToolButton::clicked, this, &TQuickFilterBar::Close);
  // A window shortcut of a hidden widget does not fire: Escape closes the
  // bar only while it is shown, and keeps its meaning elsewhere otherwise.
  // In the edit itself the key comes as a key press (the edit claims it
  // before shortcuts see it), handled by eventFilter.
  FilterEdit->installEventFilter(this);
  auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, this, &TQuickFilterBar::Close);
}

bool TQuickFilterBar::eventFilter(QObject *watched, QEvent *event) {
  if (watched == FilterEdit && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    Close();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TQuickFilterBar::Open() {
  show();
  FilterEdit->setFocus(Qt::ShortcutFocusReason);
  FilterEdit->selectAll();
}

void TQuickFilterBar::Close() {
  FilterEdit->clear();
  hide();
  emit Closed();
}

void TQuickFilterBar::Reset() {
  const QSignalBlocker quiet(FilterEdit);
  FilterEdit->clear();
  hide();
}

} // namespace talvoran
