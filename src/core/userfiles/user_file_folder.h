// TUserFileFolder: one folder of the user's JSON files of one kind (rating
// profiles, saved searches, shortlists), each file one item, known by its
// file name ("Wide play.json"). Every kind lives in a folder of its own in
// the application's data folder, named by one rule: lower case, plural
// (UserFileFolderName).
//
// Files of folders the program used before (the saved searches were in
// "Presets") are listed too, read where they are and never moved, so no file
// of the user's is lost or hidden; a file of the same name in the folder
// itself wins. New files are written to the folder only.
//
// Listing never fails: a missing folder lists nothing. Writing creates the
// folder when needed and replaces a file only once the new one is complete
// (export/safe_file.h); it throws TExportError. The folder is read and
// written by UTF-8 names through the platform layer.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace talvoran {

enum class TUserFileKind { RatingProfiles, SearchPresets, Shortlists };

// "profiles", "presets", "shortlists".
std::string_view UserFileFolderName(TUserFileKind kind);
// The folders earlier versions kept the kind in ("Presets" for the searches).
std::vector<std::string_view> OlderUserFileFolderNames(TUserFileKind kind);

class TUserFileFolder {
public:
  struct TFile {
    std::string Name;           // "Wide play.json"
    std::filesystem::path Path; // where it is, in the folder or an older one
    bool operator==(const TFile &) const = default;
  };

  // The kind's folder (and its older folders) in dataFolder.
  TUserFileFolder(const std::filesystem::path &dataFolder, TUserFileKind kind);
  // A folder of its own (tests, a folder the user chose), without older ones.
  explicit TUserFileFolder(std::filesystem::path folder,
                           std::vector<std::filesystem::path> olderFolders = {});

  const std::filesystem::path &Folder() const { return Dir; }

  // Every "*.json" file ("*.JSON" too), ordered by name.
  std::vector<TFile> Files() const;
  // The listed file named name; an empty Name when there is none.
  TFile Find(std::string_view name) const;

  // A file name for an item titled title, taken by no file listed: the
  // title's letters, digits, blanks, '-', '_' and characters beyond ASCII
  // (any other ASCII character, which some file systems refuse, becomes
  // '_'), trimmed, fallback when nothing is left, then " 2", " 3"... when
  // needed, and ".json".
  std::string NewFileName(std::string_view title, std::string_view fallback = "file") const;

  // Writes bytes as the file named name in the folder; returns its path.
  std::filesystem::path Write(std::string_view name, std::string_view bytes) const;
  // Removes a listed file, wherever it is.
  std::error_code Remove(const TFile &file) const;

private:
  std::filesystem::path Dir;
  std::vector<std::filesystem::path> OlderDirs;
};

} // namespace talvoran
