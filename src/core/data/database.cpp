#include "database.h"

#include <exception>
#include <optional>
#include <string>

#include "database_loader.h"
#include "whole_file.h"

namespace talvoran {

bool TXelDatabase::Load() {
  Release();
  IsLoaded = true;
  Reason.clear();
  std::optional<TWholeFile> file;
  try {
    file.emplace(Filename);
  } catch (const std::exception &e) {
    Reason = "Opening \"" + Filename + "\": " + e.what();
    return false;
  }
  return TDatabaseLoader(*this, file->Bytes()).Run();
}

bool TXelDatabase::LoadBytes(std::span<const std::byte> bytes) {
  Release();
  IsLoaded = true;
  Reason.clear();
  return TDatabaseLoader(*this, bytes).Run();
}

void TXelDatabase::Release() {
  if (!IsLoaded)
    return;
  Data.Blocks = {};
  Data.Nations = {};
  Data.Divisions = {};
  Data.Clubs = {};
  Data.FirstNames = {};
  Data.SecondNames = {};
  Data.CommonNames = {};
  Data.Players = {};
  Data.NonPlayers = {};
  Data.Staffs = {};
  Data.Contracts = {};
  Date = {};
  IsCompressed = false;
  IsLoaded = false;
}

} // namespace talvoran
