// TShortlistsPanel: the dockable side panel FdockShortlists listing the
// user's shortlists (FlstShortlists, "Name (count)") with New, Rename and
// Delete below, and two lines that show only when there is something to
// say: how many entries of the list shown the open game does not hold
// (FlblNotInSave, "3 not in this saved game", a link that lists them) and
// how many files of the folder could not be read (FlblUnreadable, the
// reasons as its tool tip). It only shows and reports; the shortlists
// command decides.
#pragma once

#include <QDockWidget>
#include <QString>
#include <QStringList>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace talvoran {

class TShortlistsPanel : public QDockWidget {
  Q_OBJECT
public:
  struct TItem {
    QString Name;
    int Count = 0;
  };

  explicit TShortlistsPanel(QWidget *parent = nullptr);

  // Lists items in their order, keeping the current one selected when it is
  // still there; no signal.
  void SetLists(const std::vector<TItem> &items);
  // The selected list's name; empty for none.
  QString Current() const;
  // Selects the list called name (none when empty); no signal.
  void SetCurrent(const QString &name);
  void SetNotInSave(int count);
  void SetUnreadable(const QStringList &reasons);

  QListWidget *Lists() const { return ListBox; }
  QLabel *NotInSaveLabel() const { return NotInSave; }
  QLabel *UnreadableLabel() const { return Unreadable; }
  QPushButton *NewButton() const { return NewList; }
  QPushButton *RenameButton() const { return RenameList; }
  QPushButton *DeleteButton() const { return DeleteList; }

signals:
  // The user selected another list (empty: none).
  void CurrentChanged(const QString &name);
  void NotInSaveClicked();

private:
  QListWidget *ListBox = nullptr;
  QLabel *NotInSave = nullptr;
  QLabel *Unreadable = nullptr;
  QPushButton *NewList = nullptr;
  QPushButton *RenameList = nullptr;
  QPushButton *DeleteList = nullptr;
  bool Filling = false;
};

} // namespace talvoran
