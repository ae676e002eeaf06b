// TXelDatabase: a saved game loaded into linked records. Load reads the file
// named by Filename stage by stage (directory, current date, nations,
// divisions, clubs, the three name blocks, players, non-players, staff,
// contracts), announcing each stage through OnStatus and reporting progress
// per record through OnProgress. It returns false on any failure and then
// keeps a short reason (stage and cause) in ErrorReason(); the data of the
// stages that completed stays until Release or the next Load.
//
// The saved game is only read. Every count, size and offset taken from the
// file is checked against what the file can hold before it is used, so a
// damaged file fails cleanly instead of crashing or allocating without bound.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "containers.h"
#include "notifications.h"
#include "records.h"

namespace talvoran {

class TXelDatabase {
public:
  TXelDatabase() = default;
  TXelDatabase(const TXelDatabase &) = delete;
  TXelDatabase &operator=(const TXelDatabase &) = delete;

  std::string Filename;
  TStatusEvent OnStatus;
  TProgressEvent OnProgress;

  // Loads the file named by Filename. Reads the whole file into memory once.
  bool Load();
  // The same load from bytes already in memory (tests, fuzzing).
  bool LoadBytes(std::span<const std::byte> bytes);
  // Destroys every container and record; does nothing when not loaded.
  void Release();

  bool Loaded() const { return IsLoaded; }
  bool Compressed() const { return IsCompressed; }
  const TGameDate &CurrentDate() const { return Date; }
  // Why the last Load failed ("Loading Clubs: block \"club.dat\" not found");
  // empty after a successful load.
  const std::string &ErrorReason() const { return Reason; }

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

  void DoStatus(std::string_view text) const {
    if (OnStatus)
      OnStatus(this, text);
  }
  void DoProgress(int position) const {
    if (OnProgress)
      OnProgress(this, position);
  }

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

  bool IsLoaded = false;
  bool IsCompressed = false;
  TGameDate Date;
  std::string Reason;
  TContainers Data;
};

} // namespace talvoran
