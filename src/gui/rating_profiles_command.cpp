// Options > Rating Profiles: choosing the profile every rating of the
// program follows, and keeping the choice in the settings.
#include <QSettings>

#include "main_window.h"
#include "player_list_model.h"
#include "rating/rating_store.h"
#include "rating_profile_library.h"
#include "rating_profiles_dialog.h"

namespace talvoran {

namespace {

// The settings value naming the chosen profile's file; absent for the
// built-in profile, so that a user who never chose one keeps exactly the
// settings he had.
constexpr auto RatingProfileValue = "RatingProfile";

} // namespace

const TRatingScheme &TMainWindow::RatingScheme() const {
  return Ratings->Scheme();
}

void TMainWindow::SetRatingProfileFolder(const QString &folder) {
  // The dialog lists the library it was made with.
  delete Parts.RatingProfilesDialog;
  Parts.RatingProfilesDialog = nullptr;
  Profiles = std::make_unique<TRatingProfileLibrary>(folder);
  UseRatingProfile(0);
}

void TMainWindow::UseRatingProfile(int index) {
  if (index < 0 || index >= static_cast<int>(Profiles->Entries().size()))
    return;
  const TRatingProfileLibrary::TEntry &entry = Profiles->Entry(index);
  ChosenProfileFile = entry.File;
  // The list rates through the store; the earlier save's own store rates
  // with the same profile.
  Ratings->SetProfile(entry.Profile);
  Parts.Baseline.SetProfile(entry.Profile);
  Parts.PlayerModel->RatingsChanged();
}

void TMainWindow::ShowRatingProfiles() {
  if (!Parts.RatingProfilesDialog)
    Parts.RatingProfilesDialog = new TRatingProfilesDialog(*Profiles, Parts.DialogService, this);
  TRatingProfilesDialog &dialog = *Parts.RatingProfilesDialog;
  dialog.Select(std::max(0, Profiles->FindFile(ChosenProfileFile)));
  const bool chosen = RunDialog(&dialog);
  // Saved edits of the profile in use count at once, and a deleted one
  // leaves the built-in profile in its place.
  const int index = chosen ? dialog.Chosen() : Profiles->FindFile(ChosenProfileFile);
  UseRatingProfile(std::max(0, index));
}

void TMainWindow::RestoreRatingProfile() {
  if (!Settings.Program)
    return;
  const QString file = Settings.Program->value(RatingProfileValue).toString();
  if (!file.isEmpty())
    UseRatingProfile(std::max(0, Profiles->FindFile(file)));
}

void TMainWindow::StoreRatingProfile() {
  if (!Settings.Program || !Settings.Program->isWritable())
    return;
  if (ChosenProfileFile.isEmpty())
    Settings.Program->remove(RatingProfileValue);
  else
    Settings.Program->setValue(RatingProfileValue, ChosenProfileFile);
  Settings.Program->sync();
}

} // namespace talvoran
