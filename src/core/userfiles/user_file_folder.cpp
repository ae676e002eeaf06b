/*
 * Lists, finds, names, writes and removes the user's JSON files of one kind. Files() reads the
 * disk anew at each call, the main folder first and the older ones after it, with a set of names
 * that lets the first file of a name hide later ones. Find and NewFileName both build on that
 * listing, so they see the same files, older folders included. Write touches the main folder only,
 * while Remove goes by the path a listing gave.
 */
#include "user_file_folder.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "export/safe_file.h"
#include "platform/utf8_path.h"

namespace talvoran {

namespace {

// The name must be longer than the extension, so a file called just ".json" does not count.
bool IsJsonFileName(std::string_view name) {
  constexpr std::string_view extension = ".json";
  if (name.size() <= extension.size())
    return false;
  const std::string_view end = name.substr(name.size() - extension.size());
  return std::equal(end.begin(), end.end(), extension.begin(), [](char a, char b) {
    return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
  });
}

// The JSON files directly in folder, by name.
void AddFiles(const std::filesystem::path &folder, std::vector<TUserFileFolder::TFile> &files,
              std::set<std::string> &names) {
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  // A folder that is missing or cannot be opened adds nothing, so callers need not test for it
  // first.
  if (error)
    return;
  for (const std::filesystem::directory_entry &entry : entries) {
    std::error_code kind;
    if (!entry.is_regular_file(kind))
      continue;
    std::string name = PathToUtf8(entry.path().filename());
    // The set keeps its own copy of the name, so name can be moved afterwards; the insert fails
    // for a name an earlier folder gave, and that file is left out.
    if (IsJsonFileName(name) && names.insert(name).second)
      files.push_back({std::move(name), entry.path()});
  }
}

// ASCII letters and digits, and everything beyond ASCII: a file name may
// hold "ä" or "Ž" on every system the program runs on.
bool Kept(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
         c == '-' || c == '_' || c >= 0x80;
}

// The UTF-8 sequences of text, each with its first code point.
template <typename Visit> void ForEachCharacter(std::string_view text, Visit visit) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0xC0   ? 1
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF8 ? 4
                                             : 1;
    // substr stops at the end of text, so a cut-off sequence comes out shorter than length; it
    // still holds at least one byte, which keeps the loop moving.
    const std::string_view sequence = text.substr(i, length);
    // 0 (replaced) for a byte that starts no sequence and a cut-off sequence.
    char32_t code = lead < 0x80 ? lead : 0;
    const bool whole = std::all_of(sequence.begin() + 1, sequence.end(), [](char c) {
      return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    });
    if (length > 1 && sequence.size() == length && whole) {
      // The mask drops the lead byte's length bits: for "ä" (C3 A4) 0xC3 & 0x1F is 3, and 3 << 6 |
      // 0x24 gives 0xE4.
      code = lead & (0xFF >> (length + 1));
      for (std::size_t k = 1; k < length; ++k)
        code = (code << 6) | (static_cast<unsigned char>(sequence[k]) & 0x3F);
    }
    visit(sequence, code);
    i += sequence.size();
  }
}

} // namespace

std::string_view UserFileFolderName(TUserFileKind kind) {
  switch (kind) {
  case TUserFileKind::RatingProfiles:
    return "profiles";
  case TUserFileKind::SearchPresets:
    return "presets";
  case TUserFileKind::Shortlists:
    return "shortlists";
  }
  return "files";
}

std::vector<std::string_view> OlderUserFileFolderNames(TUserFileKind kind) {
  if (kind == TUserFileKind::SearchPresets)
    return {"Presets"};
  return {};
}

TUserFileFolder::TUserFileFolder(const std::filesystem::path &dataFolder, TUserFileKind kind)
    : Dir(dataFolder / PathFromUtf8(UserFileFolderName(kind))) {
  for (const std::string_view older : OlderUserFileFolderNames(kind))
    OlderDirs.push_back(dataFolder / PathFromUtf8(older));
}

TUserFileFolder::TUserFileFolder(std::filesystem::path folder,
                                 std::vector<std::filesystem::path> olderFolders)
    : Dir(std::move(folder)), OlderDirs(std::move(olderFolders)) {}

std::vector<TUserFileFolder::TFile> TUserFileFolder::Files() const {
  std::vector<TFile> files;
  std::set<std::string> names;
  AddFiles(Dir, files, names);
  for (const std::filesystem::path &older : OlderDirs) {
    // On a system whose names ignore letter case the older folder may be
    // the folder itself.
    std::error_code error;
    // The answer is false when a path is missing, so the older files are still listed before the
    // folder itself exists.
    if (!std::filesystem::equivalent(older, Dir, error))
      AddFiles(older, files, names);
  }
  std::sort(files.begin(), files.end(),
            [](const TFile &a, const TFile &b) { return a.Name < b.Name; });
  return files;
}

TUserFileFolder::TFile TUserFileFolder::Find(std::string_view name) const {
  for (TFile &file : Files())
    if (file.Name == name)
      return std::move(file);
  return {};
}

std::string TUserFileFolder::NewFileName(std::string_view title, std::string_view fallback) const {
  std::string stem;
  // A title "4/4/2 v1.5" becomes "4_4_2 v1_5": the dot is replaced like the slash.
  ForEachCharacter(title, [&stem](std::string_view sequence, char32_t code) {
    if (code != 0 && Kept(code))
      stem += sequence;
    else
      stem += '_';
  });
  stem.erase(0, stem.find_first_not_of(' '));
  // If the title was all blanks, stem is empty by now and npos + 1 wraps to 0, so this erases
  // nothing and fallback steps in.
  stem.erase(stem.find_last_not_of(' ') + 1);
  if (stem.empty())
    stem = fallback;
  std::set<std::string> taken;
  for (const TFile &file : Files())
    taken.insert(file.Name);
  std::string name = stem + ".json";
  // With "Wide play.json" and "Wide play 2.json" taken, this ends at "Wide play 3.json". Names in
  // older folders count as taken, or the new file would hide one of them.
  for (int n = 2; taken.contains(name); ++n)
    name = stem + " " + std::to_string(n) + ".json";
  return name;
}

std::filesystem::path TUserFileFolder::Write(std::string_view name, std::string_view bytes) const {
  std::error_code error;
  std::filesystem::create_directories(Dir, error); // a failure shows when the file is made
  const std::filesystem::path path = Dir / PathFromUtf8(name);
  ReplaceFile(path, [bytes](TOutput &output) { output.Write(bytes); });
  return path;
}

std::error_code TUserFileFolder::Remove(const TFile &file) const {
  std::error_code error;
  // remove answers false without an error for a file that is already gone; that becomes an error
  // here, so the caller hears that nothing was removed.
  if (!std::filesystem::remove(file.Path, error) && !error)
    error = std::make_error_code(std::errc::no_such_file_or_directory);
  return error;
}

} // namespace talvoran
