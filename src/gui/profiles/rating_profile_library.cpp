#include "profiles/rating_profile_library.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>

#include "export/safe_file.h"
#include "rating/profile_file.h"

namespace talvoran {

namespace {

std::filesystem::path PathOf(const QString &path) {
  return std::filesystem::path(path.toStdU16String());
}

void WriteProfile(const TRatingProfile &profile, const QString &path) {
  const std::string json = ProfileToJson(profile);
  QDir().mkpath(QFileInfo(path).absolutePath());
  ReplaceFile(PathOf(path), [&json](TOutput &output) { output.Write(json); });
}

} // namespace

TRatingProfileLibrary::TRatingProfileLibrary(QString folder) : Dir(std::move(folder)) {
  if (Dir.isEmpty())
    Dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/profiles";
  Reload();
}

void TRatingProfileLibrary::Reload() {
  List.clear();
  Skipped.clear();
  List.push_back({DefaultProfile(), {}});
  const QStringList files = QDir(Dir).entryList({"*.json"}, QDir::Files, QDir::Name);
  for (const QString &file : files) {
    TProfileReadResult read = ReadProfileFile(PathOf(QDir(Dir).filePath(file)));
    if (read.Ok())
      List.push_back({std::move(read).Profile(), file});
    else
      Skipped.push_back(QString::fromStdString(read.Error()));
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
  for (int n = 2; taken(name); ++n)
    name = base + " " + std::to_string(n);
  return name;
}

QString TRatingProfileLibrary::NewFileName(const std::string &profileName) const {
  // Letters, digits, blanks, '-' and '_' of the name; anything else, which
  // some file systems refuse, becomes '_'.
  QString stem;
  for (const QChar c : QString::fromStdString(profileName))
    stem += c.isLetterOrNumber() || c == ' ' || c == '-' || c == '_' ? c : QChar('_');
  stem = stem.trimmed();
  if (stem.isEmpty())
    stem = "profile";
  QString file = stem + ".json";
  for (int n = 2; QFileInfo::exists(QDir(Dir).filePath(file)); ++n)
    file = stem + " " + QString::number(n) + ".json";
  return file;
}

int TRatingProfileLibrary::Store(const TRatingProfile &profile, int index) {
  const QString file =
      index >= 0 && !Entry(index).BuiltIn() ? Entry(index).File : NewFileName(profile.Name);
  WriteProfile(profile, QDir(Dir).filePath(file));
  Reload();
  return FindFile(file);
}

void TRatingProfileLibrary::Remove(int index) {
  if (index < 0 || Entry(index).BuiltIn())
    return;
  QFile::remove(QDir(Dir).filePath(Entry(index).File));
  Reload();
}

int TRatingProfileLibrary::Import(const QString &path, QString &reason) {
  TProfileReadResult read = ReadProfileFile(PathOf(path));
  if (!read.Ok()) {
    reason = QString::fromStdString(read.Error());
    return -1;
  }
  TRatingProfile profile = std::move(read).Profile();
  profile.Name = UniqueName(profile.Name);
  return Store(profile);
}

void TRatingProfileLibrary::Export(int index, const QString &path) const {
  WriteProfile(Entry(index).Profile, path);
}

} // namespace talvoran
