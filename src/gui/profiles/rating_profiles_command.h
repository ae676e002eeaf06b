// TRatingProfilesCommand: Options > Rating Profiles (FmnuiRatingProfiles):
// the profiles dialog over the library of profiles, and the choice of the
// profile every rating of the program follows, handed to the session. The
// choice is kept in the settings: the chosen profile's file name, nothing for
// the built-in profile, so a user who never chose one keeps exactly the
// settings he had.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QAction;
class QSettings;
class QWidget;

namespace talvoran {

class TDialogService;
class TGameSession;
class TRatingProfileLibrary;
class TRatingProfilesDialog;

class TRatingProfilesCommand : public QObject {
  Q_OBJECT
public:
  // window: the dialog's owner, centred over it.
  TRatingProfilesCommand(TGameSession &session, TDialogService &dialogs, QWidget &window);
  ~TRatingProfilesCommand() override;

  QAction *Action() const { return ProfilesAction; }
  void ShowRatingProfiles();

  TRatingProfileLibrary &Library() { return *Profiles; }
  // Lists the user's profiles from folder instead of the application's data
  // folder (tests); the built-in profile is chosen.
  void SetFolder(const QString &folder);
  // Rates with the library's entry at index from now on.
  void UseRatingProfile(int index);
  // The dialog, once the command has shown it (null before).
  TRatingProfilesDialog *Dialog() const { return ProfilesDialog; }

  // The profile chosen in an earlier run, when its file is still there.
  void Restore(const QSettings &settings);
  void Store(QSettings &settings) const;

private:
  TGameSession &Session;
  TDialogService &Dialogs;
  QWidget &Window;
  std::unique_ptr<TRatingProfileLibrary> Profiles;
  QAction *ProfilesAction;
  TRatingProfilesDialog *ProfilesDialog = nullptr;
};

} // namespace talvoran
