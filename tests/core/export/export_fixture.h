// Shared pieces of the export tests: a scratch folder per test, reading back
// what a writer produced, bytes from a hex listing, and a small world of
// persons behind a result list.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "database_test_access.h"
#include "results/list_contents.h"
#include "temp_folder.h"

namespace talvoran::testing {

namespace fs = std::filesystem;

// A fresh, empty folder removed with everything in it at the end.
class TScratchDir {
public:
  TScratchDir() : Root(MakeTempFolder("talvoran-export-")) {}
  ~TScratchDir() {
    std::error_code ec;
    fs::permissions(Root, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(Root, ec);
  }
  TScratchDir(const TScratchDir &) = delete;
  TScratchDir &operator=(const TScratchDir &) = delete;

  const fs::path &Path() const { return Root; }
  fs::path File(std::string_view name) const { return Root / name; }

  // The names in the folder, sorted: shows whether anything was left behind.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(Root))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

private:
  fs::path Root;
};

inline std::string ReadBytes(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path &path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// "9E 4A 02" -> the three bytes. Every byte is two hex digits, so a listing
// with a missing space fails loudly instead of losing a byte.
inline std::string Hex(std::string_view listing) {
  std::istringstream in{std::string(listing)};
  std::string bytes;
  std::string token;
  while (in >> token) {
    if (token.size() != 2 || token.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
      throw std::invalid_argument("bad hex byte \"" + token + "\"");
    bytes.push_back(static_cast<char>(std::stoi(token, nullptr, 16)));
  }
  return bytes;
}

// Why a permission cannot refuse a write here, or nothing when it can: root
// passes by every permission, and Windows keeps no write permission on a
// folder (its read-only mark on a file does hold, for administrators too).
inline std::string PermissionsIgnored([[maybe_unused]] bool onFolder) {
#ifdef _WIN32
  return onFolder ? "Windows lets anyone who may write a file create it in a read-only folder" : "";
#else
  return ::geteuid() == 0 ? "root ignores permissions" : "";
#endif
}

// The path as UTF-8, the way the writers' messages name it.
inline std::string Utf8(const fs::path &path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

// Persons behind a result list. Records keep their addresses, so the
// pointers handed out stay valid for the world's life.
class TExportWorld {
public:
  TExportWorld() { Access.SetCurrentDate({.Day = 180, .Year = 2001, .LeapYear = 0}); }

  const TNameRecord *FirstName(std::string_view text, std::int32_t id = 0) {
    return &Access.AddFirstName(TDatabaseTestAccess::Name(text, id));
  }
  const TNameRecord *SecondName(std::string_view text, std::int32_t id = 0) {
    return &Access.AddSecondName(TDatabaseTestAccess::Name(text, id));
  }
  const TNameRecord *CommonName(std::string_view text, std::int32_t id = 0) {
    return &Access.AddCommonName(TDatabaseTestAccess::Name(text, id));
  }
  const TNationRecord *Nation(std::string_view name) {
    TNationRecord nation;
    nation.ShortName.Assign(name);
    return &Access.AddNation(nation);
  }
  const TClubRecord *Club(std::string_view shortName) {
    TClubRecord club;
    club.ShortName.Assign(shortName);
    return &Access.AddClub(club);
  }
  const TPlayerRecord *Player(TPlayerRecord player = {}) { return &Access.AddPlayer(player); }

  // Adds the person to the database and to the end of the result list.
  const TStaffRecord &Add(TStaffRecord person) {
    const TStaffRecord &added = Access.AddStaff(person);
    Contents.Add(&added);
    return added;
  }

  TXelDatabase Db;
  TDatabaseTestAccess Access{Db};
  TRatingStore Ratings{Db};
  TListContents Contents{Ratings};
};

} // namespace talvoran::testing
