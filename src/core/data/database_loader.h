// TDatabaseLoader: one load of a saved game held in memory into a
// TXelDatabase. It runs the stages in their fixed order (directory, current
// date, nations, divisions, clubs, first/second/common names, players,
// non-players, staff, contracts); each stage announces itself, reports
// progress after every record and resolves the links whose targets are read.
// The first failing stage ends the load and leaves its reason ("<stage>:
// <cause>") in the database; what the earlier stages read stays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "block_directory.h"
#include "compressed_stream.h"
#include "database.h"
#include "record_decoding.h"

namespace talvoran {

class TDatabaseLoader {
public:
  // The bytes must stay alive while Run works.
  TDatabaseLoader(TXelDatabase &database, std::span<const std::byte> file);

  // Fills the database's (empty) containers; false when a stage failed.
  bool Run();

private:
  using TStep = void (TDatabaseLoader::*)();
  bool RunStage(std::string_view stage, TStep step);
  void Announce(std::string_view status);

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
  // Reads count records of Size bytes, calling handle with each and reporting
  // progress after it.
  template <std::size_t Size, typename THandle>
  void ReadRecords(std::int32_t count, THandle &&handle);
  template <std::size_t Size> void ReadInto(std::array<std::byte, Size> &buffer);
  void AttachContract(TContractRecord &contract);

  TXelDatabase &Db;
  TXelDatabase::TContainers &Data;
  std::span<const std::byte> File;
  std::optional<TXelCompressedFileStream> Stream;
  std::optional<TBlockBudget> Budget; // from the directory stage on
  std::string_view Stage;
  // Club links to people, kept from the club stage until every person is read.
  std::vector<TClubStaffIndices> ClubStaff;
};

} // namespace talvoran
