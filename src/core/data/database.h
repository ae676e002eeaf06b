// TXelDatabase: a saved game loaded into linked records. Load reads the file
// stage by stage (directory, current date, nations, divisions, clubs, the
// three name blocks, players, non-players, staff, contracts), announcing each
// stage and reporting progress per record to the observer. It returns false
// on any failure; the database is then empty again and ErrorReason() keeps a
// short reason (stage and cause).
//
// The saved game is only read, through a fixed window: it is never held in
// memory whole. Every count, size and offset taken from the file is checked
// against what the file can hold before it is used, so a damaged file fails
// cleanly instead of crashing or allocating without bound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "containers.h"
#include "notifications.h"
#include "records.h"

namespace talvoran {

class TByteSource;

// Who hears about a load as it runs; either callback may be unset.
struct TLoadObserver {
  TStatusEvent OnStatus;     // a stage starts: "Loading Nations", ...
  TProgressEvent OnProgress; // after each record: 0..100, from 0 in every stage
};

class TXelDatabase {
public:
  TXelDatabase() = default;
  TXelDatabase(const TXelDatabase &) = delete;
  TXelDatabase &operator=(const TXelDatabase &) = delete;

  // Releases what an earlier load left, then loads the saved game at path.
  // True when every stage completed; false leaves the database empty.
  bool Load(const std::filesystem::path &path, const TLoadObserver &observer = {});
  // The same load from bytes already in memory (tests, fuzzing).
  bool LoadBytes(std::span<const std::byte> bytes, const TLoadObserver &observer = {});
  // Destroys every container and record; does nothing when not loaded.
  void Release();
  // Exchanges everything the two databases hold, the failure reason
  // included. Records keep their addresses: what pointed into a game still
  // does, now through the other database. So a game can be loaded beside the
  // open one and take its place only once it has loaded.
  void Swap(TXelDatabase &other) noexcept;

  bool Loaded() const { return IsLoaded; }
  bool Compressed() const { return IsCompressed; }
  const TGameDate &CurrentDate() const { return Date; }
  // Why the last load failed ("Loading Clubs: block \"club.dat\" not found");
  // empty after a successful load.
  const std::string &ErrorReason() const { return Reason; }
  // Changes whenever the records are replaced or released (every Load,
  // Release and Swap), never otherwise: tables kept beside the records and keyed by
  // their addresses (the rating cache) compare it to know they are stale.
  std::uint64_t Generation() const { return RecordsGeneration; }

  // Valid (possibly empty) at all times; filled while Loaded().
  const TBlocks &Blocks() const { return Data.Blocks; }
  const TNations &Nations() const { return Data.Nations; }
  const TDivisions &Divisions() const { return Data.Divisions; }
  const TClubs &Clubs() const { return Data.Clubs; }
  const TNames &FirstNames() const { return Data.FirstNames; }
  const TNames &SecondNames() const { return Data.SecondNames; }
  const TNames &CommonNames() const { return Data.CommonNames; }
  const TPlayers &Players() const { return Data.Players; }
  const TNonPlayers &NonPlayers() const { return Data.NonPlayers; }
  const TStaffs &Staffs() const { return Data.Staffs; }
  const TContracts &Contracts() const { return Data.Contracts; }

private:
  struct TContainers {
    TBlocks Blocks;
    TNations Nations;
    TDivisions Divisions;
    TClubs Clubs;
    TNames FirstNames;
    TNames SecondNames;
    TNames CommonNames;
    TPlayers Players;
    TNonPlayers NonPlayers;
    TStaffs Staffs;
    TContracts Contracts;
  };

  friend class TDatabaseLoader;     // the stages fill Data (database_loader.cpp)
  friend class TDatabaseTestAccess; // tests build small worlds in memory

  // Runs the loader over source; on failure empties the database again.
  bool Run(TByteSource &&source, const TLoadObserver &observer);

  bool IsLoaded = false;
  bool IsCompressed = false;
  std::uint64_t RecordsGeneration = 0;
  TGameDate Date;
  std::string Reason;
  TContainers Data;
};

} // namespace talvoran
