// TDatabaseLoader: one load of a saved game into a TXelDatabase. It runs the
// stages in their fixed order (directory, current date, nations, divisions,
// clubs, first/second/common names, players, non-players, staff, contracts);
// each stage announces itself, reports progress after every record and
// resolves the links whose targets are read. Each container is reserved to
// its block's record count before the block is read, and every record is
// decoded straight into it. The first failing stage ends the load and leaves
// its reason ("<stage>: <cause>") in the database, which then empties itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "block_directory.h"
#include "byte_source.h"
#include "compressed_stream.h"
#include "database.h"
#include "record_decoding.h"

namespace talvoran {

class TDatabaseLoader {
public:
  // The observer must stay alive while Run works.
  TDatabaseLoader(TXelDatabase &database, TByteSource &&file, const TLoadObserver &observer);

  // Fills the database's (empty) containers; false when a stage failed.
  bool Run();

private:
  using TStep = void (TDatabaseLoader::*)();
  bool RunStage(std::string_view stage, TStep step);
  void Announce(std::string_view status);
  void Progress(std::int32_t index, std::int32_t count) const;

  void LoadDirectory();
  void LoadCurrentDate();
  void LoadNations();
  void LoadDivisions();
  void LoadClubs();
  void LoadNames();
  void LoadNameBlock(std::string_view status, std::string_view block, TNames &names);
  void LoadPlayers();
  void LoadNonPlayers();
  void LoadStaff();
  void LoadContracts();

  // Finds and checks the block and moves the stream to its start.
  const TBlockRecord &OpenBlock(std::string_view name);
  // Announces the stage, opens the block and makes room in records for all of
  // its Size-byte records; returns how many there are.
  template <std::size_t Size, typename TRecords>
  std::int32_t OpenRecordBlock(std::string_view status, std::string_view block, TRecords &records);
  // Reads count records of Size bytes, calling handle with each and reporting
  // progress after it.
  template <std::size_t Size, typename THandle>
  void ReadRecords(std::int32_t count, THandle &&handle);
  // Room for Size decoded bytes and the stream's slack behind them.
  template <std::size_t Size> struct TBuffer {
    std::array<std::byte, Size + TXelCompressedFileStream::ReadSlack> Bytes;
  };
  // Reads the next Size bytes into buffer and returns them.
  template <std::size_t Size> std::span<const std::byte, Size> ReadInto(TBuffer<Size> &buffer);
  void AttachContract(TContractRecord &contract);

  TXelDatabase &Db;
  TXelDatabase::TContainers &Data;
  const TLoadObserver &Observer;
  std::optional<TByteSource> File; // until the stream takes it over
  std::size_t FileSize;
  std::optional<TXelCompressedFileStream> Stream;
  std::optional<TBlockBudget> Budget; // from the directory stage on
  std::string_view Stage;
  // Club links to people, kept from the club stage until every person is
  // read; in record storage, whose memory is given back once it is released.
  TXelContainer<TClubStaffIndices> ClubStaff;
};

} // namespace talvoran
