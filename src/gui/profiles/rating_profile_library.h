// TRatingProfileLibrary: the rating profiles the user chooses from. The
// built-in default comes first and can be neither changed nor removed; the
// user's own follow, one JSON file each (the file format of profile_file.h,
// so they can be shared and edited by hand) in the user's folder of profiles
// (userfiles/user_file_folder.h), by default "profiles" in the application's
// data folder, listed by file name.
//
// A user profile is known by its file's name ("Wide play.json"), which is
// also what the settings remember. Files that cannot be read are left out of
// the list and their one-line reasons kept, so one broken file hides nothing
// else. Every write goes through the safe file replacement: a failed write
// leaves the old file as it was and throws TExportError.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "rating/rating_profile.h"
#include "userfiles/user_file_folder.h"

namespace talvoran {

class TRatingProfileLibrary {
public:
  struct TEntry {
    TRatingProfile Profile;
    QString File; // the file's name in the folder; empty for the built-in profile
    bool BuiltIn() const { return File.isEmpty(); }
  };

  // folder empty: "profiles" in the application's data folder.
  explicit TRatingProfileLibrary(QString folder = {});

  const QString &Folder() const { return Dir; }
  // Reads the folder again.
  void Reload();
  const std::vector<TEntry> &Entries() const { return List; }
  const TEntry &Entry(int index) const { return List.at(static_cast<std::size_t>(index)); }
  // The reasons of the files left out at the last Reload.
  const QStringList &Problems() const { return Skipped; }
  // The entry of the file named file (empty: the built-in profile); -1 when none.
  int FindFile(const QString &file) const;

  // A profile name no entry has yet: base, else "base 2", "base 3"...
  std::string UniqueName(const std::string &base) const;
  // Writes profile as the user profile at index (its file is kept), or as a
  // new file named after the profile when index is -1; returns its index
  // after the list is read again.
  int Store(const TRatingProfile &profile, int index = -1);
  // Removes a user profile's file.
  void Remove(int index);
  // Reads a profile file from anywhere and stores a copy under a name no
  // other entry has; returns its index, or -1 and the one-line reason.
  int Import(const QString &path, QString &reason);
  // Writes the entry's profile to path.
  void Export(int index, const QString &path) const;

private:
  QString Dir;
  TUserFileFolder Files;
  std::vector<TEntry> List;
  QStringList Skipped;
};

} // namespace talvoran
