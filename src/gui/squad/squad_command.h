// TSquadCommand: what the user's own club (Preferences, "My Club") adds. While
// the club is chosen and the open game has it (found by place and short name,
// squad/my_club.h), the result list has the column "Squad Fit" (hidden until
// shown from the header's menu), and Search > Squad Depth (FactSquadDepth)
// shows the club's squad per class in a dialog.
//
// The fit is worked out again whenever what it rests on changes: another
// game, another club, another profile (Follow is connected before the list
// re-sorts for a profile, so the sort reads the new fit).
#pragma once

#include <QObject>

#include "squad/squad_fit_columns.h"

class QAction;
class QWidget;

namespace talvoran {

class TGameSession;
class TPlayerListView;
class TSquadDepthDialog;
class TUserSettings;

class TSquadCommand : public QObject {
  Q_OBJECT
public:
  TSquadCommand(TGameSession &session, const TUserSettings &settings, TPlayerListView &list,
                QWidget &window);

  QAction *DepthAction() const { return ShowDepthAction; }
  void ShowDepth();
  // The user's club in the open game; null when none is chosen or the game
  // has no such club.
  const TClubRecord *MyClub() const;
  const TSquadFitColumns &Columns() const { return FitColumns; }
  TSquadDepthDialog *DepthDialog() const { return Dialog; }

  // Brings the column and the action in line with the chosen club, the open
  // game and the profile.
  void Follow();

private:
  TGameSession &Session;
  const TUserSettings &Settings;
  TPlayerListView &List;
  QWidget &Window;
  QAction *ShowDepthAction;
  TSquadFitColumns FitColumns;
  TSquadDepthDialog *Dialog = nullptr; // made when first shown
};

} // namespace talvoran
