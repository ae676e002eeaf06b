// TPreferencesCommand: Options > Preferences (FmnuiPreferences): the
// folders, the scout-list option, the short form of money, the user's own
// club (chosen among the open game's clubs) and the visible columns, edited in the preferences
// dialog and applied at once when it closes with OK (Applied then tells who shows what the settings
// hold). Cancel changes nothing.
#pragma once

#include <QObject>

class QAction;
class QHeaderView;
class QWidget;

namespace talvoran {

class TDialogService;
class TGameSession;
class TPreferencesDialog;
class TUserSettings;

class TPreferencesCommand : public QObject {
  Q_OBJECT
public:
  // header: the result list's, whose columns the dialog shows and hides;
  // window: the dialog is centred over it.
  // session: whose open game's clubs the dialog offers.
  TPreferencesCommand(TUserSettings &settings, const TGameSession &session,
                      TPreferencesDialog &dialog, TDialogService &dialogs, QHeaderView &header,
                      QWidget &window);

  QAction *Action() const { return PreferencesAction; }
  void ShowPreferences();

signals:
  void Applied();

private:
  TUserSettings &Settings;
  const TGameSession &Session;
  TPreferencesDialog &Dialog;
  TDialogService &Dialogs;
  QHeaderView &Header;
  QWidget &Window;
  QAction *PreferencesAction;
};

} // namespace talvoran
