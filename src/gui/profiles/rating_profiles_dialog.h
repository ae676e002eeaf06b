// TRatingProfilesDialog: Options > Rating Profiles. On the left the profiles
// of the library (the built-in default first) with New (a copy of the one
// selected), Import..., Export... and Delete; on the right the selected
// profile in an editor: its name, one row per class (name, code, the
// positions and sides that play it and the threshold, explained under the
// table), beside it two lists where the positions and sides of the class
// selected are ticked (in the details window's words), and a table of
// weights, one row per rating input and one column per class. Numbers are
// edited in spin boxes held to their ranges. "Reset to Default Values" puts
// the built-in classes and weights back. Every fault is listed under the
// editor as it is made; Save is possible only without any. The built-in
// profile is shown read-only. The dialog asks for room to show a profile
// whole but can be made about half as large, its tables then scrolling.
//
// "Use" closes the dialog with the selected profile chosen (Chosen()),
// "Close" without choosing. Saving, importing and deleting act on the files
// at once, whichever way the dialog closes. Leaving a profile with edits not
// saved (selecting another, New, Import, Use, Close) asks first: Save (only
// without faults), Discard, or Cancel, which stays with the edits.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "dialogs/dialog_service.h"
#include "profiles/rating_profile_library.h"
#include "rating/profile_validation.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace talvoran {

class TRatingProfilesDialog : public QDialog {
  Q_OBJECT
public:
  TRatingProfilesDialog(TRatingProfileLibrary &library, TDialogService &dialogs,
                        QWidget *parent = nullptr);

  // Lists the library afresh and selects the entry at index.
  void Select(int index);
  int Selected() const;
  // The entry "Use" chose; -1 until then.
  int Chosen() const { return ChosenIndex; }

  // The profile as the editor holds it, and every fault it has.
  TRatingProfile Edited() const;
  std::vector<std::string> Faults() const;

  void done(int result) override;
  QSize sizeHint() const override;

private:
  // Asks what becomes of edits not saved before the editor leaves them; false
  // when they stay (Cancel, or Save while they have faults).
  bool SettleEdits();
  void ShowEntry(int row);
  void FillEditor(const TRatingProfile &profile, bool editable);
  void AddClassColumn(const TRatingClass &cls);
  // Ticks the lists as the class in row plays (nothing for no row).
  void ShowPlays(int row);
  // The class in the current row plays as the lists are ticked.
  void TakePlays();
  void UpdateFaults();
  void NewProfile();
  void ImportProfile();
  void ExportProfile();
  void DeleteProfile();
  void SaveProfile();
  void ResetToDefault();
  void AddClass();
  void RemoveClass();

  TRatingProfileLibrary &Library;
  TDialogService &Dialogs;
  int ChosenIndex = -1;
  int ShownRow = -1; // the entry the editor holds
  bool Filling = false;
  bool Editable = false;
  bool Modified = false;

  QListWidget *ProfileList;
  QPushButton *DeleteButton;
  QLineEdit *NameEdit;
  QTableWidget *ClassTable;
  QListWidget *PositionList;
  QListWidget *SideList;
  QTableWidget *WeightTable;
  QPushButton *AddClassButton;
  QPushButton *RemoveClassButton;
  QPushButton *ResetButton;
  QPushButton *SaveButton;
  QLabel *FaultLabel;
};

} // namespace talvoran
