/*
 * Stores shortlists through Files and keeps no copy of them: ReadAll parses the folder's files
 * anew on each call, and Find searches what it returns. Create, Save and Rename pass the list
 * through CheckedJson before Files.Write is called, so a list refused there does not replace a
 * file.
 */
#include "shortlist_library.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "export/export_error.h"
#include "shortlist_file.h"
#include "userfiles/user_file.h"

namespace talvoran {

namespace {

std::string CheckedJson(const TShortlist &list, const TUserFileFolder::TFile &file) {
  if (list.Name.empty())
    throw std::invalid_argument("a shortlist needs a name");
  std::string json = ShortlistJson(list);
  // A list the reader would refuse is not written.
  if (json.size() > MaxShortlistFileBytes)
    throw TExportError("Cannot write file " + file.Name + ": the shortlist \"" + list.Name +
                           "\" would be larger than " + SizeText(MaxShortlistFileBytes),
                       std::make_error_code(std::errc::file_too_large));
  return json;
}

} // namespace

TShortlistLibrary::TContents TShortlistLibrary::ReadAll() const {
  TContents contents;
  for (TUserFileFolder::TFile &file : Files.Files()) {
    TUserFileResult<TShortlist> read = ReadShortlist(file.Path);
    if (read.Ok())
      contents.Lists.push_back({std::move(read).Value(), std::move(file)});
    else
      contents.Unreadable.push_back(read.Error());
  }
  // The files come by name already; a stable sort keeps that among equals.
  std::stable_sort(contents.Lists.begin(), contents.Lists.end(),
                   [](const TStored &a, const TStored &b) { return a.List.Name < b.List.Name; });
  return contents;
}

TShortlistLibrary::TLookup TShortlistLibrary::Find(std::string_view name) const {
  TContents contents = ReadAll();
  TLookup lookup;
  // Handed on even when the list is found, so the caller can report these files either way.
  lookup.Unreadable = std::move(contents.Unreadable);
  for (TStored &stored : contents.Lists)
    if (stored.List.Name == name) {
      lookup.Found = std::move(stored);
      break;
    }
  return lookup;
}

TShortlistLibrary::TStored TShortlistLibrary::Create(TShortlist list) const {
  TUserFileFolder::TFile file;
  // Set before CheckedJson runs, because its error message names the file.
  file.Name = Files.NewFileName(list.Name, "shortlist");
  const std::string json = CheckedJson(list, file);
  file.Path = Files.Write(file.Name, json);
  return {std::move(list), std::move(file)};
}

void TShortlistLibrary::Save(const TStored &stored) const {
  Files.Write(stored.File.Name, CheckedJson(stored.List, stored.File));
}

void TShortlistLibrary::Rename(TStored &stored, std::string newName) const {
  // The change is made on a copy and taken over only after the write. If CheckedJson or Write
  // throws, stored still has its old name.
  TShortlist renamed = stored.List;
  renamed.Name = std::move(newName);
  Files.Write(stored.File.Name, CheckedJson(renamed, stored.File));
  stored.List = std::move(renamed);
}

// stored is left as it is, so it still names the file after a successful removal.
std::error_code TShortlistLibrary::Delete(const TStored &stored) const {
  return Files.Remove(stored.File);
}

} // namespace talvoran
