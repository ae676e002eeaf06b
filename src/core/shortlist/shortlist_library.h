// TShortlistLibrary: the shortlists in one folder, one JSON file each
// (shortlist_file.h), known by the name inside the file. A new list's file
// is named after it (userfiles/user_file_folder.h); renaming a list changes
// the name in its file and keeps the file, so nothing is ever moved.
//
// A file that cannot be read (not JSON, a bad value) is never changed or
// dropped: it is listed apart with its one-line error, and since it may be
// the very list asked for, a name is only known to be free when every file
// could be read. Writing replaces a file only once the new one is complete
// (it throws TExportError when the file cannot be written).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "shortlist.h"
#include "userfiles/user_file_error.h"
#include "userfiles/user_file_folder.h"

namespace talvoran {

class TShortlistLibrary {
public:
  struct TStored {
    TShortlist List;
    TUserFileFolder::TFile File;
  };
  struct TContents {
    std::vector<TStored> Lists;             // by name, then file name
    std::vector<TUserFileError> Unreadable; // by file name
  };
  struct TLookup {
    std::optional<TStored> Found;
    // The files that could not be read: when not empty and nothing was
    // found, the list may be one of them.
    std::vector<TUserFileError> Unreadable;
  };

  explicit TShortlistLibrary(TUserFileFolder folder) : Files(std::move(folder)) {}

  const TUserFileFolder &Folder() const { return Files; }

  // Every list of the folder; a missing folder holds none.
  TContents ReadAll() const;
  // The list called name (compared exactly); with more than one, the one
  // whose file comes first by name.
  TLookup Find(std::string_view name) const;

  // Writes a new list as a file of its own; returns where it went. Throws
  // std::invalid_argument for an empty name; the caller makes sure no other
  // list has it.
  TStored Create(TShortlist list) const;
  // Writes stored's list over its own file.
  void Save(const TStored &stored) const;
  // Gives stored's list newName in its file; the caller makes sure no other
  // list has it.
  void Rename(TStored &stored, std::string newName) const;
  std::error_code Delete(const TStored &stored) const;

private:
  TUserFileFolder Files;
};

} // namespace talvoran
