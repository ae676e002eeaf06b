// Preferences: the folders, the scout-list option and the visible columns,
// edited in the preferences dialog and applied at once when it closes with
// OK. Cancel changes nothing.
#include <QHeaderView>

#include "app/main_window.h"
#include "list/player_list_view.h"
#include "results/columns.h"
#include "settings/preferences_dialog.h"

namespace talvoran {

namespace {

// Only the nine default columns shown, at positions 0 to 8 in their default
// order; the others keep their relative order behind them. Widths stay.
void ShowOnlyDefaultColumns(QHeaderView &header) {
  for (int column = 0; column < header.count(); ++column)
    header.setSectionHidden(column, true);
  for (int position = 0; position < int(DefaultColumns.size()); ++position) {
    const int column = DefaultColumns[position];
    header.setSectionHidden(column, false);
    header.moveSection(header.visualIndex(column), position);
  }
}

} // namespace

void TMainWindow::ShowPreferences() {
  if (!Parts.Dialogs.Preferences)
    return;
  TPreferencesDialog &dialog = *Parts.Dialogs.Preferences;
  QHeaderView &header = *Parts.ListView->header();
  CentreDialog(dialog);

  TPreferences current;
  current.GameDir = GameDir;
  current.SaveDir = SaveDir;
  current.Interested = Interested;
  for (int column = 0; column < ColumnCount && column < header.count(); ++column)
    current.Visible[column] = !header.isSectionHidden(column);
  dialog.SetDialogService(&Parts.DialogService);
  dialog.Fill(current);
  if (dialog.exec() != QDialog::Accepted)
    return;

  const TPreferences chosen = dialog.Values();
  GameDir = chosen.GameDir;
  SaveDir = chosen.SaveDir;
  Interested = chosen.Interested;
  if (header.count() < ColumnCount)
    return;
  if (chosen.DefaultColumns) {
    ShowOnlyDefaultColumns(header);
  } else {
    for (int column = 0; column < ColumnCount; ++column)
      header.setSectionHidden(column, !chosen.Visible[column]);
  }
}

} // namespace talvoran
