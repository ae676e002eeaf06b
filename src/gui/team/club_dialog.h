// TClubDialog: the club chooser of the team search ("Choose Club"). An
// editable, unsorted drop-down lists the clubs of the loaded saved
// game in their stored order, each entry carrying its club record; OK and
// Cancel close it. The list is rebuilt after every successful open and keeps
// its selection between showings until then.
#pragma once

#include <QDialog>

class QComboBox;

namespace talvoran {

class TXelDatabase;
struct TClubRecord;

class TClubDialog : public QDialog {
  Q_OBJECT
public:
  explicit TClubDialog(QWidget *parent = nullptr);

  void RebuildClubList(const TXelDatabase &database);
  // The club of the selected entry, or of the entry the typed text names
  // (letter case aside); null when there is neither.
  const TClubRecord *SelectedClub() const;

  QComboBox *ClubList() const { return Parts.ClubList; }

private:
  // What the accessor above hands out, under the same name.
  struct TParts {
    QComboBox *ClubList = nullptr;
  } Parts;
};

} // namespace talvoran
