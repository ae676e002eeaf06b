/*
 * Copies the settings, the open game's clubs and the header's hidden flags into one TPreferences,
 * lets the dialog edit it, and writes the result back only on OK. The dialog works on its own
 * values throughout, so cancelling needs no undo. Applied is emitted last, when the settings and
 * the header have both been updated.
 */
#include "settings/preferences_command.h"

#include <QAction>
#include <QHeaderView>

#include "app/game_session.h"
#include "common/action.h"
#include "common/ansi_codec.h"
#include "dialogs/dialog_placement.h"
#include "results/columns.h"
#include "settings/preferences_dialog.h"
#include "settings/user_settings.h"

namespace talvoran {

namespace {

// Only the nine default columns shown, at positions 0 to 8 in their default
// order; the others keep their relative order behind them. Widths stay.
void ShowOnlyDefaultColumns(QHeaderView &header) {
  for (int column = 0; column < header.count(); ++column)
    header.setSectionHidden(column, true);
  // Going upwards keeps the places already filled: a column not placed yet stands at position or
  // behind it, so moving it shifts only later ones. With defaults 4, 2 and the order 0 1 2 3 4,
  // the first move gives 4 0 1 2 3 and the second 4 2 0 1 3.
  for (int position = 0; position < int(DefaultColumns.size()); ++position) {
    const int column = DefaultColumns[position];
    header.setSectionHidden(column, false);
    header.moveSection(header.visualIndex(column), position);
  }
}

} // namespace

TPreferencesCommand::TPreferencesCommand(TUserSettings &settings, const TGameSession &session,
                                         TPreferencesDialog &dialog, TDialogService &dialogs,
                                         QHeaderView &header, QWidget &window)
    : QObject(&window), Settings(settings), Session(session), Dialog(dialog), Dialogs(dialogs),
      Header(header), Window(window) {
  PreferencesAction = MakeAction(this, {.Name = "FmnuiPreferences", .Text = "&Preferences"},
                                 [this] { ShowPreferences(); });
}

void TPreferencesCommand::ShowPreferences() {
  CentreDialog(Dialog, Window);
  TPreferences current;
  current.GameDir = Settings.GameDir();
  current.SaveDir = Settings.SaveDir();
  current.Interested = Settings.Interested();
  current.CsvUtf8 = Settings.CsvUtf8();
  current.ShortMoney = Settings.ShortMoney();
  current.MyClub = Settings.MyClub();
  if (Session.GameOpen()) {
    const TAnsiCodec codec;
    int place = 0;
    // A club's place is its index in the stored order, counted from 0.
    for (const TClubRecord &club : Session.Database().Clubs())
      current.Clubs.push_back({place++, codec.ToQString(club.ShortName.View())});
  }
  for (int column = 0; column < ColumnCount && column < Header.count(); ++column)
    current.Visible[static_cast<std::size_t>(column)] = !Header.isSectionHidden(column);
  Dialog.SetDialogService(&Dialogs);
  Dialog.Fill(current);
  if (Dialog.exec() != QDialog::Accepted)
    return;

  const TPreferences chosen = Dialog.Values();
  Settings.SetGameDir(chosen.GameDir);
  Settings.SetSaveDir(chosen.SaveDir);
  Settings.SetInterested(chosen.Interested);
  Settings.SetCsvUtf8(chosen.CsvUtf8);
  Settings.SetShortMoney(chosen.ShortMoney);
  Settings.SetMyClub(chosen.MyClub);
  if (Header.count() >= ColumnCount) {
    // The ticks in Visible come back from the dialog in either case, but the default set takes
    // precedence. The other branch leaves the column order as it is.
    if (chosen.DefaultColumns) {
      ShowOnlyDefaultColumns(Header);
    } else {
      for (int column = 0; column < ColumnCount; ++column)
        Header.setSectionHidden(column, !chosen.Visible[static_cast<std::size_t>(column)]);
    }
  }
  emit Applied();
}

} // namespace talvoran
