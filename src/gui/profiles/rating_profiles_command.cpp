/*
 * Ties the menu action, the profile library, the dialog and the session together. Every choice
 * goes through UseRatingProfile, which hands the session both the profile and its file name; that
 * name is read back from the session to select the dialog's entry and to store the setting. The
 * dialog is made on first use and keeps a reference to the library, so SetFolder deletes it before
 * it replaces the library.
 */
#include "profiles/rating_profiles_command.h"

#include <QAction>
#include <QSettings>
#include <QWidget>

#include <algorithm>

#include "app/game_session.h"
#include "common/action.h"
#include "dialogs/dialog_placement.h"
#include "profiles/rating_profile_library.h"
#include "profiles/rating_profiles_dialog.h"

namespace talvoran {

namespace {

// The settings value naming the chosen profile's file.
constexpr auto RatingProfileValue = "RatingProfile";

} // namespace

TRatingProfilesCommand::TRatingProfilesCommand(TGameSession &session, TDialogService &dialogs,
                                               QWidget &window)
    : QObject(&window), Session(session), Dialogs(dialogs), Window(window),
      Profiles(std::make_unique<TRatingProfileLibrary>()) {
  ProfilesAction = MakeAction(this, {.Name = "FmnuiRatingProfiles", .Text = "&Rating Profiles..."},
                              [this] { ShowRatingProfiles(); });
}

// Defined here because the unique_ptr needs the complete library type to delete it.
TRatingProfilesCommand::~TRatingProfilesCommand() = default;

void TRatingProfilesCommand::SetFolder(const QString &folder) {
  // The dialog lists the library it was made with.
  delete ProfilesDialog;
  ProfilesDialog = nullptr;
  Profiles = std::make_unique<TRatingProfileLibrary>(folder);
  UseRatingProfile(0);
}

void TRatingProfilesCommand::UseRatingProfile(int index) {
  // An index outside the library is ignored, and the session keeps the profile it has.
  if (index < 0 || index >= static_cast<int>(Profiles->Entries().size()))
    return;
  const TRatingProfileLibrary::TEntry &entry = Profiles->Entry(index);
  Session.UseRatingProfile(entry.Profile, entry.File);
}

void TRatingProfilesCommand::ShowRatingProfiles() {
  if (!ProfilesDialog)
    ProfilesDialog = new TRatingProfilesDialog(*Profiles, Dialogs, &Window);
  TRatingProfilesDialog &dialog = *ProfilesDialog;
  // FindFile gives -1 when the file is gone, which the max turns into 0, the built-in profile.
  dialog.Select(std::max(0, Profiles->FindFile(Session.RatingProfileFile())));
  const bool chosen = RunCentred(dialog, Window);
  // Saved edits of the profile in use count at once, and a deleted one
  // leaves the built-in profile in its place.
  const int index = chosen ? dialog.Chosen() : Profiles->FindFile(Session.RatingProfileFile());
  UseRatingProfile(std::max(0, index));
}

void TRatingProfilesCommand::Restore(const QSettings &settings) {
  const QString file = settings.value(RatingProfileValue).toString();
  if (!file.isEmpty())
    UseRatingProfile(std::max(0, Profiles->FindFile(file)));
}

void TRatingProfilesCommand::Store(QSettings &settings) const {
  if (!settings.isWritable())
    return;
  // The built-in profile has an empty file name; its choice is kept as the absence of the value.
  if (Session.RatingProfileFile().isEmpty())
    settings.remove(RatingProfileValue);
  else
    settings.setValue(RatingProfileValue, Session.RatingProfileFile());
  settings.sync();
}

} // namespace talvoran
