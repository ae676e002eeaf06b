// TPlayerListView: the result list FlvPlayers, a flat tree view over the
// player list model. Full-row, extended selection with grid lines; every
// column can be clicked (a left click sorts through the model's header-click
// rule), dragged, resized and, through the header's pop-up menu FpopHeader,
// hidden or shown again, except "Name" and the last visible column. Typing
// jumps to the next row whose "Name" begins with the typed text. A right
// click on a row offers the row actions (pop-up menu FpopPlayers). New
// contents (a search, a team search, an open) show from the first row with
// nothing selected.
//
// An empty list says what to do, drawn on the empty view rather than as a
// row: the hint it is given for the list as the last command left it, or,
// while the quick filter hides every row, how to get them back.
#pragma once

#include <QElapsedTimer>
#include <QTreeView>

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

  // What the accessor above hands out, under the same name.
  struct TParts {
    TPlayerListModel *PlayerModel = nullptr;
  } Parts;
  QList<QAction *> RowActions;
  QString EmptyHint;
  QString Typed;
  QElapsedTimer TypingTimer;
};

} // namespace talvoran
