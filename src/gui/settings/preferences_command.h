// TPreferencesCommand: Options > Preferences (FmnuiPreferences): the
// folders, the scout-list option, the short form of money and the visible
// columns, edited in the preferences dialog and applied at once when it
// closes with OK (Applied then tells who shows what the settings hold).
// Cancel changes nothing.
#pragma once

#include <QObject>

class QAction;
class QHeaderView;
class QWidget;

namespace talvoran {

class TDialogService;
class TPreferencesDialog;
class TUserSettings;

class TPreferencesCommand : public QObject {
  Q_OBJECT
public:
  // header: the result list's, whose columns the dialog shows and hides;
  // window: the dialog is centred over it.
  TPreferencesCommand(TUserSettings &settings, TPreferencesDialog &dialog, TDialogService &dialogs,
                      QHeaderView &header, QWidget &window);

  QAction *Action() const { return PreferencesAction; }
  void ShowPreferences();

signals:
  void Applied();

private:
  TUserSettings &Settings;
  TPreferencesDialog &Dialog;
  TDialogService &Dialogs;
  QHeaderView &Header;
  QWidget &Window;
  QAction *PreferencesAction;
};

} // namespace talvoran
