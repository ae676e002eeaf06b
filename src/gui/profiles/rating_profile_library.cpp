/*
 * Holds a list that Reload rebuilds from the folder, with the built-in profile at index 0. Store
 * and Remove change the files first and then reload, so indices and entry references taken earlier
 * no longer hold; an entry is found again by its file name. Import renames what it read and goes
 * through Store, while Export leaves the list alone.
 */
#include "profiles/rating_profile_library.h"

#include <QStandardPaths>

#include <filesystem>

#include "common/folder_paths.h"
#include "export/safe_file.h"
#include "rating/profile_file.h"

namespace talvoran {

namespace {

QString DataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

// Dir is declared before Files, so it is already set when Files chooses its folder.
TRatingProfileLibrary::TRatingProfileLibrary(QString folder)
    : Dir(std::move(folder)),
      Files(Dir.isEmpty()
                ? TUserFileFolder(FileSystemPath(DataFolder()), TUserFileKind::RatingProfiles)
                : TUserFileFolder(FileSystemPath(Dir))) {
  if (Dir.isEmpty())
    Dir = QtPath(Files.Folder());
  Reload();
}

void TRatingProfileLibrary::Reload() {
  List.clear();
  Skipped.clear();
  List.push_back({DefaultProfile(), {}});
  for (const TUserFileFolder::TFile &file : Files.Files()) {
    TProfileReadResult read = ReadProfileFile(file.Path);
    if (read.Ok())
      List.push_back({std::move(read).Value(), QString::fromStdString(file.Name)});
    else
      Skipped.push_back(QString::fromStdString(read.Error().Text()));
  }
}

int TRatingProfileLibrary::FindFile(const QString &file) const {
  for (std::size_t i = 0; i < List.size(); ++i)
    if (List[i].File == file)
      return static_cast<int>(i);
  return -1;
}

std::string TRatingProfileLibrary::UniqueName(const std::string &base) const {
  const auto taken = [this](const std::string &name) {
    for (const TEntry &entry : List)
      if (entry.Profile.Name == name)
        return true;
    return false;
  };
  std::string name = base;
  // Names are compared exactly: with "Wide" and "Wide 2" taken, "Wide" becomes "Wide 3".
  for (int n = 2; taken(name); ++n)
    name = base + " " + std::to_string(n);
  return name;
}

// The built-in entry's index also leads to a new file. The file name is copied before Reload
// replaces the entries, and the result is -1 if the written file cannot be read back.
int TRatingProfileLibrary::Store(const TRatingProfile &profile, int index) {
  const std::string file = index >= 0 && !Entry(index).BuiltIn()
                               ? Entry(index).File.toStdString()
                               : Files.NewFileName(profile.Name, "profile");
  Files.Write(file, ProfileToJson(profile));
  Reload();
  return FindFile(QString::fromStdString(file));
}

void TRatingProfileLibrary::Remove(int index) {
  if (index < 0 || Entry(index).BuiltIn())
    return;
  Files.Remove(Files.Find(Entry(index).File.toStdString()));
  Reload();
}

int TRatingProfileLibrary::Import(const QString &path, QString &reason) {
  TProfileReadResult read = ReadProfileFile(FileSystemPath(path));
  if (!read.Ok()) {
    reason = QString::fromStdString(read.Error().Text());
    return -1;
  }
  TRatingProfile profile = std::move(read).Value();
  profile.Name = UniqueName(profile.Name);
  return Store(profile);
}

void TRatingProfileLibrary::Export(int index, const QString &path) const {
  const std::string json = ProfileToJson(Entry(index).Profile);
  ReplaceFile(FileSystemPath(path), [&json](TOutput &output) { output.Write(json); });
}

} // namespace talvoran
