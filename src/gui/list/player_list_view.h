// TPlayerListView: the result list FlvPlayers, a flat tree view over the
// player list model. Full-row, extended selection with grid lines; every
// column can be clicked (a left click sorts through the model's header-click
// rule), dragged, resized and, through the header's pop-up menu FpopHeader,
// hidden or shown again, except "Name" and the last visible column. Typing
// jumps to the next row whose "Name" begins with the typed text. A right
// click on a row offers the row actions (pop-up menu FpopPlayers). New
// contents (a search, a team search, an open) show from the first row with
// nothing selected. A cell the model lets the user write is edited with F2
// or a click on the selected row.
//
// An empty list says what to do, drawn on the empty view rather than as a
// row: the hint it is given for the list as the last command left it, or,
// while the quick filter hides every row, how to get them back.
//
// The view keeps the layout of every column number (column_layout.h): a
// group of columns that goes takes its places, widths and visibility along,
// and gets them back when it comes again; a group that comes for the first
// time is shown at the right end (or where its heading's default position
// says), each column as wide as its heading asks.
#pragma once

#include <QElapsedTimer>
#include <QTreeView>

#include "list/column_layout.h"

class QAction;
class QMenu;

namespace talvoran {

class TPlayerListModel;

class TPlayerListView : public QTreeView {
  Q_OBJECT
public:
  explicit TPlayerListView(QWidget *parent = nullptr);

  // Sets the model and gives its columns their default positions, widths
  // (in pixels of the classic 8-point font, grown with the font in use) and
  // visibility.
  void SetPlayerModel(TPlayerListModel *model);
  TPlayerListModel *PlayerModel() const { return Parts.PlayerModel; }
  void ApplyDefaultColumns();

  // The layout of every column number: the columns the model has as the
  // header shows them, the others as they were when they went (or as they
  // were last given).
  TColumnLayout ColumnLayout();
  // Lays the model's columns out as layout says where it says anything, and
  // keeps the rest for the columns that come later.
  void SetColumnLayout(const TColumnLayout &layout);
  // Shows the model's columns numbered first..first+count-1.
  void ShowColumns(int first, int count);
  // Scrolls sideways, as little as it takes, to bring the shown ones of the
  // columns numbered first..first+count-1 into view: all of them when they
  // fit, else the leftmost and as many after it as fit.
  void ScrollToColumns(int first, int count);

  // The header pop-up menu (objectName FpopHeader), one checkable entry per
  // column in display order. The caller owns it.
  QMenu *CreateHeaderMenu(QWidget *parent);

  // Adds action to the rows' pop-up menu, below those added before; its
  // shortcuts work while the list has the focus.
  void AddRowAction(QAction *action);
  // The rows' pop-up menu (objectName FpopPlayers). The caller owns it.
  QMenu *CreateRowMenu(QWidget *parent);

  // What the list says while it holds no one (empty: nothing).
  void SetEmptyHint(const QString &hint);
  // The text drawn on the view now; empty while rows are shown.
  QString ShownHint() const;

  void keyboardSearch(const QString &search) override;
  void reset() override;

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  void ShowHeaderMenu(const QPoint &position);
  void ShowRowMenu(const QPoint &position);
  // The width column starts with, from its heading.
  int DefaultWidth(int column) const;
  // Keeps the layout of the columns about to go.
  void KeepLayout();
  // Lays the columns first..last that came out as kept, else by default.
  void LayOutInserted(int first, int last);

  // What the accessor above hands out, under the same name.
  struct TParts {
    TPlayerListModel *PlayerModel = nullptr;
  } Parts;
  TColumnLayout Kept; // by column number
  QList<QAction *> RowActions;
  QString EmptyHint;
  QString Typed;
  QElapsedTimer TypingTimer;
};

} // namespace talvoran
