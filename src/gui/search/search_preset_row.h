// TSearchPresetRow: the search dialog's row of saved searches (FpnlPresets):
// the combo of presets (FcmbPreset, one entry per "*.json" file of the
// user's folder of presets, userfiles/user_file_folder.h, by file name),
// Save As..., Delete, Import... and Export....
//
// Contract:
// - Choosing an entry reads its file and, when every value is good and every
//   nation and division is in the saved game given to SetDatabase, shows it:
//   the preset's values, every other control at its default. Otherwise a
//   message says the one-line reason and the controls stay as they were.
// - Save As writes the dialog's criteria into the preset folder under the
//   name chosen; Export writes them anywhere; Import copies a preset that
//   reads without fault into the folder. Files are replaced only once the
//   new one is complete; the folder is made when first needed.
// - Delete removes the chosen entry's file.
// - The combo shows a preset only while the controls show what it holds:
//   once any control differs (a change, Reset), it shows none.
// The row reads and shows the criteria through the two callbacks it is given.
#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

#include "dialogs/dialog_service.h"
#include "search/search_criteria.h"
#include "userfiles/user_file_folder.h"

class QComboBox;
class QPushButton;

namespace talvoran {

class TXelDatabase;

class TSearchPresetRow : public QWidget {
  Q_OBJECT

public:
  TSearchPresetRow(std::function<TSearchCriteria()> current,
                   std::function<void(const TSearchCriteria &)> show, QWidget *parent);

  // The application's data folder's "presets" (and the "Presets" earlier
  // versions wrote) unless set otherwise.
  void SetFolder(const QString &folder);
  const QString &Folder() const { return PresetFolder; }
  void SetDatabase(const TXelDatabase &database) { Database = &database; }
  TDialogService &Dialogs() { return DialogService; }

  // Fills the combo from the folder again, keeping the chosen entry if it
  // is still there.
  void ReloadPresets();
  // Shows the preset of that entry (as a user's choice would).
  bool ChoosePreset(int index);
  QComboBox *Combo() const { return PresetCombo; }
  // To be called after any control of the dialog changed.
  void ControlsChanged();

private:
  void SaveAs();
  void DeleteChosen();
  void Import();
  void Export();
  QString PathOf(int index) const;
  // Writes the dialog's criteria to path (title: the file's base name).
  bool WriteCriteria(const QString &path);
  void ShowError(const QString &caption, const QString &text);

  std::function<TSearchCriteria()> Current;
  std::function<void(const TSearchCriteria &)> Show;
  const TXelDatabase *Database = nullptr;
  TDialogService DialogService;
  QString PresetFolder;
  TUserFileFolder Files;
  // What the controls showed when the entry in the combo was chosen or saved.
  std::optional<TSearchCriteria> Chosen;
  QComboBox *PresetCombo = nullptr;
  QPushButton *DeleteButton = nullptr;
};

} // namespace talvoran
