/*
 * Wraps a load in the database's own state: the old records go first, the loader then fills the
 * containers, and a failure empties them again. Reason is cleared apart from Release, which leaves
 * it alone, so the cause of a failed load outlives the cleanup.
 */
#include "database.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "byte_source.h"
#include "database_loader.h"
#include "platform/utf8_path.h"

namespace talvoran {

bool TXelDatabase::Load(const std::filesystem::path &path, const TLoadObserver &observer) {
  Release();
  Reason.clear();
  // Optional, so that an exception from opening is caught here while the source lives on for Run.
  std::optional<TByteSource> source;
  try {
    source.emplace(path);
  } catch (const std::exception &e) {
    Reason = "Opening \"" + PathToUtf8(path) + "\": " + e.what();
    return false;
  }
  return Run(std::move(*source), observer);
}

bool TXelDatabase::LoadBytes(std::span<const std::byte> bytes, const TLoadObserver &observer) {
  Release();
  Reason.clear();
  return Run(TByteSource(bytes), observer);
}

bool TXelDatabase::Run(TByteSource &&source, const TLoadObserver &observer) {
  ++RecordsGeneration;
  // Set before the loader runs, because Release does nothing otherwise and a failed load would
  // keep its partial records.
  IsLoaded = true;
  if (TDatabaseLoader(*this, std::move(source), observer).Run())
    return true;
  Release();
  return false;
}

void TXelDatabase::Release() {
  if (!IsLoaded)
    return;
  // A first load that fails in the loader moves the generation from 0 to 2: once in Run, once
  // here.
  ++RecordsGeneration;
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

void TXelDatabase::Swap(TXelDatabase &other) noexcept {
  // Each holds other records now; the counters stay with their databases, so
  // each one's generation is still one it has never had before.
  ++RecordsGeneration;
  ++other.RecordsGeneration;
  std::swap(IsLoaded, other.IsLoaded);
  std::swap(IsCompressed, other.IsCompressed);
  std::swap(Date, other.Date);
  std::swap(Reason, other.Reason);
  std::swap(Data, other.Data);
}

} // namespace talvoran
