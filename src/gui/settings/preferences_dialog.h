// TPreferencesDialog: the preferences dialog ("Preferences"). Its "General" page
// holds the game and save folders (typed, or chosen with the folder button
// beside each edit, which adds a trailing separator), the scout-list option
// the short form of money in the list and "My Club", the user's own club among
// the open game's clubs ("(none)" first; a club chosen before that the open
// game does not have stays chosen, marked so); its "Columns" page holds one checkable entry per
// result column in column-index order ("Name" cannot be changed) and "Use Default Columns", which
// locks and greys the list while ticked.
//
// The dialog only holds values: the Preferences command fills it, shows it
// and applies what it holds when it closes with OK (preferences_command.h).
// No input is checked.
#pragma once

#include <QDialog>
#include <QString>

#include <vector>

#include "dialogs/dialog_service.h"
#include "results/columns.h"
#include "settings/user_settings.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QComboBox;
class QTabWidget;
class QToolButton;

namespace talvoran {

struct TPreferences {
  QString GameDir;
  QString SaveDir;
  bool Interested = false;
  bool CsvUtf8 = false;    // CSV files in UTF-8 instead of windows-1252
  bool ShortMoney = false; // Value and Wage as "£1.65M"
  // By column index: the list's own columns, which the dialog lists.
  std::vector<bool> Visible = std::vector<bool>(ColumnCount);
  bool DefaultColumns = false; // "Use Default Columns" ticked
  // The open game's clubs in their stored order (none while no game is open)
  // and the one chosen among them (or before them).
  std::vector<TMyClub> Clubs;
  TMyClub MyClub;
};

class TPreferencesDialog : public QDialog {
  Q_OBJECT
public:
  explicit TPreferencesDialog(QWidget *parent = nullptr);

  // Where the folder buttons ask for a folder (not owned; null: the
  // dialog's own service, which shows the real folder browser).
  void SetDialogService(TDialogService *service);

  // Puts preferences into the controls, except DefaultColumns: "Use Default
  // Columns" always starts unticked, with the column list unlocked.
  void Fill(const TPreferences &preferences);
  TPreferences Values() const;

  // The folder buttons: the folder browser for the edit beside them.
  void BrowseGameFolder();
  void BrowseSaveFolder();
  // Locks and greys the column list while "Use Default Columns" is ticked.
  void LockColumnList();

private:
  QWidget *CreateGeneralPage();
  QWidget *CreateColumnsPage();
  void BrowseFolder(QLineEdit &edit, const QString &prompt);
  void FillClubs(const std::vector<TMyClub> &clubs, const TMyClub &chosen);

  // Where an entry of the club box keeps its club.
  static constexpr int PlaceRole = Qt::UserRole;
  static constexpr int ShortNameRole = Qt::UserRole + 1;

  TDialogService OwnDialogs;
  TDialogService *Dialogs = &OwnDialogs;

  QTabWidget *Pages = nullptr;
  QLineEdit *GameDirEdit = nullptr;
  QToolButton *GameDirButton = nullptr;
  QLineEdit *SaveDirEdit = nullptr;
  QToolButton *SaveDirButton = nullptr;
  QCheckBox *InterestedBox = nullptr;
  QComboBox *CsvEncodingBox = nullptr;
  QCheckBox *ShortMoneyBox = nullptr;
  QComboBox *MyClubBox = nullptr;
  QListWidget *ColumnList = nullptr;
  QCheckBox *DefaultColumnsBox = nullptr;
  QPushButton *OkButton = nullptr;
  QPushButton *CancelButton = nullptr;
};

} // namespace talvoran
